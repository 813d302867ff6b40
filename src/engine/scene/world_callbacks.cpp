/*
 * Decides when components are created, started, run and destroyed. A change of activity spreads
 * down the tree through Propagate; RefreshActivity then creates what became active and has
 * RefreshRunning enable or disable it. Enabled components enter the rosters through Enlist, and
 * RunStarts and Run call them from there in the order of their types. Destruction runs the last
 * callbacks first, then retires the objects and puts them in the graveyard. FreeMemory purges the
 * rosters before it frees the graveyard, as the rosters hold raw pointers.
 */
#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/reflection/type_info.h"
#include "engine/core/run_state.h"
#include "engine/core/sorting.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// Runs one callback; a failure is logged with where it happened and ends only that callback.
template <class F>
void Call(Component& component, const char* what, F&& callback) {
  try {
    std::invoke(callback, component);
  } catch (const std::exception& failure) {
    const Ref<SceneObject> object = component.object();
    Log(LogLevel::Exception, fmt::format("{} (in {}::{} on '{}')", failure.what(), component.Type().name, what,
                                         object ? object->Path() : "a destroyed object"));
  }
}

int OrderOf(const Component* component) { return component->Type().order; }

// Lower orders come first, and equal ones keep the order in which they were gathered, which in a
// tree puts parents before children.
void SortByOrder(std::vector<Component*>& components) {
  if (std::ranges::is_sorted(components, {}, OrderOf)) return;
  // The sort of the library takes memory for its merges; a short list is sorted in place, in the same order.
  constexpr size_t kSortedInPlace = 32;
  if (components.size() > kSortedInPlace) {
    std::ranges::stable_sort(components, {}, OrderOf);
  } else {
    SortInPlace(components, OrderOf);
  }
}

uint8_t BitOf(Callback callback) { return 1 << static_cast<int>(callback); }

}  // namespace

// Raw pointers are safe in all of these: a callback may destroy anything, but memory stays until FreeMemory().

void World::Propagate(SceneObject& object, std::vector<Component*>& changed) {
  const bool above = object.parent_ ? object.parent_->active_ : static_cast<bool>(object.scene_);
  const bool active = above && object.activeSelf_ && !object.dying_;
  if (active == object.active_) return;
  object.active_ = active;
  for (const auto& component : object.components_) changed.push_back(component.get());
  for (SceneObject* child : object.children_) Propagate(*child, changed);
}

void World::RefreshActivity(std::span<SceneObject* const> objects) {
  // A callback may switch other objects and come back here: the outer call uses list 0, the inner
  // one list 1. A deque keeps the reference to list 0 valid when list 1 is added, which a vector
  // would not.
  if (changesUnderway_ == changedLists_.size()) changedLists_.emplace_back();
  std::vector<Component*>& changed = changedLists_[changesUnderway_];
  changed.clear();
  ++changesUnderway_;
  // Lowers the depth even when an exception leaves the function.
  struct Done {
    size_t& underway;
    ~Done() { --underway; }
  } done{changesUnderway_};
  // All flags are settled before the first callback, so that none sees half of a change.
  for (SceneObject* object : objects) Propagate(*object, changed);
  SortByOrder(changed);
  for (Component* component : changed) {
    if (!component->object_->active_) component->StopRoutines();
  }
  // The whole batch goes through OnCreate before the first OnEnable, so that OnEnable can use what
  // other components set up.
  for (Component* component : changed) Create(*component);
  for (Component* component : changed) RefreshRunning(*component);
}

// On an inactive object only the count changes; OnCreate and OnEnable wait until RefreshActivity
// reaches the component.
void World::Wake(Component& component) {
  if (component.Overrides(Callback::Visibility)) ++visibilityListenerChanges_;
  Create(component);
  RefreshRunning(component);
}

void World::Create(Component& component) {
  if (component.created_ || component.dying_ || !component.object_->active_) return;
  // Set before the call, so that a change of activity inside OnCreate does not call it again. It
  // stays set if OnCreate throws.
  component.created_ = true;
  Call(component, "OnCreate", &Component::OnCreate);
}

