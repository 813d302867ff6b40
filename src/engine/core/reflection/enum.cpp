/*
 * Turns the source text of an enumeration into names and numbers, and looks members up either way.
 * The constructor takes the entries in order, because Evaluate may refer to members already
 * stored. Registered enumerations are found by type name, which is how EnumValue reads text such
 * as Side.Left.
 */
#include "engine/core/reflection/enum.h"

#include "engine/core/strings.h"

namespace engine {
namespace {

std::vector<const EnumInfo*>& Registry() {
  // Built on first use, so static initialisers in other source files can register in any order.
  static std::vector<const EnumInfo*> registry;
  return registry;
}

}  // namespace

EnumInfo::EnumInfo(std::string_view name, std::string_view declaration) : name_(name) {
  int next = 0;
  for (const std::string_view entry : Split(declaration, ',')) {
    if (Trim(entry).empty()) continue;
    const size_t equals = entry.find('=');
    const int value = equals == std::string_view::npos ? next : Evaluate(entry.substr(equals + 1));
    members_.push_back({std::string(Trim(entry.substr(0, equals))), value});
    // "Left, Right = 4, Up" gives 0, 4 and 5. The unsigned sum avoids signed overflow after the
    // largest int.
    next = static_cast<int>(value + 1u);
  }
}

int EnumInfo::Evaluate(std::string_view expression) const {
  // Splitting at the bar first makes shifts bind tighter: 1 << 2 | 1 becomes 4 | 1, which is 5.
  if (const size_t bar = expression.find('|'); bar != std::string_view::npos) {
    return Evaluate(expression.substr(0, bar)) | Evaluate(expression.substr(bar + 1));
  }
  if (const size_t shift = expression.find("<<"); shift != std::string_view::npos) {
    return Evaluate(expression.substr(0, shift)) << Evaluate(expression.substr(shift + 2));
  }
  if (const auto earlier = ValueOf(Trim(expression))) return *earlier;
  // Base 0 reads 0x10 as 16 and 010 as 8; text that does not start with a number throws.
  return std::stoi(std::string(expression), nullptr, 0);
}

std::string EnumInfo::NameOf(int value) const {
  for (const Member& member : members_) {
    if (member.value == value) return member.name;
  }
  return std::to_string(value);
}

std::optional<int> EnumInfo::ValueOf(std::string_view name) const {
  for (const Member& member : members_) {
    if (member.name == name) return member.value;
  }
  return std::nullopt;
}

const EnumInfo* EnumInfo::Find(std::string_view name) {
  for (const EnumInfo* info : Registry()) {
    if (info->name() == name) return info;
  }
  return nullptr;
}

const std::vector<const EnumInfo*>& EnumInfo::All() { return Registry(); }

bool EnumInfo::Register(const EnumInfo& info) {
  Registry().push_back(&info);
  return true;
}

EnumValue EnumValue::Parse(std::string_view text) {
  const size_t dot = text.rfind('.');
  const EnumInfo* type = dot == std::string_view::npos ? nullptr : EnumInfo::Find(text.substr(0, dot));
  const auto value = type ? type->ValueOf(text.substr(dot + 1)) : std::nullopt;
  return value ? EnumValue(*type, *value) : EnumValue();
}

std::string EnumValue::Name() const { return type_ ? type_->NameOf(value_) : ""; }

std::string EnumValue::FullName() const { return type_ ? type_->name() + "." + Name() : ""; }

}  // namespace engine
