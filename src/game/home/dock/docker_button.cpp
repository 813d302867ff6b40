/*
 * Gives dock entries their selected and deselected looks and finds the tab and button that belong
 * to them. Select and Deselect start short tweens, swap sprites and raise their event last, so
 * listeners run after the new look has been set in motion. CustomizeDockerButton replaces both
 * methods without calling the base versions, but shares TweenMinSize and the lookups. Parts of the
 * look that content leaves unset are skipped.
 */
#include "game/home/dock/docker_button.h"

#include "engine/render/texture/sprite.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout_item.h"
#include "engine/ui/ui_rect.h"
#include "game/framework/motion/vorovi.h"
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

void DockerButton::TweenMinSize(Vec2 size) {
  if (!layoutElement) return;
  const Ref<LayoutItem> item = layoutElement;
  // Each step is stored in minSize_, so a change begun midway starts from the size reached. An
  // entry deselected at width 60 on its way to 120 shrinks from 60. The item is tested again at
  // each step because it may be gone before the tween ends.
  tween::Value(item, minSize_, size, kTime, [this, item](Vec2 s) {
    minSize_ = s;
    if (!item) return;
    item->SetMin(kHorizontal, s.x);
    item->SetMin(kVertical, s.y);
  });
}

void DockerButton::OnCreate() {
  // The colours are read before a Select can tint anything, since Deselect returns to them.
  if (buttonIcon) firstIconColor = buttonIcon->color();
  if (outlineImg) firstOutlineColor = outlineImg->color();
  // The first change of size starts from the size that content gave.
  if (layoutElement) {
    minSize_ = {std::max(layoutElement->Measure(kHorizontal).min, 0.f),
                std::max(layoutElement->Measure(kVertical).min, 0.f)};
  }
}

Ref<DockerTab> DockerButton::GetDockerTab() {
  if (!dockerTab) {
    // Inactive objects are searched too, so a tab that is switched off is still found. The first
    // match is kept; when there is none, the result is null and the next call searches again.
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
    // The label starts at half size and fully transparent on each select, so it grows and fades in
    // again rather than continuing from its last look.
    displayText->object()->SetLocalScale(Vec3(0.5f));
    displayText->SetColor(Color(0, 0, 0, 0));
    tween::Scale(displayText->object(), 1.f, kTime);
    tween::Tint(displayText, selectedColor, kTime);
  }
  if (buttonIcon && selectedSprite) buttonIcon->SetSprite(selectedSprite);
  if (outlineImg) tween::Tint(outlineImg, selectedColor, kTime);
  if (insideImage) tween::Scale(insideImage->object(), 0.96f, kTime);
  if (buttonIcon) tween::Scale(buttonIcon->object(), 1.3f, kTime);
  TweenMinSize({120.f, 0.f});
  onClickEvent.Raise();
}

void DockerButton::Deselect() {
  if (displayText) {
    displayText->object()->SetActive(false);
    tween::Tint(displayText, firstIconColor, kTime);
  }
  if (buttonIcon && normalSprite) buttonIcon->SetSprite(normalSprite);
  if (outlineImg) tween::Tint(outlineImg, firstOutlineColor, kTime);
  TweenMinSize({0.f, 0.f});
  if (buttonIcon) tween::Scale(buttonIcon->object(), 1.f, kTime);
  if (insideImage) tween::Scale(insideImage->object(), 1.f, kTime);
  onDeselectEvent.Raise();
}

ENGINE_DESCRIBE(CustomizeDockerButton) {
  FIELD(selectedSize);
  FIELD(unSelectedSize);
  FIELD(buttonIconScale);
  FIELD(buttonIconY);
  FIELD(rectTransform);
  FIELD(selectSprite);
  FIELD(mainImage);
  FIELD(firstColor);
  FIELD(selectedInsideColor);
  FIELD(unselectedInsideColor);
  FIELD(vORoviSequence);
}

void CustomizeDockerButton::Select(bool isForceSelect) {
  if (displayText) displayText->object()->SetActive(true);
  TweenMinSize(selectedSize);
  // Only the height changes here: with the default sizes it becomes 230 and the width stays.
  // Deselect uses unSelectedSize.y for both sides, which gives the 220 by 220 square.
  if (rectTransform) rectTransform->SetSizeDelta({rectTransform->sizeDelta().x, selectedSize.y});
  if (mainImage) mainImage->SetColor(selectedColor);
  if (buttonIcon && selectedSprite) buttonIcon->SetSprite(selectedSprite);
  if (insideImage) {
    tween::Tint(insideImage, selectedInsideColor, kTime);
    // Deselect takes this sprite away, so each select has to put it back. The inner heights of 230
    // and 220 are fixed here and do not follow selectedSize or unSelectedSize.
    insideImage->SetSprite(selectSprite);
    insideImage->SetMode(ImageMode::Stretch);
    if (const auto rect = insideImage->object()->Get<UiRect>()) rect->SetSizeDelta({0.f, 230.f});
  }
  onClickEvent.Raise();
  if (vORoviSequence) vORoviSequence->Play({});
}

void CustomizeDockerButton::Deselect() {
  if (displayText) displayText->object()->SetActive(false);
  TweenMinSize(unSelectedSize);
  if (rectTransform) rectTransform->SetSizeDelta({unSelectedSize.y, unSelectedSize.y});
  if (mainImage) mainImage->SetColor(firstColor);
  if (buttonIcon && normalSprite) buttonIcon->SetSprite(normalSprite);
  if (insideImage) {
    tween::Tint(insideImage, unselectedInsideColor, kTime);
    insideImage->SetSprite(nullptr);
    if (const auto rect = insideImage->object()->Get<UiRect>()) rect->SetSizeDelta({0.f, 220.f});
  }
  onDeselectEvent.Raise();
  if (vORoviSequence) vORoviSequence->InversePlay({});
}

void CustomizeDockerButton::SetOverrideIcon(Ref<Sprite> sprite) {
  // Both sprites are replaced so that a later Select or Deselect keeps the icon. With null, those
  // two leave the icon's sprite untouched.
  normalSprite = sprite;
  selectedSprite = sprite;
  if (buttonIcon) buttonIcon->SetSprite(sprite);
}

}  // namespace qz
