/*
 * Joins two names, type first, and parses the result: `Quit` with `GameCode` is looked up as
 * `GameCode.Quit`.
 */
#include "game/foundation/events/serialized_enum.h"

namespace qz {

EnumValue ResolveEnum(std::string_view memberName, std::string_view typeName) {
  if (memberName.empty() || typeName.empty()) return {};
  const std::string fullName = fmt::format("{}.{}", typeName, memberName);
  const EnumValue value = EnumValue::Parse(fullName);
  if (!value) throw std::invalid_argument(fullName + " is no member of a known enumeration");
  return value;
}

}  // namespace qz
