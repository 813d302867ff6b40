#pragma once

#include "game/foundation/events/event_params.h"
#include "game/foundation/events/event_payload.h"
#include "game/foundation/prelude.h"

namespace qz {

namespace payload {

// Not constant expressions: a code named in the source that reaches one of them fails the build, here.
void ThisCodeDeclaresNoPayload();
void TheArgumentsDoNotFitTheDeclaredSlots();
void TheListenerCannotReadTheDeclaredSlots();

template <class... Args>
struct Raised {
  template <class Declared>
  static consteval Verdict Judge(typename Declared::Enum code) {
    return Declared::template Raise<Args...>(code);
  }
  static constexpr void Fail() { TheArgumentsDoNotFitTheDeclaredSlots(); }
};

template <class... Params>
struct Listener {
  template <class Declared>
  static consteval Verdict Judge(typename Declared::Enum code) {
    return Declared::template Listen<Params...>(code);
  }
  static constexpr void Fail() { TheListenerCannotReadTheDeclaredSlots(); }
};

/// A raise that hands on the slots of another.
template <class T>
inline constexpr bool kPassesOn = false;
template <>
inline constexpr bool kPassesOn<Raised<EventParams>> = true;

/// A code named in the source, checked as it compiles against the declaration of its slots: for a raise, `Check` is
/// `Raised` of the arguments; for a listener, `Listener` of its parameters, or `void` for one that reads none itself.
template <class Check>
class StaticCode {
 public:
  template <DeclaredCodes E>
  consteval StaticCode(E code) : value(static_cast<int>(code)), type(&EnumInfoOf<E>) {
    using Declared = decltype(DeclaredPayloads(code));
    if constexpr (std::is_void_v<Check> || kPassesOn<Check>) {
      if (!Declared::Declares(code)) ThisCodeDeclaresNoPayload();
    } else {
      const Verdict verdict = Check::template Judge<Declared>(code);
      if (verdict == Verdict::Undeclared) ThisCodeDeclaresNoPayload();
      if (verdict == Verdict::WrongShape) Check::Fail();
    }
  }

  operator EnumValue() const { return EnumValue(type(), value); }

 private:
  int value;
  const EnumInfo& (*type)();
};

template <class F>
struct ParametersOf : ParametersOf<decltype(&F::operator())> {};
template <class R, class C, class... P>
struct ParametersOf<R (C::*)(P...)> {
  using type = Listener<P...>;
};
template <class R, class C, class... P>
struct ParametersOf<R (C::*)(P...) const> {
  using type = Listener<P...>;
};

/// What a listener reads itself: nothing (`void`) when it takes no arguments or the whole `EventParams`.
template <class Owner, class F>
struct ListenerOf {
  static constexpr bool kMethod = std::is_member_function_pointer_v<F>;
  static constexpr bool kUntyped =
      kMethod ? std::is_invocable_v<F, Owner*> || std::is_invocable_v<F, Owner*, const EventParams&>
              : std::is_invocable_v<F&> || std::is_invocable_v<F&, const EventParams&>;
  using type = typename std::conditional_t<kUntyped, std::type_identity<void>, ParametersOf<F>>::type;
};

template <class P>
P ReadSlot(const EventParams& params, int index) {
  using T = std::remove_cvref_t<P>;
  if (index >= params.size()) return T{};
  if constexpr (std::is_same_v<T, Box>) {
    return params[index];
  } else {
    return params.Get<T>(index);
  }
}

template <class... P>
std::array<const TypeTag*, sizeof...(P)> TagsOf(Listener<P...>*) {
  return {&kTag<std::remove_cvref_t<P>>...};
}

}  // namespace payload

/// A code known only when the game runs: one set in content or held in a variable. Checked when it is used.
template <class C>
concept RuntimeCode = !std::is_enum_v<C> && std::is_convertible_v<const C&, EnumValue>;

/// The event bus, through which the features talk to each other. Its codes are the members of enumerations declared
/// with `QZ_EVENT_CODES`, which also declares the slots that each code carries.
///
/// A raise runs inside `Invoke`: first the listeners without arguments, then those that take the parameters, each in
/// the order they were added. A failing listener is logged and ends that raise. Listeners end with their owner, so
/// remove one only to stop listening earlier.
class GameEventHandler {
 public:
  /// `listener` is a method of `owner` or any callable. It takes nothing, the whole `const EventParams&`, or the
  /// first slots as their declared types (a `Ref` may name a base class; a slot that was left out reads as empty).
  /// Adding it twice makes it run twice. A code named in the source is checked as it compiles; one known only at run
  /// time throws, naming it, when it is none, declares no payload or cannot be read so.
  template <class Owner, class F>
  static void AddActionEvent(payload::StaticCode<typename payload::ListenerOf<Owner, F>::type> code, Owner* owner,
                             F listener) {
    Add(code, owner, std::move(listener));
  }
  template <RuntimeCode Code, class Owner, class F>
  static void AddActionEvent(const Code& code, Owner* owner, F listener) {
    using Kind = typename payload::ListenerOf<Owner, F>::type;
    if constexpr (std::is_void_v<Kind>) {
      payload::Require(code);
    } else {
      payload::Require(code, payload::TagsOf(static_cast<Kind*>(nullptr)));
    }
    Add(code, owner, std::move(listener));
  }

