/*
 * Answers the start of the arena search by spawning the current stage and fading the panel out in
 * the same call. The spawner arrives as the event's first parameter and is kept together with the
 * stage it names, which ChosenStage then hands out. The event registration lasts from OnCreate to
 * OnDestroy.
 */
#include "game/match/prematch/qz_pvp_searching_arena.h"

#include "engine/tween/tween.h"
#include "engine/ui/ui_group.h"
#include "game/analytics/analytics_events.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/match/match_events.h"
#include "game/stage/qz_fighting_stage.h"
#include "game/stage/qz_pvp_stage_spawner.h"

namespace qz {

ENGINE_DESCRIBE(QZPvPSearchingArena) {
  REQUIRED(_canvasGroup);
  FIELD(searchingDuration);
  ACTION(Show);
  ACTION(Hide);
}

namespace {
constexpr float kFadeSeconds = 0.1f;
}

void QZPvPSearchingArena::OnCreate() {
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnStartSearchingArena, this,
                                   &QZPvPSearchingArena::OnStartSearchingArena);
}

// Takes back the registration made in OnCreate, so that the event cannot reach a destroyed panel.
void QZPvPSearchingArena::OnDestroy() {
  GameEventHandler::RemoveActionEvent(QZPvPEventCode::OnStartSearchingArena, this,
                                      &QZPvPSearchingArena::OnStartSearchingArena);
}

void QZPvPSearchingArena::OnStartSearchingArena(const EventParams& parameters) {
  _qzPvPStageSpawner = parameters.Find<QZPvPStageSpawner>(0);
  // Without a spawner there is no stage to make, but the panel still goes away so that it does not
  // block the screen.
  if (!_qzPvPStageSpawner) {
    LogError("The arena search began without a stage spawner");
    SetVisible(false);
    return;
  }
  _qzFightingStage = _qzPvPStageSpawner->GetCurrentFightingStagePrefab();
  _qzPvPStageSpawner->SpawnStage(_qzFightingStage);
  SetVisible(false);
}

void QZPvPSearchingArena::SetVisible(bool isShow) {
  tween::Fade(_canvasGroup, isShow ? 1.f : 0.f, kFadeSeconds);
  _canvasGroup->SetInteractable(isShow);
  _canvasGroup->SetBlocks(isShow);
}

void QZPvPSearchingArena::OnPause(bool) {
  if (!_isSearching) return;
  _isSearching = false;
  std::string stage = _qzFightingStage ? _qzFightingStage->object()->name() : std::string();
  // Cuts from the mark to the end of the name: "Dock(Clone)" becomes "Dock", and a name without
  // the mark stays whole.
  if (const auto at = stage.find("(Clone)"); at != std::string::npos) stage.erase(at);
  GameEventHandler::Invoke(DesignEvent::QuitCheck, stage, std::string("Matchmaking"), std::string("SearchingStage"));
}

}  // namespace qz
