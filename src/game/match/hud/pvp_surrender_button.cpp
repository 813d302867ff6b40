#include "game/match/hud/pvp_surrender_button.h"

#include "engine/ui/controls/button.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/framework/localization_helper.h"
#include "game/framework/messages/message_manager.h"
#include "game/framework/scenes/object_find_cache.h"
#include "game/match/level/qz_level_controller.h"
#include "game/match/match_events.h"
#include "game/match/record/pvp_match.h"
#include "game/match/record/qz_pvp_match_manager.h"
#include "game/progression/identity/player_info.h"

namespace qz {

ENGINE_DESCRIBE(PvPSurrenderButton) {
  FIELD(m_Button);
  ACTION(OnSurrenderButtonClicked);
}

void PvPSurrenderButton::OnCreate() {
  if (!m_Button) m_Button = object()->Get<Button>();
  if (m_Button) m_Button->onClick.Add(this, &PvPSurrenderButton::OnSurrenderButtonClicked);
}

void PvPSurrenderButton::OnSurrenderButtonClicked() {
  MessageManager::SetTitle(LocalizationHelper::TranslateTerm("PvP_SurrenderPopup_Title"));
  MessageManager::SetMessage(LocalizationHelper::TranslateTerm("PvP_SurrenderPopup_Message"));
  MessageManager::SetPositiveText(LocalizationHelper::TranslateTerm("PvP_SurrenderPopup_KeepPlaying"));
  MessageManager::SetNegativeText(LocalizationHelper::TranslateTerm("PvP_SurrenderPopup_Leave"));
  MessageManager::Show(true, true, true);
  // The box forgets its listeners once it has hidden, so each showing answers once.
  MessageManager::OnButtonClicked().Remove(this, &PvPSurrenderButton::HandleAnswer);
  MessageManager::OnButtonClicked().Add(this, &PvPSurrenderButton::HandleAnswer);
}

void PvPSurrenderButton::HandleAnswer(const ClickedEventData& data) {
  MessageManager::OnButtonClicked().Remove(this, &PvPSurrenderButton::HandleAnswer);
  if (data.isPositive) return;  // Keep playing.
  const Ref<QZLevelController> level = ObjectFindCache<QZLevelController>::Get();
  // Before the fight has begun there is nothing to leave: telling the match of a leave then would make a certain
  // defeat of a match that plays on.
  if (!level || !level->IsLevelStarted()) return;
  if (const Ref<QZPvPMatchManager> manager = ObjectFindCache<QZPvPMatchManager>::Get()) {
    const std::shared_ptr<PvPMatch> match = manager->GetCurrentMatchOfPlayer();
    GameEventHandler::Invoke(QZPvPEventCode::OnLeaveInMiddleOfMatch, match, match ? match->GetOpponentInfo() : nullptr);
  }
  level->Surrender();
}

}  // namespace qz