  /// Removes every registration of this method of this owner.
  template <class Method>
  static void RemoveActionEvent(EnumValue code, const Object* owner, Method method) {
    if (Listeners* listeners = FindForRemoval(code)) {
      listeners->plain.Remove(owner, method);
      listeners->withParams.Remove(owner, method);
    }
  }
  /// Removes all of the owner's listeners of the code, lambdas included.
  static void RemoveActionEvent(EnumValue code, const Object* owner);
  /// Removes everybody's listeners of the code.
  static void RemoveActionEvent(EnumValue code);

  /// Each argument fills one slot, in the declared order; `nullptr` leaves one empty. A single `EventParams` passes
  /// its slots on. Arguments that do not fit the code's declaration do not compile.
  template <class... Args>
  static void Invoke(payload::StaticCode<payload::Raised<std::type_identity_t<Args>...>> code,
                     const Args&... arguments) {
    if constexpr (payload::kPassesOn<payload::Raised<Args...>>) {
      Raise(code, arguments...);
    } else {
      Raise(code, EventParams::Of(arguments...));
    }
  }
  /// The same for a code known only at run time: one that is none, declares no payload or gets too few or too many
  /// slots is logged with its name, and nothing runs.
  template <RuntimeCode Code, class... Args>
  static void Invoke(const Code& code, const Args&... arguments) {
    if constexpr (payload::kPassesOn<payload::Raised<Args...>>) {
      RaiseChecked(code, arguments...);
    } else {
      RaiseChecked(code, EventParams::Of(arguments...));
    }
  }
  template <DescribedEnum E, class... Args>
    requires(!DeclaredCodes<E>)
  static void Invoke(E, const Args&...) {
    static_assert(DeclaredCodes<E>, "Bus codes are declared with QZ_EVENT_CODES, with the slots they carry");
  }

  /// Whether the code has ever had a listener since the last `ClearAllActionEvents`.
  static bool IsEventExists(EnumValue code);
  static void ClearAllActionEvents();

  /// Hears every raise, before its listeners do. For tools and tests.
  static Event<EnumValue, EventParams>& OnInvoke();

 private:
  struct Listeners {
    Event<> plain;
    Event<EventParams> withParams;
  };
  struct State;

  template <class Owner, class F>
  static void Add(EnumValue code, Owner* owner, F listener) {
    using Kind = typename payload::ListenerOf<Owner, F>::type;
    if constexpr (!std::is_void_v<Kind>) {
      AddTyped(code, owner, std::move(listener), static_cast<Kind*>(nullptr));
    } else if constexpr (std::is_invocable_v<F&, const EventParams&> ||
                         std::is_invocable_v<F, Owner*, const EventParams&>) {
      Open(code).withParams.Add(owner, std::move(listener));
    } else {
      Open(code).plain.Add(owner, std::move(listener));
    }
  }
  template <class Owner, class F, class... P>
  static void AddTyped(EnumValue code, Owner* owner, F listener, payload::Listener<P...>*) {
    if constexpr (std::is_member_function_pointer_v<F>) {
      Open(code).withParams.AddAs(owner, listener, [owner, listener](const EventParams& params) {
        [&]<size_t... I>(std::index_sequence<I...>) {
          (owner->*listener)(payload::ReadSlot<P>(params, static_cast<int>(I))...);
        }(std::index_sequence_for<P...>());
      });
    } else {
      Open(code).withParams.Add(owner, [listener = std::move(listener)](const EventParams& params) mutable {
        [&]<size_t... I>(std::index_sequence<I...>) {
          listener(payload::ReadSlot<P>(params, static_cast<int>(I))...);
        }(std::index_sequence_for<P...>());
      });
    }
  }

  static void Raise(EnumValue code, const EventParams& params);
  static void RaiseChecked(EnumValue code, const EventParams& params);
  static Listeners& Open(EnumValue code);
  static Listeners* FindForRemoval(EnumValue code);
};

}  // namespace qz
