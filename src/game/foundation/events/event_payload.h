#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/objects/ref.h"
#include "engine/core/reflection/box.h"
#include "engine/core/reflection/enum.h"

namespace engine {
class SceneObject;
}

namespace qz {

using namespace engine;

class EventParams;

/// In a payload declaration, a last slot that a raiser may leave out altogether, not only leave empty.
template <class T>
struct Omittable {};

namespace payload {

/// Stands for one type, by its address. The type may be only declared.
struct TypeTag {};
template <class T>
inline constexpr TypeTag kTag{};

template <class T>
struct Unwrap {
  using type = T;
  static constexpr bool omittable = false;
};
template <class T>
struct Unwrap<Omittable<T>> {
  using type = T;
  static constexpr bool omittable = true;
};
template <class T>
using SlotType = typename Unwrap<T>::type;

template <class T>
struct RefTarget {};
template <class T>
struct RefTarget<Ref<T>> {
  using type = T;
};
template <class T>
struct SharedTarget {};
template <class T>
struct SharedTarget<std::shared_ptr<T>> {
  using type = T;
};
template <class T>
inline constexpr bool kIsFunction = false;
template <class R, class... A>
inline constexpr bool kIsFunction<std::function<R(A...)>> = true;

/// Whether a raiser may put an `A` into a slot declared `D`: the same type; nothing (`nullptr`, an empty slot); a
/// text for a text; an object of the declared class or one derived from it; a callable for a callback; anything for a
/// slot declared `Box`, whose readers take what comes.
template <class D, class A>
consteval bool Fills() {
  if constexpr (std::is_same_v<A, D> || std::is_same_v<A, std::nullptr_t> || std::is_same_v<D, Box>) {
    return true;
  } else if constexpr (std::is_same_v<D, std::string>) {
    return std::is_same_v<A, const char*> || std::is_same_v<A, char*> || std::is_same_v<A, std::string_view>;
  } else if constexpr (kIsRef<D>) {
    using T = typename RefTarget<D>::type;
    if constexpr (kIsRef<A>) return std::is_convertible_v<typename RefTarget<A>::type*, T*>;
    if constexpr (std::is_pointer_v<A>) return std::is_convertible_v<A, T*>;
    return false;
  } else if constexpr (kIsSharedPtr<D>) {
    if constexpr (kIsSharedPtr<A>) {
      return std::is_convertible_v<typename SharedTarget<A>::type*, typename SharedTarget<D>::type*>;
    }
    return false;
  } else if constexpr (kIsFunction<D>) {
    return std::is_convertible_v<A, D>;
  } else {
    return false;
  }
}

/// Whether a listener's parameter `P` can read a slot declared `D`: the same type, a class the object has, or a box.
template <class D, class P>
consteval bool Reads() {
  if constexpr (std::is_same_v<P, D> || std::is_same_v<P, Box>) {
    return true;
  } else if constexpr (kIsRef<D> && kIsRef<P>) {
    return std::is_convertible_v<typename RefTarget<D>::type*, typename RefTarget<P>::type*>;
  } else {
    return false;
  }
}

template <class... T>
struct List {};

/// What one code carries: its value and the declared type of each slot.
struct Shape {
  int value = 0;
  int required = 0;  ///< Slots before the first omittable one.
  std::span<const TypeTag* const> slots;
  std::string_view text;  ///< As declared.
};

template <auto Value, class... Slots>
struct Entry {
  static constexpr auto value = Value;
  static constexpr int total = sizeof...(Slots);
  static constexpr int required = [] {
    constexpr bool omittable[] = {Unwrap<Slots>::omittable..., false};
    int count = 0;
    while (count < total && !omittable[count]) ++count;
    for (int i = count; i < total; ++i) {
      if (!omittable[i]) throw "only the last slots can be omittable";
    }
    return count;
  }();
  static constexpr std::array<const TypeTag*, total> tags = {&kTag<SlotType<Slots>>...};

  template <class... Args>
  static consteval bool Accepts() {
    if constexpr (sizeof...(Args) < required || sizeof...(Args) > total) {
      return false;
    } else {
      return []<size_t... I>(std::index_sequence<I...>) {
        using Declared = std::tuple<SlotType<Slots>...>;
        return (Fills<std::tuple_element_t<I, Declared>, std::decay_t<Args>>() && ...);
      }(std::index_sequence_for<Args...>());
    }
  }
  template <class... Params>
  static consteval bool Listens() {
    if constexpr (sizeof...(Params) > total) {
      return false;
    } else {
      return []<size_t... I>(std::index_sequence<I...>) {
        using Declared = std::tuple<SlotType<Slots>...>;
        return (Reads<std::tuple_element_t<I, Declared>, std::remove_cvref_t<Params>>() && ...);
      }(std::index_sequence_for<Params...>());
    }
  }
};

/// The outcome of looking a raise or a listener up in its enumeration's declarations.
enum class Verdict { Fits, Undeclared, WrongShape };

template <class E, class... Entries>
struct Table {
  using Enum = E;

  template <class... Args>
  static consteval Verdict Raise(E code) {
    Verdict verdict = Verdict::Undeclared;
    (void)((code == Entries::value &&
            (verdict = Entries::template Accepts<Args...>() ? Verdict::Fits : Verdict::WrongShape, true)) ||
           ...);
    return verdict;
  }
  template <class... Params>
  static consteval Verdict Listen(E code) {
    Verdict verdict = Verdict::Undeclared;
    (void)((code == Entries::value &&
            (verdict = Entries::template Listens<Params...>() ? Verdict::Fits : Verdict::WrongShape, true)) ||
           ...);
    return verdict;
  }
  static consteval bool Declares(E code) { return ((code == Entries::value) || ...); }

