#include "game/framework/messages/notice_fade_text.h"

#include "engine/tween/tween.h"
#include "engine/ui/ui_rect.h"

namespace qz {

ENGINE_DESCRIBE(NoticeFadeText) {
  REQUIRED(text);
  REQUIRED(group);
  FIELD(rise);
  FIELD(duration);
}

void NoticeFadeText::SetText(std::string message) { text->SetText(std::move(message)); }

void NoticeFadeText::OnStart() {
  const Ref<UiRect> rect = Get<UiRect>();
  tween::MoveAnchoredY(rect, rect->anchoredPosition().y + rise, duration).Ease(Ease::OutQuad);
  tween::Fade(group, 0.f, duration).Ease(Ease::InQuad).OnComplete(this, [this] { Destroy(object()); });
}

}  // namespace qz
