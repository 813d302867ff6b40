#pragma once

#include <optional>
#include <string>

#include "engine/storage/preferences.h"
#include "game/foundation/variables/variable.h"

namespace qz {

/// A variable that lives in the preference store, and so survives restarts. `Plain` is the variable it stands in for.
///
/// Every read and write goes to the store, so others may use the same key. An absent key reads as the initial value.
template <class Plain>
class PPrefVariable : public Plain {
 public:
  using ValueType = Plain::ValueType;

  virtual std::string key() const { return m_Key; }
  bool hasKey() const { return Preferences::HasKey(key()); }

  ValueType value() const override = 0;
  void SetValue(ValueType newValue) override {
    this->m_RuntimeValue = value();
    Store(newValue);
    Plain::SetValue(std::move(newValue));
  }
  /// Forgets the stored value, without an event.
  virtual void Clear() {
    this->ResetValue();
    Preferences::DeleteKey(key());
  }
  void AfterRead() override {}

  std::string m_Key;
  /// A value that changes all the time, such as play time: it reaches the disk a few seconds late at most, and when
  /// the game pauses or quits, instead of with every frame that changes it.
  bool m_IsCounter = false;

 protected:
  Preferences::Pace pace() const { return m_IsCounter ? Preferences::Pace::Counter : Preferences::Pace::Frame; }

  virtual void Store(const ValueType& newValue) = 0;

  /// The stored text as `parse` reads it. None when the key is absent or the text unreadable, which must not lock the
  /// player out: the next write mends it.
  template <class Parse>
  auto ParseStored(Parse parse) const {
    const std::string text = Preferences::GetString(key());
    const auto parsed = parse(text);
    if (!parsed && hasKey() && !std::exchange(warned, true)) {
      LogWarning("The value stored under \"{}\" is unreadable; its default is used", key());
    }
    return parsed;
  }

 private:
  ENGINE_GENERIC_TYPE(PPrefVariable, Plain) {
    REQUIRED(m_Key);
    FIELD(m_IsCounter);
    ACTION(Clear);
  }

  mutable bool warned = false;
};

}  // namespace qz
