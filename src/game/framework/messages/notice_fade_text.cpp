/*
 * Starts the fade and the rise together when the notice starts; the end of the rise, not of the
 * fade, destroys the object.
 */
#include "game/framework/messages/notice_fade_text.h"

#include "engine/tween/tween.h"
#include "engine/ui/ui_rect.h"
#include "game/framework/visibility/animations/canvas_group_visibility.h"

namespace qz {

ENGINE_DESCRIBE(NoticeFadeText) {
  REQUIRED(canvasGroupVisibility);
  REQUIRED(rectTransform);
  REQUIRED(noticeText);
}

void NoticeFadeText::SetText(std::string message) { noticeText->SetText(std::move(message)); }

void NoticeFadeText::OnStart() {
  canvasGroupVisibility->Hide();
  tween::MoveAnchoredY(rectTransform, rectTransform->anchoredPosition().y + kRise, kLifetime)
      .Ease(Ease::Linear)
      .Unscaled()
      .OnComplete(this, [this] { Destroy(object()); });
}

// The object may go before the second is up, and the tween must not outlive what it moves.
void NoticeFadeText::OnDestroy() { tween::Kill(rectTransform); }

}  // namespace qz
