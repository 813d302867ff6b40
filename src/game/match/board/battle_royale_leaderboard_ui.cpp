/*
 * Runs the battle ranking board from the final round until the player continues. The first battle
 * match to complete its final round is stored, and from then on deaths and the end of the level
 * clock call InitData, which fills the rows not yet taken. A filled row is not filled again, so it
 * keeps the figures of its first fill.
 */
#include "game/match/board/battle_royale_leaderboard_ui.h"

#include "engine/ui/controls/button.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/framework/scenes/object_find_cache.h"
#include "game/framework/visibility/ui_visibility_controller.h"
#include "game/match/board/battle_royale_leaderboard_row.h"
#include "game/match/level/qz_level_controller.h"
#include "game/match/match_events.h"
#include "game/match/record/qz_pvp_match.h"
#include "game/progression/identity/player_info.h"

namespace qz {

ENGINE_DESCRIBE(BattleRoyaleLeaderboardUI) {
  REQUIRED(m_ContinueButton);
  REQUIRED(m_LocalPlayerRow);
  FIELD(m_PlayerRows);
}

void BattleRoyaleLeaderboardUI::OnCreate() {
  ObjectFindCache<BattleRoyaleLeaderboardUI>::Add(this);
  m_ContinueButton->onClick.Add(this, &BattleRoyaleLeaderboardUI::OnContinueClicked);
  m_VisibilityController = GetInChildren<IUIVisibilityController>(Inactive::Include);
  // Rows start hidden and appear one by one as InitData fills them.
  m_LocalPlayerRow->Hide();
  for (const Ref<BattleRoyaleLeaderboardRow>& row : m_PlayerRows)
    if (row) row->Hide();
}

void BattleRoyaleLeaderboardUI::OnStart() {
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnAnyPlayerDied, this, &BattleRoyaleLeaderboardUI::OnAnyPlayerDied);
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnFinalRoundCompleted, this,
                                   &BattleRoyaleLeaderboardUI::OnFinalRoundCompleted);
}

void BattleRoyaleLeaderboardUI::OnDestroy() {
  ObjectFindCache<BattleRoyaleLeaderboardUI>::Remove(this);
  GameEventHandler::RemoveActionEvent(QZPvPEventCode::OnAnyPlayerDied, this,
                                      &BattleRoyaleLeaderboardUI::OnAnyPlayerDied);
  GameEventHandler::RemoveActionEvent(QZPvPEventCode::OnFinalRoundCompleted, this,
                                      &BattleRoyaleLeaderboardUI::OnFinalRoundCompleted);
}

void BattleRoyaleLeaderboardUI::OnFinalRoundCompleted(const EventParams& parameters) {
  const std::shared_ptr<QZPvPMatch> match = QZPvPMatch::In(parameters);
  // Once a match is stored, later final rounds are ignored.
  if (!match || match->mode() != Mode::Battle || m_MatchOfPlayer) return;
  // Stored before the level lookup, so deaths can still fill rows when no level controller is
  // found.
  m_MatchOfPlayer = match;
  const Ref<QZLevelController> level = ObjectFindCache<QZLevelController>::Get();
  if (!level) return;
  // The final round of a battle comes after the clock ran out when that is how the level ended, so the clock's
  // end will not be heard again: the board fills at once then.
  const auto data = match->qzEndgameData();
  if (data && data->isTimesUp())
    InitData();
  else
    level->OnTimeUp.Add(this, &BattleRoyaleLeaderboardUI::InitData);
}

void BattleRoyaleLeaderboardUI::OnAnyPlayerDied() {
  if (m_MatchOfPlayer) InitData();
}

void BattleRoyaleLeaderboardUI::InitData() {
  if (!m_MatchOfPlayer) return;
  const auto& order = m_MatchOfPlayer->survivingContestantOrders();
  // The order is read from its back and the rows are filled from the bottom. With four rows and
  // the order A, B, local, C, row 3 gets C, row 2 gets B and row 1 gets A.
  int cursor = static_cast<int>(m_PlayerRows.size()) - 1;
  for (auto entry = order.rbegin(); entry != order.rend(); ++entry) {
    const std::shared_ptr<PlayerInfo>& player = *entry;
    if (player && player->isLocal()) {
      if (!m_LocalPlayerRow->playerInfo()) {
        m_LocalPlayerRow->Init(m_MatchOfPlayer, player);
        m_LocalPlayerRow->Show();
        // Sibling indices start at 0, so rank 3 goes to index 2.
        m_LocalPlayerRow->object()->SetSiblingIndex(m_MatchOfPlayer->rankOfMine() - 1);
      }
      // The local player uses up none of the shared rows, so the cursor stays where it is.
      continue;
    }
    if (cursor >= 0) {
      const Ref<BattleRoyaleLeaderboardRow>& row = m_PlayerRows[cursor];
      if (row && !row->playerInfo()) {
        row->Init(m_MatchOfPlayer, player);
        row->Show();
      }
    }
    // The cursor also moves past rows filled earlier. Slots therefore line up between calls as
    // long as new entries join at the front of the order.
    --cursor;
  }
}

void BattleRoyaleLeaderboardUI::Show(std::function<void()> callback, float delayTime) {
  Start(ShowAfter(std::move(callback), delayTime));
}

Routine BattleRoyaleLeaderboardUI::ShowAfter(std::function<void()> callback, float delayTime) {
  if (delayTime > 0.f) co_await Seconds(delayTime);
  // Without a controller nothing is shown and the callback is not called.
  if (!m_VisibilityController) co_return;
  m_VisibilityController->GetOnEndShowEvent().Subscribe(this, [callback] {
    if (callback) callback();
  });
  m_VisibilityController->Show();
}

void BattleRoyaleLeaderboardUI::Hide() {
  if (m_VisibilityController) m_VisibilityController->Hide();
}

void BattleRoyaleLeaderboardUI::OnContinueClicked() {
  // Disabled first, so a second tap cannot raise onContinue again.
  m_ContinueButton->SetInteractable(false);
  Hide();
  onContinue.Raise();
}

}  // namespace qz
