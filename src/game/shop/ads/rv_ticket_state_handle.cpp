#include "game/shop/ads/rv_ticket_state_handle.h"

#include "engine/render/texture/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/ui_rect.h"
#include "game/economy/currency_manager.h"
#include "game/shop/ads/rv_button_behavior.h"

namespace qz {

ENGINE_DESCRIBE(RVTicketStateHandle) {
  REQUIRED(icon);
  FIELD(videoSprite);
  FIELD(ticketSprite);
  FIELD(ticketOffset);
  ACTION(UpdateView);
}

void RVTicketStateHandle::OnStart() {
  originalAnchoredPos = UiRect::Of(icon->object())->anchoredPosition();
  UpdateView();
}

void RVTicketStateHandle::UpdateView() {
  // The balance is read again only after a stored value has changed: a battle shows many of these every frame.
  const auto manager = CurrencyManager::Instance();
  if (const uint64_t revision = Preferences::Revision(); !manager || revision != checkedAt_ || manager != checkedBy_) {
    hasTicket_ =
        manager && manager->IsAffordable(CurrencyType::RVTicket, RVButtonBehaviorConfigs::RV_TICKET_CONVERSION_RATE);
    checkedAt_ = revision;
    checkedBy_ = manager;
  }
  const bool ticket = hasTicket_;
  const Ref<Sprite> wanted = ticket ? ticketSprite : videoSprite;
  if (wanted && icon->sprite() != wanted) icon->SetSprite(wanted);
  // Placed again only when it moves. Its anchored position changes only with its object's own position, which
  // bumps the object's version; the rectangle is not read again until then: a video button's icon is looked at every
  // frame, and most of them wait in faded-out popups.
  const Vec2 wantedPosition = ticket ? originalAnchoredPos + ticketOffset : originalAnchoredPos;
  const SceneObject& own = *icon->object();
  if (placed_ && placedVersion_ == own.LocalVersion() && placedAt_ == wantedPosition) return;
  const Ref<UiRect> rect = UiRect::Of(icon->object());
  if (rect->anchoredPosition() != wantedPosition) rect->SetAnchoredPosition(wantedPosition);
  placedAt_ = wantedPosition;
  placedVersion_ = own.LocalVersion();
  placed_ = true;
}

}  // namespace qz
