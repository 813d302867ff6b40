/*
 * Shows a battle's alive and dead counts, starting from the number of contestants and adding one
 * death per event. Start decides whether it takes part: outside a battle it deactivates its object
 * and returns before subscribing.
 */
#include "game/match/hud/scores/qz_pvp_alive_dead_state_ui.h"

#include "engine/text/text.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/framework/scenes/object_find_cache.h"
#include "game/match/match_events.h"
#include "game/match/record/qz_pvp_match.h"
#include "game/match/record/qz_pvp_match_manager.h"

namespace qz {

ENGINE_DESCRIBE(QZPvPAliveDeadStateUI) {
  REQUIRED(aliveTxt);
  REQUIRED(deadTxt);
}

void QZPvPAliveDeadStateUI::OnStart() {
  const Ref<QZPvPMatchManager> manager = ObjectFindCache<QZPvPMatchManager>::Get();
  // The cast gives null for any other kind of match, so that case, no manager and no match all end
  // in the hidden branch.
  const auto match = manager ? std::dynamic_pointer_cast<QZPvPMatch>(manager->GetCurrentMatchOfPlayer()) : nullptr;
  if (!match || match->mode() != Mode::Battle) {
    object()->SetActive(false);
    return;
  }
  object()->SetActive(true);
  m_TotalBots = static_cast<int>(match->Contestants().size());
  m_DeadAmount = 0;
  UpdateView();
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnAnyPlayerDied, this, &QZPvPAliveDeadStateUI::OnAnyPlayerDied);
  listening = true;
}

void QZPvPAliveDeadStateUI::OnDestroy() {
  // Start may have returned early, so only a subscription really made is removed.
  if (listening)
    GameEventHandler::RemoveActionEvent(QZPvPEventCode::OnAnyPlayerDied, this, &QZPvPAliveDeadStateUI::OnAnyPlayerDied);
}

void QZPvPAliveDeadStateUI::OnAnyPlayerDied() {
  // Capped so the alive count can't go negative: with 4 contestants, a fifth event still leaves 4
  // dead and 0 alive.
  m_DeadAmount = std::min(m_DeadAmount + 1, m_TotalBots);
  UpdateView();
}

void QZPvPAliveDeadStateUI::UpdateView() {
  aliveTxt->SetText(fmt::format("{}", m_TotalBots - m_DeadAmount));
  deadTxt->SetText(fmt::format("{}", m_DeadAmount));
}

}  // namespace qz
