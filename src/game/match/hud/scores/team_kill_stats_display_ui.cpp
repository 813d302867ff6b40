/*
 * Sums the kills in each robot's own KDA record into two side totals and writes them as text.
 * Robots are gathered as their models spawn; level start then hooks the change callback of those
 * gathered so far, and each change triggers a full recount. A robot must therefore be gathered
 * before level start for its own changes to refresh the score.
 */
#include "game/match/hud/scores/team_kill_stats_display_ui.h"

#include "engine/text/text.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/match/match_events.h"
#include "game/robot/qz_robot.h"
#include "game/robot/robot_events.h"

namespace qz {

ENGINE_DESCRIBE(TeamKillStatsDisplayUI) {
  REQUIRED(m_BlueKillTexts);
  REQUIRED(m_RedKillTexts);
}

void TeamKillStatsDisplayUI::OnCreate() {
  GameEventHandler::AddActionEvent(RobotStatusEventCode::OnModelSpawned, this,
                                   &TeamKillStatsDisplayUI::HandleModelSpawned);
  GameEventHandler::AddActionEvent(QZLevelEventCode::OnLevelStart, this, &TeamKillStatsDisplayUI::HandleLevelStart);
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnAnyPlayerDied, this, &TeamKillStatsDisplayUI::HandleAnyPlayerDied);
}

void TeamKillStatsDisplayUI::OnDestroy() {
  GameEventHandler::RemoveActionEvent(RobotStatusEventCode::OnModelSpawned, this);
  GameEventHandler::RemoveActionEvent(QZLevelEventCode::OnLevelStart, this);
  GameEventHandler::RemoveActionEvent(QZPvPEventCode::OnAnyPlayerDied, this);
  // The callbacks refer to this display but sit in the robots' records, so they are cleared when
  // it goes.
  for (const Ref<QZRobot>& robot : m_AllRobots) {
    if (robot && robot->GetPlayerKDA()) robot->GetPlayerKDA()->OnChangedKDA = nullptr;
  }
}

void TeamKillStatsDisplayUI::HandleModelSpawned(const EventParams& parameters) {
  const Ref<QZRobot> robot = parameters.Find<QZRobot>(0);
  // A robot can spawn a model more than once; without this search its kills would be summed twice.
  if (robot && std::ranges::find(m_AllRobots, robot) == m_AllRobots.end()) m_AllRobots.push_back(robot);
}

void TeamKillStatsDisplayUI::HandleLevelStart() {
  for (const Ref<QZRobot>& robot : m_AllRobots) {
    if (!robot || !robot->GetPlayerKDA()) continue;
    robot->GetPlayerKDA()->OnChangedKDA = [self = Ref<TeamKillStatsDisplayUI>(this)](PlayerKDA&) {
      if (self) self->UpdateView();
    };
  }
}

void TeamKillStatsDisplayUI::UpdateView() {
  // Recounted from zero, so repeated calls can't inflate the score. Team 1 is blue and any other
  // id red.
  int blue = 0, red = 0;
  for (const Ref<QZRobot>& robot : m_AllRobots) {
    if (!robot || !robot->GetPlayerKDA()) continue;
    (robot->TeamId() == 1 ? blue : red) += robot->GetPlayerKDA()->Kills;
  }
  // Pads to at least two digits: 7 shows as 07, while 100 stays 100.
  m_BlueKillTexts->SetText(fmt::format("{:02}", blue));
  m_RedKillTexts->SetText(fmt::format("{:02}", red));
}

}  // namespace qz
