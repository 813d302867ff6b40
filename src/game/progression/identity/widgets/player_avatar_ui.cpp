/*
 * Shows the thumbnails of the avatar and frame in use. OnStart subscribes to the item-used events
 * of the managers and then calls the same handlers itself, so the first drawing and later changes
 * both pass through ShowItem. The frame and its manager are optional.
 */
#include "game/progression/identity/widgets/player_avatar_ui.h"

#include "engine/ui/graphics/image.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/items/item_manager_so.h"

namespace qz {

ENGINE_DESCRIBE(PlayerAvatarUI) {
  FIELD(m_AvatarImage);
  FIELD(m_FrameImage);
  REQUIRED(m_AvatarManagerSO);
  FIELD(m_FrameManagerSO);
}

void PlayerAvatarUI::OnStart() {
  // Without an event code there is no subscription, and the picture stays as OnStart drew it.
  if (m_AvatarManagerSO->itemUsedEventCode) {
    GameEventHandler::AddActionEvent(m_AvatarManagerSO->itemUsedEventCode.eventCode(), this,
                                     &PlayerAvatarUI::OnAvatarInUseChanged);
  }
  if (m_FrameManagerSO && m_FrameManagerSO->itemUsedEventCode) {
    GameEventHandler::AddActionEvent(m_FrameManagerSO->itemUsedEventCode.eventCode(), this,
                                     &PlayerAvatarUI::OnFrameInUseChanged);
  }
  // Built in the order of the event, manager first and item second, because ShowItem reads the
  // item by position.
  OnAvatarInUseChanged(EventParams::Of(m_AvatarManagerSO, m_AvatarManagerSO->currentItemInUse()));
  if (m_FrameManagerSO) OnFrameInUseChanged(EventParams::Of(m_FrameManagerSO, m_FrameManagerSO->currentItemInUse()));
}

void PlayerAvatarUI::OnDestroy() {
  // The same conditions as in OnStart, so that what was added there is removed here.
  if (m_AvatarManagerSO->itemUsedEventCode) {
    GameEventHandler::RemoveActionEvent(m_AvatarManagerSO->itemUsedEventCode.eventCode(), this,
                                        &PlayerAvatarUI::OnAvatarInUseChanged);
  }
  if (m_FrameManagerSO && m_FrameManagerSO->itemUsedEventCode) {
    GameEventHandler::RemoveActionEvent(m_FrameManagerSO->itemUsedEventCode.eventCode(), this,
                                        &PlayerAvatarUI::OnFrameInUseChanged);
  }
}

void PlayerAvatarUI::OnAvatarInUseChanged(const EventParams& parameters) { ShowItem(parameters, m_AvatarImage); }

void PlayerAvatarUI::OnFrameInUseChanged(const EventParams& parameters) { ShowItem(parameters, m_FrameImage); }

void PlayerAvatarUI::ShowItem(const EventParams& parameters, const Ref<Image>& image) {
  const Ref<ItemSO> item = parameters.Find<ItemSO>(1);
  // With no item in use the image keeps its earlier sprite.
  if (image && item) image->SetSprite(item->GetThumbnailImage());
}

}  // namespace qz