  static std::span<const Shape> Shapes(std::initializer_list<std::string_view> texts) {
    static const std::array<Shape, sizeof...(Entries)> shapes = [&] {
      std::array<Shape, sizeof...(Entries)> all;
      size_t i = 0;
      ((all[i] = Shape{static_cast<int>(Entries::value), Entries::required, Entries::tags, texts.begin()[i]}, ++i),
       ...);
      return all;
    }();
    return shapes;
  }
};

/// Lets `Type::Member = 4` from an enumeration's declaration stand for the member.
template <class E>
struct IgnoreAssign {
  E value;
  constexpr IgnoreAssign(E member) : value(member) {}
  constexpr const IgnoreAssign& operator=(int) const { return *this; }
};

bool Register(const EnumInfo& type, std::span<const Shape> shapes);

/// The declaration of a code; null when its enumeration declares no payloads or the member has none.
const Shape* Find(EnumValue code);

/// Throws, naming the code, when it has no declaration, or when `arguments` slots do not fit it.
void Require(EnumValue code, int arguments = -1);
void Require(EnumValue code, std::span<const TypeTag* const> listenerSlots);

}  // namespace payload

/// An enumeration whose members are codes of the bus, with the slots that each carries.
template <class E>
concept DeclaredCodes = DescribedEnum<E> && requires(E code) { DeclaredPayloads(code); };

}  // namespace qz

#define QZ_PP_PARENS ()
#define QZ_PP_EXPAND(...) QZ_PP_EXPAND4(QZ_PP_EXPAND4(QZ_PP_EXPAND4(QZ_PP_EXPAND4(__VA_ARGS__))))
#define QZ_PP_EXPAND4(...) QZ_PP_EXPAND3(QZ_PP_EXPAND3(QZ_PP_EXPAND3(QZ_PP_EXPAND3(__VA_ARGS__))))
#define QZ_PP_EXPAND3(...) QZ_PP_EXPAND2(QZ_PP_EXPAND2(QZ_PP_EXPAND2(QZ_PP_EXPAND2(__VA_ARGS__))))
#define QZ_PP_EXPAND2(...) QZ_PP_EXPAND1(QZ_PP_EXPAND1(QZ_PP_EXPAND1(QZ_PP_EXPAND1(__VA_ARGS__))))
#define QZ_PP_EXPAND1(...) __VA_ARGS__
#define QZ_PP_FOR_EACH(macro, data, ...) __VA_OPT__(QZ_PP_EXPAND(QZ_PP_FOR_EACH_STEP(macro, data, __VA_ARGS__)))
#define QZ_PP_FOR_EACH_STEP(macro, data, first, ...) \
  macro(data, first) __VA_OPT__(QZ_PP_FOR_EACH_AGAIN QZ_PP_PARENS(macro, data, __VA_ARGS__))
#define QZ_PP_FOR_EACH_AGAIN() QZ_PP_FOR_EACH_STEP

#define QZ_EVENT_MEMBER_(member, ...) member
#define QZ_EVENT_SLOTS_(member, ...) __VA_OPT__(, __VA_ARGS__)
#define QZ_EVENT_TEXT_(member, ...) #__VA_ARGS__
#define QZ_EVENT_ENUM_ITEM_(Name, entry) QZ_EVENT_MEMBER_ entry,
#define QZ_EVENT_ENTRY_ITEM_(Name, entry) \
  , ::qz::payload::Entry<((::qz::payload::IgnoreAssign<Name>)Name::QZ_EVENT_MEMBER_ entry).value QZ_EVENT_SLOTS_ entry>
#define QZ_EVENT_TEXT_ITEM_(Name, entry) QZ_EVENT_TEXT_ entry,

/// Declares an enumeration of bus codes and, once, the slots that each code carries:
///
///     QZ_EVENT_CODES(DoorEventCode,
///         (OnOpened, Ref<Door>, float),          // [door, seconds]
///         (OnLocked, Ref<Door>, Omittable<bool>),
///         (OnReset));                            // no parameters
///
/// A member may have a value (`(OnSold = 4, Ref<Item>)`). Raising a code with arguments that do not fit its slots, or
/// listening with parameters that cannot read them, does not compile; a code known only at run time is checked when it
/// is raised or listened to. Any slot may be left empty with `nullptr`; an `Omittable` one may be left out.
#define QZ_EVENT_CODES(Name, ...)                                                                    \
  ENGINE_ENUM(Name, QZ_PP_FOR_EACH(QZ_EVENT_ENUM_ITEM_, Name, __VA_ARGS__));                            \
  [[maybe_unused]] constexpr auto DeclaredPayloads(Name) {                                           \
    return ::qz::payload::Table<Name QZ_PP_FOR_EACH(QZ_EVENT_ENTRY_ITEM_, Name, __VA_ARGS__)>{};     \
  }                                                                                                  \
  [[maybe_unused]] inline const bool kPayloadsDeclared##Name = ::qz::payload::Register(              \
      DescribeEnum(Name{}), DeclaredPayloads(Name{}).Shapes(std::initializer_list<std::string_view>{ \
                                QZ_PP_FOR_EACH(QZ_EVENT_TEXT_ITEM_, Name, __VA_ARGS__)}))
