#pragma once

#include "game/foundation/events/add_late.h"
#include "game/foundation/prelude.h"

namespace qz {

/// An event that happens once in a run, such as "the remote configuration is ready". A handler added afterwards runs
/// at once and is kept; it is added before it runs, so that a handler that removes itself is gone.
class OneShotEvent {
 public:
  bool HasHappened() const { return happened_; }
  bool HasHandlers() const { return handlers_.HasListeners(); }

  /// `handler` is a method of `owner` or any callable without arguments.
  template <class Owner, class F>
  ListenerId Add(Owner* owner, F handler) {
    return AddLate(handlers_, happened_, owner, handler);
  }
  template <class Method>
  void Remove(const Object* owner, Method handler) {
    handlers_.Remove(owner, handler);
  }
  void Remove(ListenerId id) { handlers_.Remove(id); }
  void RemoveAll(const Object* owner) { handlers_.RemoveAll(owner); }

  /// The first call marks it as happened, then runs the handlers; later calls do nothing.
  void Raise() {
    if (std::exchange(happened_, true)) return;
    handlers_.Raise();
  }

 private:
  Event<> handlers_;
  bool happened_ = false;
};

}  // namespace qz
