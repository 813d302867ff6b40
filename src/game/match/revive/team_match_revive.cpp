/*
 * Listens for deaths and brings robots back through the revive system after a wait. The local
 * player's robot takes the on-screen countdown, others a silent delay, and both paths meet in
 * `Revive`. The end of the final round sets a flag that turns later deaths away, and stops the
 * countdown.
 */
#include "game/match/revive/team_match_revive.h"

#include <fmt/format.h>

#include "engine/text/text.h"
#include "game/ai/ai_bot_controller.h"
#include "game/ai/team/bot_controller.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/visibility/animations/canvas_group_visibility.h"
#include "game/match/match_events.h"
#include "game/match/revive/revive_system.h"
#include "game/progression/identity/personal_info.h"
#include "game/robot/qz_robot.h"

namespace qz {

ENGINE_DESCRIBE(TeamMatchRevive) {
  FIELD(m_ReviveSystem);
  FIELD(m_RevivePanelCanvasGroup);
  FIELD(m_RespawnText);
  FIELD(m_ReviveDuration);
}

void TeamMatchRevive::OnCreate() {
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnAnyPlayerDied, this, &TeamMatchRevive::OnAnyPlayerDied);
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnFinalRoundCompleted, this,
                                   &TeamMatchRevive::OnFinalRoundCompleted);
}

void TeamMatchRevive::OnDestroy() {
  GameEventHandler::RemoveActionEvent(QZPvPEventCode::OnAnyPlayerDied, this);
  GameEventHandler::RemoveActionEvent(QZPvPEventCode::OnFinalRoundCompleted, this);
}

void TeamMatchRevive::OnAnyPlayerDied(const EventParams& parameters) {
  Ref<QZRobot> robot = parameters.Find<QZRobot>(0);
  // Once the last round is over nothing respawns: a robot wrecked in the end's last moments stays down, and no
  // countdown rises over the result board.
  if (!robot || !robot->IsDead() || !m_ReviveSystem || m_MatchOver) return;
  // A robot without personal info takes the bot's path.
  if (auto info = robot->PersonalInfo(); info && info->isLocal()) {
    // A second notice of the same death must not leave a countdown that nothing can stop.
    ShowRespawnCountdownCR.Stop();
    ShowRespawnCountdownCR = Start(ShowRespawnCountdown(robot));
  } else {
    // No handle is kept: several bots can wait side by side, each in its own routine.
    Start(ReviveBotAfterDelay(robot));
  }
}

void TeamMatchRevive::OnFinalRoundCompleted(const EventParams&) {
  m_MatchOver = true;
  ShowRespawnCountdownCR.Stop();
  ShowRespawnCountdownCR = {};
  if (m_RevivePanelCanvasGroup) m_RevivePanelCanvasGroup->Hide();
}

Routine TeamMatchRevive::ReviveBotAfterDelay(Ref<QZRobot> robot) {
  co_await Seconds(m_ReviveDuration);
  // The robot may be gone or already alive again after the wait, so both are tested once more.
  if (robot && robot->IsDead()) Revive(robot);
}

void TeamMatchRevive::Revive(Ref<QZRobot> robot) {
  // Serves the player's robot too; only a robot with a bot controller has a state machine to
  // start. Relies on `OnAnyPlayerDied` having tested m_ReviveSystem.
  m_ReviveSystem->ReviveBot(robot, [robot] {
    if (robot && robot->BotController()) robot->BotController()->StartStateMachine();
  });
}

void TeamMatchRevive::SetText(const std::string& text) {
  if (m_RespawnText) m_RespawnText->SetText(text);
}

// With the default 3 seconds the player waits 1 + 0.5 + 3 + 1 = 5.5 seconds in all, as the lead-in
// and "Ready!" come on top of m_ReviveDuration.
Routine TeamMatchRevive::ShowRespawnCountdown(Ref<QZRobot> robot) {
  co_await Seconds(1.f);
  SetText(fmt::format("Respawn in {}s...", m_ReviveDuration));
  PlaySound(SFX::Countdown);
  if (m_RevivePanelCanvasGroup) m_RevivePanelCanvasGroup->Show();
  co_await Seconds(0.5f);
  // A fractional duration is rounded up to whole steps: 2.5 shows 3, 2, 1 and takes three seconds.
  for (float remaining = m_ReviveDuration; remaining > 0.f; remaining -= 1.f) {
    SetText(fmt::format("Respawn in {}s...", static_cast<int>(std::ceil(remaining))));
    PlaySound(SFX::Countdown);
    co_await Seconds(1.f);
  }
  SetText("Ready!");
  co_await Seconds(1.f);
  if (m_RevivePanelCanvasGroup) m_RevivePanelCanvasGroup->Hide();
  if (robot) Revive(robot);
  PlaySound(SFX::Respawn);
}

}  // namespace qz
