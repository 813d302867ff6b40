/*
 * Keeps listeners in a shared list that a raise holds while it calls them. Adding and removing go
 * through Prune, which copies the list when something else holds it, so a running raise sees no
 * change. Raises skip listeners whose owner is dead, and the next Prune drops them.
 */
#include "engine/core/objects/event.h"

#include <algorithm>

namespace engine {

struct EventBase::Listener {
  Handle owner;
  MethodKey method;
  ListenerId id;
  std::shared_ptr<Call> call;  ///< Shared between snapshots, so that a callable keeps its state.
};

ListenerId EventBase::AddListener(const Object* owner, MethodKey method, Call call) {
  if (!listeners_) listeners_ = std::make_shared<std::vector<Listener>>();
  // Rejects no living listener: this drops dead owners and detaches the list from a running raise,
  // whose iterators push_back could invalidate.
  Prune([](const Listener&) { return false; });
  listeners_->push_back({owner->handle(), method, ListenerId{++lastId_}, std::make_shared<Call>(std::move(call))});
  return listeners_->back().id;
}

void EventBase::Prune(const std::function<bool(const Listener&)>& unwanted) {
  if (!listeners_) return;
  if (listeners_.use_count() > 1) listeners_ = std::make_shared<std::vector<Listener>>(*listeners_);
  std::erase_if(*listeners_, [&](const Listener& listener) { return !listener.owner.IsAlive() || unwanted(listener); });
}

void EventBase::RemoveMethod(const Object* owner, MethodKey method) {
  Prune([&](const Listener& listener) { return listener.owner == owner->handle() && listener.method == method; });
}

void EventBase::Remove(ListenerId id) {
  Prune([&](const Listener& listener) { return listener.id == id; });
}

void EventBase::RemoveAll(const Object* owner) {
  Prune([&](const Listener& listener) { return listener.owner == owner->handle(); });
}

bool EventBase::HasListeners() const {
  return listeners_ && std::ranges::any_of(*listeners_, [](const Listener& each) { return each.owner.IsAlive(); });
}

void EventBase::RaiseWith(const void* arguments) const {
  const auto snapshot = listeners_;
  if (!snapshot) return;
  for (const Listener& listener : *snapshot) {
    // Tested just before each call, as an earlier listener may have destroyed this owner.
    if (listener.owner.IsAlive()) (*listener.call)(arguments);
  }
}

}  // namespace engine
