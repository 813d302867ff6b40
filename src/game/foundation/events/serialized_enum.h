#pragma once

#include "game/foundation/prelude.h"

namespace qz {

/// Marks a pick from any enumeration.
struct SerializeEnumAttribute;

/// None when either name is empty. Throws when they name no known member.
EnumValue ResolveEnum(std::string_view memberName, std::string_view typeName);

/// An authored member of any enumeration, or none. Content writes `Type.Member`, which is checked when it loads.
/// `TAttribute` only keeps picks with different purposes apart.
template <class TAttribute = SerializeEnumAttribute>
class SerializedEnum {
 public:
  SerializedEnum() = default;
  SerializedEnum(std::string_view memberName, std::string_view typeName) : picked(ResolveEnum(memberName, typeName)) {}
  SerializedEnum(EnumValue value) : picked(value) {}
  template <DescribedEnum E>
  SerializedEnum(E value) : picked(value) {}

  EnumValue value() const { return picked; }
  operator EnumValue() const { return picked; }
  bool empty() const { return !picked; }
  explicit operator bool() const { return !empty(); }

  /// An empty pick equals only itself.
  bool operator==(const SerializedEnum& other) const { return picked ? picked == other.picked : this == &other; }

 private:
  EnumValue picked;
};

}  // namespace qz

template <class TAttribute>
struct engine::Codec<qz::SerializedEnum<TAttribute>> {
  using Pick = qz::SerializedEnum<TAttribute>;

  static void Read(Pick& pick, const DataNode& node, ReadContext& context) {
    pick = node.IsNull() ? EnumValue() : ReadValue<EnumValue>(node, context);
  }
  static DataNode Write(const Pick& pick) { return pick ? WriteValue(pick.value()) : DataNode(); }
};
