#include "game/home/dock/docker_button.h"

#include "engine/render/texture/sprite.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/layout_item.h"
#include "game/home/dock/docker_tab.h"

namespace qz {

ENGINE_DESCRIBE(DockerButton) {
  FIELD(onClickEvent);
  FIELD(onDeselectEvent);
  FIELD(buttonType);
  FIELD(eventCode);
  FIELD(selectedColor);
  FIELD(buttonIcon);
  FIELD(outlineImg);
  FIELD(displayText);
  FIELD(layoutElement);
  FIELD(insideImage);
  FIELD(normalSprite);
  FIELD(selectedSprite);
}

namespace {
constexpr float kTime = 0.25f;  // Seconds of every change of look.

}  // namespace

void DockerButton::TweenMinWidth(float width) {
  if (!layoutElement) return;
  const Ref<LayoutItem> item = layoutElement;
  tween::Value(item, minWidth_, width, kTime, [this, item](float w) {
    minWidth_ = w;
    if (item) item->SetMin(kHorizontal, w);
  });
}

void DockerButton::OnCreate() {
  if (buttonIcon) firstIconColor = buttonIcon->color();
  if (outlineImg) firstOutlineColor = outlineImg->color();
}

Ref<DockerTab> DockerButton::GetDockerTab() {
  if (!dockerTab) {
    for (const Ref<DockerTab>& tab : FindAllInScenes<DockerTab>(Inactive::Include)) {
      if (tab->GetButtonType() == buttonType) {
        dockerTab = tab;
        break;
      }
    }
  }
  return dockerTab;
}

Ref<Button> DockerButton::GetButton() {
  if (!button) button = Get<Button>();
  return button;
}

void DockerButton::Select(bool isForceSelect) {
  if (displayText) {
    displayText->object()->SetActive(true);
    displayText->object()->SetLocalScale(Vec3(0.5f));
    displayText->SetColor(Color(0, 0, 0, 0));
    tween::Scale(displayText->object(), 1.f, kTime);
    tween::Tint(displayText, selectedColor, kTime);
  }
  if (buttonIcon && selectedSprite) buttonIcon->SetSprite(selectedSprite);
  if (outlineImg) tween::Tint(outlineImg, selectedColor, kTime);
  if (insideImage) tween::Scale(insideImage->object(), 0.96f, kTime);
  if (buttonIcon) tween::Scale(buttonIcon->object(), 1.3f, kTime);
  TweenMinWidth(120.f);
  onClickEvent.Raise();
}

void DockerButton::Deselect() {
  if (displayText) {
    displayText->object()->SetActive(false);
    tween::Tint(displayText, firstIconColor, kTime);
  }
  if (buttonIcon && normalSprite) buttonIcon->SetSprite(normalSprite);
  if (outlineImg) tween::Tint(outlineImg, firstOutlineColor, kTime);
  TweenMinWidth(0.f);
  if (buttonIcon) tween::Scale(buttonIcon->object(), 1.f, kTime);
  if (insideImage) tween::Scale(insideImage->object(), 1.f, kTime);
  onDeselectEvent.Raise();
}

}  // namespace qz
