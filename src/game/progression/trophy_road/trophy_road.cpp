/*
 * Notes on each completed scene load whether it started from the match scene, and uses that to
 * decide if an unlock pass is announced. The first component created in a run registers the load
 * listener, the listener rewrites the shared per-run flag, and the delayed check after start reads
 * it.
 */
#include "game/progression/trophy_road/trophy_road.h"

#include "game/foundation/events/game_event_handler.h"
#include "game/framework/framework_events.h"
#include "game/progression/progression_events.h"
#include "game/progression/trophy_road/trophy_road_so.h"

namespace qz {

namespace {

/// Hears every completed scene load for the rest of the run, whether or not a controller exists.
class SceneLoadWatcher : public Object {
  ENGINE_TYPE(SceneLoadWatcher, Object);
};

struct TrophyRoadRunState {
  SceneName PvPSceneName = SceneName::InitializationScene;
  bool BackFromPvP = false;
  bool eventSubscribed = false;
  std::shared_ptr<SceneLoadWatcher> watcher;
};

TrophyRoadRunState& State() { return PerRun<TrophyRoadRunState>(); }

void OnLoadSceneCompleted(const EventParams& params) {
  auto& state = State();
  // Cleared first, so a load without an origin name also counts as not coming from a match.
  state.BackFromPvP = false;
  const auto origin = params.TryGet<std::string>(1);
  if (origin && *origin == EnumName(state.PvPSceneName)) state.BackFromPvP = true;
}

}  // namespace

ENGINE_DESCRIBE(SceneLoadWatcher) {}

ENGINE_DESCRIBE(TrophyRoad) {
  REQUIRED(trophyRoadSO);
  FIELD(pvpSceneName);
  ACTION(CheckAutoOpen);
}

bool TrophyRoad::BackFromPvP() { return State().BackFromPvP; }

void TrophyRoad::SetBackFromPvP(bool back) { State().BackFromPvP = back; }

void TrophyRoad::OnCreate() {
  auto& state = State();
  state.PvPSceneName = pvpSceneName;
  // The scene name above is refreshed by every new component, but the listener is added once per
  // run. The run state owns the watcher, so it outlives this component.
  if (state.eventSubscribed) return;
  state.watcher = std::make_shared<SceneLoadWatcher>();
  GameEventHandler::AddActionEvent(SceneManagementEventCode::OnLoadSceneCompleted, state.watcher.get(),
                                   &OnLoadSceneCompleted);
  state.eventSubscribed = true;
}

Routine TrophyRoad::Unlock() {
  co_await Seconds(0.1f);
  CheckAutoOpen();
}

void TrophyRoad::CheckAutoOpen() {
  trophyRoadSO->TryUnlockingArenas();
  const bool back = BackFromPvP();
  // The unlock pass must stay on the left of `&&`: with `back` first, milestones would remain
  // locked whenever the player did not come from a match.
  if (trophyRoadSO->TryUnlockMilestones(back) && back)
    GameEventHandler::Invoke(TrophyRoadEventCode::OnTrophyRoadOpened);
}

}  // namespace qz