void World::RefreshRunning(Component& component) {
  const bool running = component.created_ && component.enabled_ && !component.dying_ && component.object_->active_;
  if (running == component.running_) return;
  // Also set before the callback. If OnEnable switches its own component off, the nested call sees
  // running_ as true and calls OnDisable.
  component.running_ = running;
  component.NoteAwake();
  if (running) {
    Enlist(component);
    Call(component, "OnEnable", &Component::OnEnable);
  } else {
    // The entry stays in its roster for now, because Run may be walking it; FreeMemory removes it.
    rostersStale_ |= component.listedFor_ != 0;
    Call(component, "OnDisable", &Component::OnDisable);
  }
}

void World::Enlist(Component& component) {
  if (!component.Overrides(Callback::Start)) {
    component.started_ = true;
    component.NoteAwake();
  }
  for (const Callback callback : {Callback::Start, Callback::Frame, Callback::LateFrame, Callback::PhysicsStep}) {
    const bool wanted = callback == Callback::Start ? !component.started_ : component.Overrides(callback);
    // A component switched off and on again before the purge is still listed, and a second entry
    // would run it twice a round.
    if (!wanted || component.listedFor_ & BitOf(callback)) continue;
    component.listedFor_ |= BitOf(callback);
    Roster& roster = rosters_[static_cast<size_t>(callback)];
    // After a last member of order 5, a newcomer of order 3 calls for a sort, while another 5 does
    // not.
    roster.unsorted |= !roster.members.empty() && OrderOf(roster.members.back()) > OrderOf(&component);
    roster.members.push_back(&component);
  }
}

void World::RunStarts() {
  Roster& waiting = rosters_[static_cast<size_t>(Callback::Start)];
  while (!waiting.members.empty()) {
    // Taken out whole, so that components enabled by an OnStart gather in a fresh list and start
    // in the next turn of this loop.
    std::vector<Component*> batch = std::exchange(waiting.members, {});
    SortByOrder(batch);
    for (Component* component : batch) {
      component->listedFor_ &= ~BitOf(Callback::Start);
      // One that stopped before its turn keeps started_ false, and with its bit cleared it is
      // listed again once enabled.
      if (!component->running_ || std::exchange(component->started_, true)) continue;
      component->NoteAwake();
      Call(*component, "OnStart", &Component::OnStart);
    }
  }
}

void World::Run(Callback callback) {
  RunStarts();
  Roster& roster = rosters_[static_cast<size_t>(callback)];
  if (std::exchange(roster.unsorted, false)) SortByOrder(roster.members);
  const auto [what, method] = callback == Callback::Frame       ? std::pair("OnFrame", &Component::OnFrame)
                              : callback == Callback::LateFrame ? std::pair("OnLateFrame", &Component::OnLateFrame)
                                                                : std::pair("OnPhysicsStep", &Component::OnPhysicsStep);
  // By index: those enabled meanwhile join the end, and wait for the next round. One test tells whether each runs, has
  // started and does not rest from this round.
  const uint8_t passedOver = BitOf(callback) | Component::kAsleep;
  // The member is looked up by index each time, as Enlist may move the vector's memory.
  for (size_t i = 0, count = roster.members.size(); i < count; ++i) {
    Component& component = *roster.members[i];
    if (!(component.passedOver_ & passedOver)) Call(component, what, method);
  }
}

void World::Notify(SceneObject& object, const char* what, const std::function<void(Component&)>& call) {
  // Collected first, as a callback may add or remove components of this object.
  std::vector<Component*> created;
  for (const auto& component : object.components_) {
    if (component->created_) created.push_back(component.get());
  }
  for (Component* component : created) {
    if (!component->dying_) Call(*component, what, call);
  }
}

