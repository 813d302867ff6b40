/*
 * Gives components their switch, their routines and their removal, leaving the bookkeeping to the
 * world and the routine system. `After` and `Every` wrap an action in a coroutine and pass it
 * through `Start`, so they too are refused on an inactive object.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/core/reflection/describe.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Takes `action` by value: the coroutine outlives the call that made it, and a reference would
// dangle after the first wait.
Routine CallAfter(float seconds, std::function<void()> action) {
  co_await Seconds(seconds);
  action();
}

Routine CallEvery(float first, float interval, std::function<void()> action) {
  // With `first` 1 and `interval` 3, the calls fall due at about 1, 4 and 7 seconds.
  for (float wait = first;; wait = interval) {
    co_await Seconds(wait);
    action();
  }
}

}  // namespace

ENGINE_DESCRIBE(Component) {
  FIELD_AS(enabled_, "enabled");
  ACTION(SetEnabled);
}

void Component::SetEnabled(bool enabled) {
  if (std::exchange(enabled_, enabled) != enabled) World::Get().RefreshRunning(*this);
}

bool Component::Overrides(Callback callback) const { return Type().callbacks >> static_cast<int>(callback) & 1; }

RoutineHandle Component::Start(Routine routine) {
  if (!object_->IsActive()) {
    LogWarning("{} cannot start a routine while '{}' is inactive", Type().name, object_->Path());
    return {};
  }
  // Set before the routine starts, because its first step runs at once and may itself call
  // `StopRoutines`.
  hasRoutines_ = true;
  return StartRoutine(*this, std::move(routine));
}

void Component::StopRoutines() {
  if (hasRoutines_) engine::StopRoutines(*this);
}

RoutineHandle Component::After(float seconds, std::function<void()> action) {
  return Start(CallAfter(seconds, std::move(action)));
}

RoutineHandle Component::Every(float first, float interval, std::function<void()> action) {
  return Start(CallEvery(first, interval, std::move(action)));
}

void DestroyComponent(Ref<Component> component, float delay) { World::Get().DestroyLater(component, delay); }

void DestroyComponentNow(Ref<Component> component) {
  if (component) World::Get().DestroyNow(*component);
}

}  // namespace engine
