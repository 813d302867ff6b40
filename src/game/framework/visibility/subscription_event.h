#pragma once

#include <vector>

#include "engine/core/objects/event.h"

namespace qz {

/// The start or end of a show or a hide. A listener added twice is called twice; a failing listener stops the ones
/// after it, and its failure reaches whoever raised the event.
class SubscriptionEvent : private engine::Event<> {
 public:
  template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
  void Subscribe(Owner* owner, Method method) {
    subscribed_.push_back({owner->handle(), KeyOf(method), Add(owner, method)});
  }
  /// For a listener that is no method; `Unsubscribe(id)` removes it.
  template <class Owner, class F>
    requires(!std::is_member_function_pointer_v<F>)
  engine::ListenerId Subscribe(Owner* owner, F listener) {
    return Add(owner, std::move(listener));
  }
  /// Removes the last registration of the method; nothing when it has none.
  template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
  void Unsubscribe(Owner* owner, Method method) {
    Unsubscribe(owner->handle(), KeyOf(method));
  }
  void Unsubscribe(engine::ListenerId id) { Remove(id); }

  void Invoke() const { Raise(); }
  using EventBase::HasListeners;

 private:
  struct Subscription {
    engine::Handle owner;
    MethodKey method;
    engine::ListenerId id;
  };
  void Unsubscribe(engine::Handle owner, MethodKey method);

  std::vector<Subscription> subscribed_;
};

}  // namespace qz