void World::Broadcast(const char* what, const std::function<void(Component&)>& call) {
  for (const Ref<Component>& component : FindAllInScenes<Component>()) {
    if (component && component->created_) Call(*component, what, call);
  }
}

void World::Finish(Component& component) {
  // With dying_ set, RefreshRunning finds the component no longer running, so OnDisable comes
  // before OnDestroy. A second call returns here, and OnDestroy cannot run twice.
  if (std::exchange(component.dying_, true)) return;
  Get().RefreshRunning(component);
  if (component.created_) Call(component, "OnDestroy", &Component::OnDestroy);
}

void World::DestroyNow(SceneObject& object) {
  if (!object.scene_) return LogError("'{}' belongs to a template and cannot be destroyed", object.Path());
  if (std::exchange(object.dying_, true)) return;
  // As the object is now dying, this makes its whole tree inactive and disables its components
  // before the first OnDestroy.
  RefreshActivity(object);

  std::vector<Component*> components;
  ForTree(object, [&](SceneObject& each) {
    for (const auto& component : each.components_) components.push_back(component.get());
  });
  for (Component* component : components) {
    // A callback may have moved a child out of the tree; its components are then spared.
    if (component->object_->IsUnder(&object)) Finish(*component);
  }
  if (!object.IsAlive()) return;  // A callback destroyed an ancestor.

  // Read first, as Unlink clears it.
  SceneObject* parent = object.parent_;
  Unlink(object);
  ForTree(object, [](SceneObject& each) {
    for (const auto& component : each.components_) component->Retire();
    each.Retire();
  });
  // Only the root is buried; the objects below it stay in its lists and go with it.
  Bury(std::unique_ptr<Object>(&object));
  NotifyChildrenChanged(parent);
}

void World::DestroyNow(Component& component) {
  if (component.dying_) return;
  Finish(component);
  if (!component.IsAlive()) return;  // A callback destroyed its object.
  component.Retire();
  if (component.Overrides(Callback::Visibility)) ++visibilityListenerChanges_;
  auto& components = component.object_->components_;
  // Looked up after Finish, whose callbacks may have shifted the list.
  const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
  Bury(std::move(*place));
  components.erase(place);
  ++component.object_->componentVersion_;
}

void World::DestroyLater(Ref<Object> target, float delay) {
  // At game time 12, a delay of 1.5 gives 13.5. Without a positive delay the due time is 0, which
  // the next DestroyDue takes.
  if (target) doomed_.push_back({target, delay > 0.f ? PerRun<detail::Clocks>().GameNow() + delay : 0.0});
}

void World::DestroyDue() {
  const double now = PerRun<detail::Clocks>().now;
  // The size is read anew each turn, so targets that callbacks add without delay are destroyed in
  // this same pass, before the entries due are erased.
  for (size_t i = 0; i < doomed_.size(); ++i) {
    if (doomed_[i].due > now) continue;
    Object* target = doomed_[i].target.get();
    if (auto* object = Cast<SceneObject>(target)) DestroyNow(*object);
    if (auto* component = Cast<Component>(target)) DestroyNow(*component);
  }
  std::erase_if(doomed_, [&](const Doomed& each) { return !each.target || each.due <= now; });
}

void World::Bury(std::unique_ptr<Object> object) { graveyard_.push_back(std::move(object)); }

void World::FreeMemory() {
  // A destructor may destroy more.
  do {
    if (std::exchange(rostersStale_, false)) {
      for (size_t i = 0; i < rosters_.size(); ++i) {
        std::erase_if(rosters_[i].members, [&](Component* component) {
          // Without its bit cleared, Enlist would take the component for listed and never add it
          // again.
          if (!component->running_) component->listedFor_ &= ~BitOf(static_cast<Callback>(i));
          return !component->running_;
        });
      }
    }
    // The graveyard is emptied before the old contents are destroyed, so what their destructors
    // bury lands in the new list and gets another turn.
    std::exchange(graveyard_, {});
  } while (!graveyard_.empty());
}

}  // namespace engine
