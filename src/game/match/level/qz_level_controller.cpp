#include "game/match/level/qz_level_controller.h"

#include "game/foundation/events/game_event_handler.h"
#include "game/framework/scenes/object_find_cache.h"
#include "game/match/match_events.h"
#include "game/progression/identity/personal_info.h"
#include "game/robot/health/competitor.h"
#include "game/robot/robot_events.h"

namespace qz {

ENGINE_DESCRIBE(QZLevelController) {}

void QZLevelController::OnCreate() {
  ObjectFindCache<QZLevelController>::Add(this);
  GameEventHandler::AddActionEvent(CompetitorStatusEventCode::OnCompetitorJoined, this,
                                   &QZLevelController::HandleCompetitorJoined);
  GameEventHandler::AddActionEvent(CompetitorStatusEventCode::OnCompetitorLeft, this,
                                   &QZLevelController::HandleCompetitorLeft);
  GameEventHandler::AddActionEvent(QZLevelEventCode::OnLevelStart, this, &QZLevelController::HandleLevelStarted);
}

void QZLevelController::OnDestroy() {
  ObjectFindCache<QZLevelController>::Remove(this);
  GameEventHandler::RemoveActionEvent(CompetitorStatusEventCode::OnCompetitorJoined, this);
  GameEventHandler::RemoveActionEvent(CompetitorStatusEventCode::OnCompetitorLeft, this);
  GameEventHandler::RemoveActionEvent(QZLevelEventCode::OnLevelStart, this);
}

void QZLevelController::HandleCompetitorJoined(const EventParams& parameters) {
  Ref<Competitor> competitor = parameters.Find<Competitor>(0);
  if (!competitor || std::ranges::find(competitors, competitor) != competitors.end()) return;
  competitors.push_back(competitor);
  aliveCompetitor.push_back(competitor);
  if (auto info = competitor->PersonalInfo(); info && info->isLocal()) localPlayer = competitor;
}

void QZLevelController::HandleCompetitorLeft(const EventParams& parameters) {
  Ref<Competitor> competitor = parameters.Find<Competitor>(0);
  std::erase(competitors, competitor);
  std::erase(aliveCompetitor, competitor);
}

}  // namespace qz
