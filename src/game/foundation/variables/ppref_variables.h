#pragma once

#include <limits>

#include "engine/core/date_time.h"
#include "game/foundation/variables/basic_variables.h"
#include "game/foundation/variables/ppref_variable.h"

namespace qz {

/// Stored as the integer 1 or 0; any other number reads as false.
class PPrefBoolVariable : public PPrefVariable<BoolVariable> {
 public:
  bool value() const override;

 private:
  ENGINE_TYPE(PPrefBoolVariable, PPrefVariable<BoolVariable>);
  void Store(const bool& newValue) override;
};

/// Stored as an integer.
class PPrefIntVariable : public PPrefVariable<IntVariable> {
 public:
  int value() const override;

 private:
  ENGINE_TYPE(PPrefIntVariable, PPrefVariable<IntVariable>);
  void Store(const int& newValue) override;
};

/// Stored as a float. One that is not finite reads as the initial value, one out of range as its bound.
class PPrefFloatVariable : public PPrefVariable<FloatVariable> {
 public:
  float value() const override;
  virtual float lowestValue() const { return -std::numeric_limits<float>::max(); }
  virtual float highestValue() const { return std::numeric_limits<float>::max(); }

 private:
  ENGINE_TYPE(PPrefFloatVariable, PPrefVariable<FloatVariable>);
  void Store(const float& newValue) override;
};

/// Stored as text.
class PPrefStringVariable : public PPrefVariable<StringVariable> {
 public:
  std::string value() const override;

 private:
  ENGINE_TYPE(PPrefStringVariable, PPrefVariable<StringVariable>);
  void Store(const std::string& newValue) override;
};

/// Stored as the text "(x, y, z)".
class PPrefVector3Variable : public PPrefVariable<Vector3Variable> {
 public:
  Vec3 value() const override;

 private:
  ENGINE_TYPE(PPrefVector3Variable, PPrefVariable<Vector3Variable>);
  void Store(const Vec3& newValue) override;
};

/// Stored as the text of its tick count.
class PPrefDatetimeVariable : public PPrefVariable<Variable<DateTime>> {
 public:
  DateTime value() const override;
  /// What an absent key reads as: the current time, anew at every read, unless a start was authored.
  virtual int64_t initialValueInTicks() const;

  std::string m_InitialValueInSeconds;  ///< Since 1970-01-01, or empty.

 private:
  ENGINE_TYPE(PPrefDatetimeVariable, PPrefVariable<Variable<DateTime>>);
  void Store(const DateTime& newValue) override;
};

/// The date whose tick count the text gives; none for any other text.
std::optional<DateTime> ParseTicks(std::string_view text);

}  // namespace qz
