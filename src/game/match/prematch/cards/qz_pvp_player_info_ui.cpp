/*
 * Shows the picture and name of the chassis in use, refreshed each time a match is prepared. The
 * subscription lasts from `OnCreate` to `OnDestroy`.
 */
#include "game/match/prematch/cards/qz_pvp_player_info_ui.h"

#include "engine/text/text.h"
#include "engine/ui/graphics/image.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/items/item_so.h"
#include "game/items/item_variables.h"
#include "game/items/parts/stats/qz_robot_stats_so.h"
#include "game/match/match_events.h"

namespace qz {

ENGINE_DESCRIBE(QZPvPPlayerInfoUI) {
  REQUIRED(m_RobotStatsOfMine);
  FIELD(m_ThumbnailImage);
  FIELD(m_NameText);
  FIELD(m_FormText);
}

void QZPvPPlayerInfoUI::OnCreate() {
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnMatchPrepared, this, &QZPvPPlayerInfoUI::UpdateView);
}

void QZPvPPlayerInfoUI::OnDestroy() {
  // Names the same event, object and method as `OnCreate` did, so that the handler does not keep
  // calling a destroyed card.
  GameEventHandler::RemoveActionEvent(QZPvPEventCode::OnMatchPrepared, this, &QZPvPPlayerInfoUI::UpdateView);
}

void QZPvPPlayerInfoUI::UpdateView() {
  const Ref<ItemSO> chassis = m_RobotStatsOfMine->chassisInUse ? m_RobotStatsOfMine->chassisInUse->value() : nullptr;
  // Without a chassis the card keeps what it showed before.
  if (!chassis) return;
  if (m_ThumbnailImage) chassis->CreateIconImage(m_ThumbnailImage);
  if (m_NameText) m_NameText->SetText(chassis->GetDisplayName());
}

const std::string& QZPvPPlayerInfoUI::formBlueprintText() {
  // The label is read on the first call and remembered, so later changes to it do not show here.
  // While the remembered text is empty, each call reads again.
  if (m_FormBlueprintText.empty() && m_FormText) m_FormBlueprintText = m_FormText->text();
  return m_FormBlueprintText;
}

}  // namespace qz
