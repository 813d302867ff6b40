#pragma once

#include <compare>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

/// An enumeration's name and members, known at run time.
class EnumInfo {
 public:
  struct Member {
    std::string name;
    int value;
  };

  /// `declaration` is the source text of the members; a value may use numbers, earlier members, `<<` and `|`.
  EnumInfo(std::string_view name, std::string_view declaration);

  const std::string& name() const { return name_; }
  const std::vector<Member>& members() const { return members_; }
  /// The member's name, or the number as text when no member has this value.
  std::string NameOf(int value) const;
  std::optional<int> ValueOf(std::string_view member) const;

  /// Finds an enumeration declared at namespace level; null when there is none.
  static const EnumInfo* Find(std::string_view name);
  static const std::vector<const EnumInfo*>& All();
  static bool Register(const EnumInfo& info);

 private:
  int Evaluate(std::string_view expression) const;

  std::string name_;
  std::vector<Member> members_;
};

template <class E>
concept DescribedEnum = std::is_enum_v<E> && requires(E e) { DescribeEnum(e); };

template <DescribedEnum E>
const EnumInfo& EnumInfoOf() {
  return DescribeEnum(E{});
}

template <DescribedEnum E>
std::string EnumName(E value) {
  return EnumInfoOf<E>().NameOf(static_cast<int>(value));
}

template <DescribedEnum E>
std::optional<E> ParseEnum(std::string_view member) {
  if (const auto value = EnumInfoOf<E>().ValueOf(member)) return static_cast<E>(*value);
  return std::nullopt;
}

/// Every member, in the order of declaration.
template <DescribedEnum E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const auto& member : EnumInfoOf<E>().members()) values.push_back(static_cast<E>(member.value));
  return values;
}

template <DescribedEnum E>
constexpr bool HasFlag(E flags, E flag) {
  return (static_cast<int>(flags) & static_cast<int>(flag)) == static_cast<int>(flag);
}

/// A member of any enumeration, or none. Written `Type.Member` in content.
class EnumValue {
 public:
  EnumValue() = default;
  EnumValue(const EnumInfo& type, int value) : type_(&type), value_(value) {}
  template <DescribedEnum E>
  EnumValue(E value) : EnumValue(EnumInfoOf<E>(), static_cast<int>(value)) {}

  /// Reads "Type.Member"; none when either is unknown.
  static EnumValue Parse(std::string_view text);

  explicit operator bool() const { return type_ != nullptr; }
  bool operator==(const EnumValue&) const = default;
  const EnumInfo* type() const { return type_; }
  int value() const { return value_; }
  std::string Name() const;      ///< "Member"
  std::string FullName() const;  ///< "Type.Member"

  template <DescribedEnum E>
  bool Is() const {
    return type_ == &EnumInfoOf<E>();
  }
  template <DescribedEnum E>
  E As() const {
    if (!Is<E>()) throw std::runtime_error(FullName() + " is no " + EnumInfoOf<E>().name());
    return static_cast<E>(value_);
  }

 private:
  const EnumInfo* type_ = nullptr;
  int value_ = 0;
};

}  // namespace engine

/// For lookup only: the order of hashes differs between runs.
template <>
struct std::hash<engine::EnumValue> {
  size_t operator()(const engine::EnumValue& key) const {
    return std::hash<const void*>()(key.type()) * 31 + static_cast<size_t>(key.value());
  }
};

#define ENGINE_ENUM_WITH(Linkage, Name, ...)                              \
  enum class Name : int { __VA_ARGS__ };                                  \
  [[maybe_unused]] Linkage const ::engine::EnumInfo& DescribeEnum(Name) { \
    static const ::engine::EnumInfo info(#Name, #__VA_ARGS__);            \
    return info;                                                          \
  }

/// Declares an `enum class` whose names content, logs and the bus can use: `ENGINE_ENUM(Side, Left, Right = 4);`
#define ENGINE_ENUM(Name, ...)                \
  ENGINE_ENUM_WITH(inline, Name, __VA_ARGS__) \
  [[maybe_unused]] inline const bool kRegistered##Name = ::engine::EnumInfo::Register(DescribeEnum(Name{}))

/// The same inside a class. Such an enumeration cannot be named as `Type.Member`.
#define ENGINE_NESTED_ENUM(Name, ...) ENGINE_ENUM_WITH(friend, Name, __VA_ARGS__) static_assert(true)

/// An enumeration of bits; content lists the members that are set.
#define ENGINE_FLAGS(Name, ...)                                                               \
  ENGINE_ENUM(Name, __VA_ARGS__);                                                              \
  [[maybe_unused]] constexpr Name operator|(Name a, Name b) { return Name(int(a) | int(b)); } \
  [[maybe_unused]] constexpr Name operator&(Name a, Name b) { return Name(int(a) & int(b)); } \
  [[maybe_unused]] constexpr Name operator~(Name a) { return Name(~int(a)); }                 \
  [[maybe_unused]] constexpr Name& operator|=(Name& a, Name b) { return a = a | b; }          \
  [[maybe_unused]] constexpr Name& operator&=(Name& a, Name b) { return a = a & b; }          \
  static_assert(true)
