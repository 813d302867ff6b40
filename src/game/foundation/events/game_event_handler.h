#pragma once

#include "game/foundation/events/event_params.h"
#include "game/foundation/prelude.h"

namespace qz {

/// The event bus, through which the features talk to each other. A code is a member of any `ENGINE_ENUM`.
///
/// A raise runs inside `Invoke`: first the listeners without arguments, then those that take the parameters, each in
/// the order they were added. A failing listener is logged and ends that raise. Listeners end with their owner, so
/// remove one only to stop listening earlier.
class GameEventHandler {
 public:
  /// `listener` is a method of `owner` or any callable, and takes `const EventParams&` or nothing. Adding it twice
  /// makes it run twice. Throws when `code` is none.
  template <class Owner, class F>
  static void AddActionEvent(EnumValue code, Owner* owner, F listener) {
    if constexpr (std::is_invocable_v<F&, const EventParams&> || std::is_invocable_v<F, Owner*, const EventParams&>) {
      Open(code).withParams.Add(owner, std::move(listener));
    } else {
      Open(code).plain.Add(owner, std::move(listener));
    }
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

  /// Each argument fills one slot; `nullptr` leaves one empty.
  template <class... Args>
  static void Invoke(EnumValue code, const Args&... arguments) {
    Invoke(code, EventParams::Of(arguments...));
  }
  /// Raises the code with these slots: the way to pass parameters on.
  static void Invoke(EnumValue code, const EventParams& params);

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

  static Listeners& Open(EnumValue code);
  static Listeners* FindForRemoval(EnumValue code);
};

}  // namespace qz
