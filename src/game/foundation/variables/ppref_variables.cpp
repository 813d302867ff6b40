/*
 * Gives each stored variable its way to and from the preference store. Reads go to the store every
 * time and fall back to an initial value; writes pass on the pace the variable asks for. The
 * inherited SetValue ties these together: it reads the old value, stores the new one and then
 * raises the change event. Vectors and dates are kept as text, so they also need a parser here.
 */
#include "game/foundation/variables/ppref_variables.h"

#include "engine/core/format.h"
#include "engine/core/strings.h"

namespace qz {

namespace {

// Turns "(1, 2.5, 3)" into "1,2.5,3" and reads the three parts. Fewer than three parts, or one
// that is no number, gives none; parts after the third are ignored. The text is taken by value
// because it is edited in place, and this must happen before the split, whose parts are views.
std::optional<Vec3> ParseVector(std::string text) {
  std::erase_if(text, [](char letter) { return letter == '(' || letter == ')' || letter == ' '; });
  const std::vector<std::string_view> parts = Split(text, ',');
  if (parts.size() < 3) return std::nullopt;
  const auto x = ParseFloat(parts[0]), y = ParseFloat(parts[1]), z = ParseFloat(parts[2]);
  return x && y && z ? std::optional(Vec3(*x, *y, *z)) : std::nullopt;
}

}  // namespace

ENGINE_DESCRIBE(PPrefBoolVariable) {}

bool PPrefBoolVariable::value() const { return Preferences::GetInt(key(), m_InitialValue ? 1 : 0) == 1; }

void PPrefBoolVariable::Store(const bool& newValue) { Preferences::SetInt(key(), newValue ? 1 : 0, pace()); }

ENGINE_DESCRIBE(PPrefIntVariable) {}

int PPrefIntVariable::value() const { return Preferences::GetInt(key(), m_InitialValue); }

void PPrefIntVariable::Store(const int& newValue) { Preferences::SetInt(key(), newValue, pace()); }

ENGINE_DESCRIBE(PPrefFloatVariable) {}

float PPrefFloatVariable::value() const {
  return Preferences::GetFloat(key(), m_InitialValue, lowestValue(), highestValue());
}

void PPrefFloatVariable::Store(const float& newValue) { Preferences::SetFloat(key(), newValue, pace()); }

ENGINE_DESCRIBE(PPrefStringVariable) {}

std::string PPrefStringVariable::value() const { return Preferences::GetString(key(), m_InitialValue); }

void PPrefStringVariable::Store(const std::string& newValue) { Preferences::SetString(key(), newValue, pace()); }

ENGINE_DESCRIBE(PPrefVector3Variable) {}

Vec3 PPrefVector3Variable::value() const { return ParseStored(ParseVector).value_or(m_InitialValue); }

void PPrefVector3Variable::Store(const Vec3& newValue) {
  // The invariant culture keeps the decimal sign a point. A decimal comma would be taken for a
  // separator when the text is read back.
  Preferences::SetString(
      key(), FormatList("({0:R}, {1:R}, {2:R})", {newValue.x, newValue.y, newValue.z}, Culture::Invariant()), pace());
}

ENGINE_DESCRIBE(PPrefDatetimeVariable) { FIELD(m_InitialValueInSeconds); }

DateTime PPrefDatetimeVariable::value() const {
  // Unreadable text ends up at the same fallback as an absent key.
  if (const auto stored = ParseStored(ParseTicks)) return *stored;
  return DateTime::FromTicks(initialValueInTicks());
}

// The start comes from the text in seconds, not from the inherited initial value: "86400" means
// 1970-01-02. Text that is no number gives the current time.
int64_t PPrefDatetimeVariable::initialValueInTicks() const {
  const auto seconds = ParseDouble(m_InitialValueInSeconds);
  return (seconds ? DateTime::FromUnixSeconds(*seconds) : DateTime::Now()).ticks();
}

void PPrefDatetimeVariable::Store(const DateTime& newValue) {
  Preferences::SetString(key(), std::to_string(newValue.ticks()), pace());
}

// Negative counts and those past the latest date are refused, so FromTicks only gets counts within
// range. The reward timers read their claims through this as well.
std::optional<DateTime> ParseTicks(std::string_view text) {
  const auto ticks = ParseInt64(text);
  if (!ticks || *ticks < 0 || *ticks > DateTime::Max().ticks()) return std::nullopt;
  return DateTime::FromTicks(*ticks);
}

}  // namespace qz
