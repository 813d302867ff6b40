/*
 * Counts the local player's kills during a match and credits them to the piggy bank afterwards.
 * Match events raise the count; CalcPerKill starts Credit, which waits its turn, pays out the
 * total and clears it.
 */
#include "game/shop/piggy/piggy_bank_manager.h"

#include "game/foundation/events/game_event_handler.h"
#include "game/home/mode_variable.h"
#include "game/match/gameover/qz_pvp_game_over_pack_info_ui.h"
#include "game/match/match_events.h"
#include "game/progression/win_streak/win_streak_popup_ui.h"
#include "game/robot/local_player.h"
#include "game/robot/qz_robot.h"
#include "game/shop/piggy/piggy_bank_manager_so.h"
#include "game/shop/shop_events.h"

namespace qz {

ENGINE_DESCRIBE(PiggyBankManager) {
  REQUIRED(m_PiggyBankManagerSO);
  REQUIRED(m_CurrentMode);
}

void PiggyBankManager::OnCreateInstance() {
  GameEventHandler::AddActionEvent(KillingSystemEvent::OnKillDeathInfosUpdated, this,
                                   &PiggyBankManager::OnKillDeathInfosUpdated);
}

void PiggyBankManager::OnDestroy() {
  GameEventHandler::RemoveActionEvent(KillingSystemEvent::OnKillDeathInfosUpdated, this);
}

void PiggyBankManager::OnKillDeathInfosUpdated(const EventParams& parameters) {
  const auto killer = parameters.Find<QZRobot>(1);
  // The killer is the second parameter; the first and third only have to be present.
  if (parameters.Has(0) && killer && parameters.Has(2) && IsLocalPlayer(*killer)) ++m_KilledCount;
}

void PiggyBankManager::CalcPerKill(const EventParams& parameters) {
  if (!m_PiggyBankManagerSO->IsDisplayed()) return;  // The kills stay counted for later.
  if (parameters.Has(0)) ++m_KilledCount;
  Start(Credit());
}

Routine PiggyBankManager::Credit() {
  co_await Seconds(1.f);
  // Boss mode skips both waits. Elsewhere the pack info must exist first, or the next check would
  // pass before it appeared.
  if (m_CurrentMode->value() != Mode::Boss) {
    co_await Until([] { return bool(FindInScenes<QZPvPGameOverPackInfoUI>()); });
    co_await Until([] {
      const auto streak = WinStreakPopupUI::Instance();
      const auto packInfo = FindInScenes<QZPvPGameOverPackInfoUI>();
      return !(streak && streak->IsWaitingShow()) && !(packInfo && packInfo->IsPopup());
    });
  }
  // Listeners are told before the gems are added, so they still read the old balance.
  GameEventHandler::Invoke(PiggyAction::CalcPerKill, m_KilledCount);
  m_PiggyBankManagerSO->PerKill(m_KilledCount);
  // Cleared after payment: kills counted during the waits are included, and an overlapping Credit
  // finds zero, which PerKill ignores.
  m_KilledCount = 0;
}

}  // namespace qz
