#include "engine/storage/preferences.h"

#include "engine/core/phases.h"
#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "engine/scene/application.h"
#include "engine/storage/preference_store.h"

namespace engine {
namespace {

struct GameStore : PreferenceStore {
  GameStore() : PreferenceStore(App::Config().dataDir / "preferences.db") {}

  float lastAttempt = 0;  ///< Real time of the last commit tried.
};

PreferenceStore& Store() { return PerRun<GameStore>(); }

template <class T>
T Get(std::string_view key, const auto& fallback) {
  const T* value = std::get_if<T>(Store().Find(key));
  return value ? *value : T(fallback);
}

/// The end of a frame: what matters is written at once, counters and retries only every few seconds.
void CommitDue() {
  auto* store = PerRunIfMade<GameStore>();
  if (!store || !store->HasChanges()) return;
  const bool due = Time::RealNow() - store->lastAttempt >= Preferences::kCounterDelay;
  const bool urgent = store->HasUrgentChanges() && !store->IsRefused();
  if (due || urgent || App::IsPaused() || App::IsQuitting()) Preferences::Commit();
}

ENGINE_PHASE_HOOK(Phase::Commit, 0, CommitDue);

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) { return Get<int>(key, fallback); }
float Preferences::GetFloat(std::string_view key, float fallback) { return Get<float>(key, fallback); }
std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  return Get<std::string>(key, fallback);
}

void Preferences::SetInt(std::string_view key, int value, Pace pace) { Store().Set(key, value, pace == Pace::Frame); }
void Preferences::SetFloat(std::string_view key, float value, Pace pace) {
  Store().Set(key, value, pace == Pace::Frame);
}
void Preferences::SetString(std::string_view key, std::string_view value, Pace pace) {
  Store().Set(key, std::string(value), pace == Pace::Frame);
}
bool Preferences::HasKey(std::string_view key) { return Store().Find(key) != nullptr; }
void Preferences::DeleteKey(std::string_view key) { Store().Erase(key); }
void Preferences::DeleteAll() { Store().Clear(); }

const std::map<std::string, Preferences::Value, std::less<>>& Preferences::All() { return Store().values(); }

void Preferences::Commit() {
  auto* store = PerRunIfMade<GameStore>();
  if (!store) return;
  store->lastAttempt = Time::RealNow();
  store->Commit();
  // A paused game may be ended without notice.
  if (App::IsPaused()) store->WriteBackup();
}

Preferences::Health Preferences::health() { return Store().health(); }
std::string Preferences::problem() { return Store().problem(); }

}  // namespace engine
