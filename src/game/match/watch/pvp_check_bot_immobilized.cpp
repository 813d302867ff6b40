/*
 * Keeps a list of the robots in the fight and a second of those now stuck, both fed by game
 * events, and each frame compares their sizes. When all are stuck, a timer runs down and
 * `ResetBot` rebuilds everyone, clears the stuck list and announces the reset. A stuck or
 * recovered notice restarts the timer, and the end of the final round stops the automatic resets.
 * A separate flag follows the player's robot for the report sent from `OnPause`.
 */
#include "game/match/watch/pvp_check_bot_immobilized.h"

#include "engine/core/build_settings.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "game/analytics/analytics_events.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/framework/scenes/object_find_cache.h"
#include "game/home/mode_variable.h"
#include "game/match/match_events.h"
#include "game/match/mode.h"
#include "game/match/record/qz_pvp_match.h"
#include "game/match/record/qz_pvp_match_manager.h"
#include "game/robot/qz_robot.h"
#include "game/robot/robot_events.h"
#include "game/stage/qz_fighting_stage.h"

namespace qz {

ENGINE_DESCRIBE(PvPCheckBotImmobilized) { FIELD(m_ChosenModeVariable); }

void PvPCheckBotImmobilized::OnCreate() {
  // Starts the cooldown too, so the timer stands still for the first RESETCOOLDOWN seconds.
  lastResetTime = Time::Now();
  GameEventHandler::AddActionEvent(CompetitorStatusEventCode::OnCompetitorJoined, this,
                                   &PvPCheckBotImmobilized::HandleCompetitorJoined);
  GameEventHandler::AddActionEvent(CompetitorStatusEventCode::OnCompetitorLeft, this,
                                   &PvPCheckBotImmobilized::HandleCompetitorLeft);
  GameEventHandler::AddActionEvent(RobotStatusEventCode::OnRobotImmobilized, this,
                                   &PvPCheckBotImmobilized::HandleBotImmobilized);
  GameEventHandler::AddActionEvent(RobotStatusEventCode::OnRobotRecoveredFromImmobilized, this,
                                   &PvPCheckBotImmobilized::HandleBotRecovered);
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnFinalRoundCompleted, this,
                                   &PvPCheckBotImmobilized::HandleMatchComplete);
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnAnyPlayerDied, this, &PvPCheckBotImmobilized::HandleAnyPlayerDied);
}

void PvPCheckBotImmobilized::OnDestroy() {
  for (EnumValue code :
       {EnumValue(CompetitorStatusEventCode::OnCompetitorJoined),
        EnumValue(CompetitorStatusEventCode::OnCompetitorLeft), EnumValue(RobotStatusEventCode::OnRobotImmobilized),
        EnumValue(RobotStatusEventCode::OnRobotRecoveredFromImmobilized),
        EnumValue(QZPvPEventCode::OnFinalRoundCompleted), EnumValue(QZPvPEventCode::OnAnyPlayerDied)}) {
    GameEventHandler::RemoveActionEvent(code, this);
  }
}

void PvPCheckBotImmobilized::HandleCompetitorJoined(const EventParams& parameters) {
  const Ref<QZRobot> robot = parameters.Find<QZRobot>(0);
  // A repeated join must not list a robot twice: the stuck list holds it once, so the sizes could
  // no longer match.
  if (robot && std::ranges::find(robots, robot) == robots.end()) robots.push_back(robot);
}

void PvPCheckBotImmobilized::HandleCompetitorLeft(const EventParams& parameters) {
  std::erase(robots, parameters.Find<QZRobot>(0));
}

void PvPCheckBotImmobilized::HandleAnyPlayerDied(const EventParams& parameters) {
  if (!IsBattle()) return;
  const Ref<QZRobot> robot = parameters.Find<QZRobot>(0);
  // Out of both lists: a wreck left among the stuck would let the counts match while others still drive.
  std::erase(robots, robot);
  std::erase(immobilizedRobots, robot);
}

