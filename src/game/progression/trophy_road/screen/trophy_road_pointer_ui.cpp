#include "game/progression/trophy_road/screen/trophy_road_pointer_ui.h"

#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_rect.h"
#include "game/foundation/helpers/ui/tween_helpers.h"
#include "game/progression/trophy_road/trophy_road_so.h"

namespace qz {

ENGINE_DESCRIBE(TrophyRoadPointerUI) {
  REQUIRED(trophyRoadSO);
  REQUIRED(medalsAmountText);
  FIELD(avatarMedalsAmountText);
  FIELD(background);
  FIELD(backgroundWrappingTextPadding);
  FIELD(showingTextTime);
}

ENGINE_DESCRIBE(ScreenClampedUI) {
  FIELD(clampTop);
  FIELD(clampBottom);
  FIELD(clampLeft);
  FIELD(clampRight);
}

void TrophyRoadPointerUI::OnCreate() {
  if (background) defaultBackgroundSize = background->sizeDelta();
  object()->SetLocalScale(Vec3(0));
  medalsAmountText->SetAlpha(0);
}

void TrophyRoadPointerUI::OnStart() {
  const std::string medals = fmt::format("{}", trophyRoadSO->CurrentMedals());
  medalsAmountText->SetText(medals);
  if (avatarMedalsAmountText) avatarMedalsAmountText->SetText(medals);
}

void TrophyRoadPointerUI::OnFrame() {
  if (showTimer <= 0) return;
  showTimer -= Time::Delta();
  if (showTimer <= 0) HideMedalsAmount();
}

void TrophyRoadPointerUI::OnLateFrame() {
  if (anchor) object()->SetPosition(anchor->Position());
}

void TrophyRoadPointerUI::Show(bool withAmount) {
  OnStart();  // The medals may have changed since the last showing.
  ScaleUp(object(), 0.5f, [this, withAmount] {
    if (withAmount) ShowMedalsAmount();
  });
}

void TrophyRoadPointerUI::Hide() { ScaleDown(object(), 0.5f); }

void TrophyRoadPointerUI::ShowMedalsAmount() {
  SetMedalsAmountVisible(true);
  showTimer = showingTextTime;
}

void TrophyRoadPointerUI::HideMedalsAmount() { SetMedalsAmountVisible(false); }

void TrophyRoadPointerUI::SetMedalsAmountVisible(bool visible) {
  if (visible == isShowing) return;
  if (visible && background) {
    const Ref<UiRect> text = medalsAmountText->rect();
    extendedBackgroundSize = {
        backgroundWrappingTextPadding + text->anchoredPosition().x + medalsAmountText->PreferredSize().x,
        defaultBackgroundSize.y};
  }
  const Ref<Text> text = medalsAmountText;
  const Ref<UiRect> back = background;
  const Vec2 from = defaultBackgroundSize, to = extendedBackgroundSize;
  text->SetAlpha(visible ? 0.f : 1.f);
  tween::To(
      text->object(), [text] { return text->alpha(); },
      [text, back, from, to](float alpha) {
        text->SetAlpha(alpha);
        if (back) back->SetSizeDelta(Lerp(from, to, Clamp(alpha, 0.f, 1.f)));
      },
      visible ? 1.f : 0.f, 0.5f);
  isShowing = visible;
}

void ScreenClampedUI::OnCreate() { localPos = object()->LocalPosition(); }

void ScreenClampedUI::OnLateFrame() {
  object()->SetLocalPosition(localPos);
  Vec3 position = object()->Position();
  const Vec2 screen = Screen::Size();
  if (clampLeft) position.x = std::max(position.x, 0.f);
  if (clampRight) position.x = std::min(position.x, screen.x);
  if (clampBottom) position.y = std::max(position.y, 0.f);
  if (clampTop) position.y = std::min(position.y, screen.y);
  object()->SetPosition(position);
}

}  // namespace qz
