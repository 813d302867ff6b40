/*
 * Serves small typed values from a store made once per run, and decides when their changes go to
 * disk. Reads look in the store and take the fallback when nothing fits; the ranged reads put a
 * check on top of that. Writes and deletions only touch the store, and a hook in the commit phase
 * then decides whether the frame ends with a call to Commit. The hook and Commit use the store
 * only if something has already made it, so a run that touches no preference makes none.
 */
#include "engine/storage/preferences.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/log.h"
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

/// Keys already warned about in this run.
struct Warned : std::set<std::string, std::less<>> {};

void WarnOnce(std::string_view key, std::string_view problem) {
  // The set is keyed by the key alone, so a second, different problem with the same key is not
  // logged.
  if (PerRun<Warned>().emplace(key).second) LogWarning("The value stored under \"{}\" {}", key, problem);
}

template <class T>
T Get(std::string_view key, const auto& fallback) {
  const auto* held = Store().Find(key);
  // A missing key gives a null pointer, for which std::get_if gives null too, so it ends at the
  // fallback just as a wrong kind does, but without a warning. Kinds are not converted: an integer
  // 3 read as a float gives the fallback.
  const T* value = std::get_if<T>(held);
  if (held && !value) WarnOnce(key, "is of another kind; the default is used");
  return value ? *value : T(fallback);
}

/// The end of a frame: what matters is written at once, counters and retries only every few seconds.
void CommitDue() {
  auto* store = PerRunIfMade<GameStore>();
  if (!store || !store->HasChanges()) return;
  const bool due = Time::RealNow() - store->lastAttempt >= Preferences::kCounterDelay;
  // On a refusing disk urgent changes lose their haste and wait out the delay as counters do:
  // after an attempt at 12 s the next comes at 17 s, unless the game pauses or quits.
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

int Preferences::GetInt(std::string_view key, int fallback, int lowest, int highest) {
  const int value = Get<int>(key, fallback);
  // The fallback goes through the same check, so a default outside the range is clamped and warned
  // about too.
  if (value >= lowest && value <= highest) return value;
  WarnOnce(key, fmt::format("is {}, out of its range [{}, {}]; the nearest bound is used", value, lowest, highest));
  return std::clamp(value, lowest, highest);
}

float Preferences::GetFloat(std::string_view key, float fallback, float lowest, float highest) {
  const float value = Get<float>(key, fallback);
  // This has to come before the comparisons: NaN fails both of them, and std::clamp would hand it
  // back.
  if (!std::isfinite(value)) {
    WarnOnce(key, "is not a finite number; the default is used");
    return fallback;
  }
  if (value >= lowest && value <= highest) return value;
  WarnOnce(key, fmt::format("is {}, out of its range [{}, {}]; the nearest bound is used", value, lowest, highest));
  return std::clamp(value, lowest, highest);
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

uint64_t Preferences::Revision() { return Store().revision(); }

const std::map<std::string, Preferences::Value, std::less<>>& Preferences::All() { return Store().values(); }

void Preferences::Commit() {
  auto* store = PerRunIfMade<GameStore>();
  if (!store) return;
  // Noted before the write, so that a failed attempt also starts the wait anew.
  store->lastAttempt = Time::RealNow();
  store->Commit();
  // A paused game may be ended without notice.
  if (App::IsPaused()) store->WriteBackup();
}

Preferences::Health Preferences::health() { return Store().health(); }
std::string Preferences::problem() { return Store().problem(); }

}  // namespace engine
