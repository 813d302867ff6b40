#pragma once

#include <type_traits>

#include "game/foundation/prelude.h"

namespace qz {

/// Adds `handler`, a method of `owner` or any callable without arguments, to an event that happens once, and runs it at
/// once when the event has already happened. It is added before it runs, so that a handler that removes itself is gone.
template <class Owner, class F>
ListenerId AddLate(Event<>& event, bool happened, Owner* owner, F handler) {
  const ListenerId id = event.Add(owner, handler);
  if (happened) {
    if constexpr (std::is_member_function_pointer_v<F>) {
      (owner->*handler)();
    } else {
      handler();
    }
  }
  return id;
}

}  // namespace qz
