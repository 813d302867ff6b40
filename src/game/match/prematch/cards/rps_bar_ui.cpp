/*
 * Draws the comparison of the two robots when a match is prepared. The handler takes the match
 * from the event, reads a stats score for each side and lets the calculator asset compare them.
 * The resulting data object supplies the texts and the arrow's place, so the formula stays in the
 * calculator.
 */
#include "game/match/prematch/cards/rps_bar_ui.h"

#include "engine/text/text.h"
#include "engine/ui/ui_rect.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/helpers/ui/text_helpers.h"
#include "game/items/parts/stats/qz_robot_stats_so.h"
#include "game/match/match_events.h"
#include "game/match/matchmaking/rps_calculator_so.h"
#include "game/match/record/qz_pvp_match.h"
#include "game/progression/identity/player_info.h"

namespace qz {

ENGINE_DESCRIBE(RPSBarUI) {
  REQUIRED(m_ScoreTextOfPlayer);
  REQUIRED(m_ScoreTextOfOpponent);
  REQUIRED(m_RPSStateText);
  REQUIRED(m_Arrow);
  FIELD(m_CurveX);
  FIELD(m_CurveY);
  REQUIRED(m_RPSCalculatorSO);
}

void RPSBarUI::OnCreate() {
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnMatchPrepared, this, &RPSBarUI::OnMatchPrepared);
}

void RPSBarUI::OnDestroy() {
  GameEventHandler::RemoveActionEvent(QZPvPEventCode::OnMatchPrepared, this, &RPSBarUI::OnMatchPrepared);
}

namespace {

// A missing info, or one without robot stats, counts as 0, so the calculator gets a number for
// each side.
float ScoreOf(const std::shared_ptr<PlayerInfo>& info) {
  const auto robot = std::dynamic_pointer_cast<QZPlayerInfo>(info);
  return robot && robot->robotStatsSO ? robot->robotStatsSO->value() : 0.f;
}

}  // namespace

void RPSBarUI::OnMatchPrepared(const EventParams& parameters) {
  const std::shared_ptr<QZPvPMatch> match = QZPvPMatch::In(parameters);
  if (!match) return;
  if (match->mode() == Mode::Battle) {
    // Nothing here switches the object on again after a battle has hidden it.
    object()->SetActive(false);
    return;
  }
  const auto data =
      m_RPSCalculatorSO->CalcRPSValue(ScoreOf(match->GetLocalPlayerInfo()), ScoreOf(match->GetOpponentInfo()));
  if (!data) return;
  m_ScoreTextOfPlayer->SetText(ToRoundedText(data->scoreOfPlayer()));
  m_ScoreTextOfOpponent->SetText(ToRoundedText(data->scoreOfOpponent()));
  m_RPSStateText->SetText(data->stateLabel());
  // With `QZRPSCalculatorSO`, scores of 110 and 90 give a value of 0.3 and so a `t` of 0.35, a
  // little towards the player's end.
  const float t = data->rpsInverseLerp();
  // Both curves are read at the same `t`, so together they trace the arrow's path.
  m_Arrow->SetAnchoredPosition(Vec2(m_CurveX.Evaluate(t), m_CurveY.Evaluate(t)));
}

}  // namespace qz
