/*
 * Keeps the enabled listeners of a run in the order they were enabled, beside one pause flag that
 * they share.
 */
#include "engine/audio/sound_listener.h"

#include "engine/core/reflection/describe.h"
#include "engine/core/run_state.h"

namespace engine {
namespace {

struct Hearing {
  std::vector<Ref<SoundListener>> listeners;
  bool paused = false;
};

}  // namespace

ENGINE_DESCRIBE(SoundListener) {}

Ref<SoundListener> SoundListener::Current() {
  const auto& listeners = PerRun<Hearing>().listeners;
  return listeners.empty() ? nullptr : listeners.back();
}

void SoundListener::SetPaused(bool paused) { PerRun<Hearing>().paused = paused; }

bool SoundListener::IsPaused() { return PerRun<Hearing>().paused; }

void SoundListener::OnEnable() { PerRun<Hearing>().listeners.push_back(this); }

// Removes by value, so listeners may be disabled in any order; when the last goes, the one before
// it takes over.
void SoundListener::OnDisable() { std::erase(PerRun<Hearing>().listeners, Ref(this)); }

}  // namespace engine