bool PvPCheckBotImmobilized::IsBattle() const {
  // The match's own mode; a scene without a match manager falls back to the chosen one.
  if (const Ref<QZPvPMatchManager> manager = ObjectFindCache<QZPvPMatchManager>::Get()) {
    // With a manager but no match of this type the answer is no; the chosen mode is not asked.
    const auto match = std::dynamic_pointer_cast<QZPvPMatch>(manager->GetCurrentMatchOfPlayer());
    return match && match->mode() == Mode::Battle;
  }
  return m_ChosenModeVariable && m_ChosenModeVariable->value() == Mode::Battle;
}

namespace {

bool NamedPlayer(const Ref<QZRobot>& robot) { return robot->object()->name().find("Player") != std::string::npos; }

}  // namespace

void PvPCheckBotImmobilized::HandleBotImmobilized(const EventParams& parameters) {
  // Restarts the wait even for a robot that is not listed. With two robots, one stuck at second 3
  // and the other at 7, the reset comes at about second 17.
  _timeDelayReset = TIME_DELAY_RESET_BOT;
  const Ref<QZRobot> robot = parameters.Find<QZRobot>(0);
  if (!robot || std::ranges::find(robots, robot) == robots.end()) return;
  if (std::ranges::find(immobilizedRobots, robot) == immobilizedRobots.end()) immobilizedRobots.push_back(robot);
  if (NamedPlayer(robot)) _isPlayerImmobilized = true;
}

void PvPCheckBotImmobilized::HandleBotRecovered(const EventParams& parameters) {
  _timeDelayReset = TIME_DELAY_RESET_BOT;
  const Ref<QZRobot> robot = parameters.Find<QZRobot>(0);
  const auto found = std::ranges::find(immobilizedRobots, robot);
  if (!robot || found == immobilizedRobots.end()) return;
  immobilizedRobots.erase(found);
  if (NamedPlayer(robot)) _isPlayerImmobilized = false;
}

void PvPCheckBotImmobilized::OnFrame() {
  // A shortcut for developers only: in a player's build it would heal everyone at the press of a key.
  if (kBuildSettings.developerMode && Input::KeyPressed(Key::R)) {
    // Calls `ResetBot` directly, so neither the cooldown nor the end of the match holds it back.
    ResetBot();
    for (const Ref<QZRobot>& robot : robots) {
      if (robot) robot->SetHealth(robot->MaxHealth());
    }
  }
  CheckToResetBots();
}

void PvPCheckBotImmobilized::CheckToResetBots() {
  if (isMatchComplete || Time::Now() - lastResetTime < RESETCOOLDOWN) return;
  if (robots.size() < 2 || immobilizedRobots.size() != robots.size()) return;
  // Ticks only while all are stuck and the cooldown is over: if all were stuck again right after a
  // reset, the next would come after about 2 + 10 = 12 seconds.
  _timeDelayReset -= Time::Delta();
  if (_timeDelayReset <= 0.f) ResetBot();
}

void PvPCheckBotImmobilized::ResetBot() {
  _timeDelayReset = TIME_DELAY_RESET_BOT;
  lastResetTime = Time::Now();
  // Walks a copy, so a handler that changes `robots` during a rebuild cannot invalidate the loop.
  for (const Ref<QZRobot>& robot : std::vector(robots)) {
    if (robot) robot->BuildRobot(false);
  }
  // Without this the sizes could still match, and robots freed by the rebuild would be reset
  // again.
  immobilizedRobots.clear();
  GameEventHandler::Invoke(QZPvPEventCode::OnResetBots);
}

void PvPCheckBotImmobilized::OnPause(bool) {
  if (!_isPlayerImmobilized) return;
  // Cleared before the report, so further pauses stay silent until another stuck notice sets the
  // flag. The argument is ignored: pausing and resuming count alike.
  _isPlayerImmobilized = false;
  std::string stage;
  if (const auto current = QZFightingStage::Instance()) stage = current->object()->name();
  // Drops the seven characters of the suffix, so "Arena(Clone)" is reported as "Arena".
  if (const auto at = stage.find("(Clone)"); at != std::string::npos) stage.erase(at, 7);
  GameEventHandler::Invoke(DesignEvent::QuitCheck, stage, std::string("Fighting"), std::string("UpsideDown"));
}

}  // namespace qz
