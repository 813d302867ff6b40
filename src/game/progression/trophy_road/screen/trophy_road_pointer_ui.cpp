#include "game/progression/trophy_road/screen/trophy_road_pointer_ui.h"

#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/ui_rect.h"
#include "game/foundation/helpers/ui/tween_helpers.h"
#include "game/progression/trophy_road/screen/trophy_road_arena_banner_ui.h"
#include "game/progression/trophy_road/screen/trophy_road_arena_section_ui.h"
#include "game/progression/trophy_road/trophy_road_so.h"

namespace qz {

namespace {

/// Canvas units kept between the medal count and a marker or banner, where there is room for them.
constexpr float kAmountClearance = 16.f;

}  // namespace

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
  if (background) {
    defaultBackgroundSize = background->sizeDelta();
    abovePivot = background->pivot();
    aboveAnchor = background->anchorMin();
    abovePosition = background->anchoredPosition();
  }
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
  if (isShowing) KeepAmountClear();
}

void TrophyRoadPointerUI::KeepAmountClear() {
  const Ref<SceneObject> road = object()->Parent();
  if (!background || !road) return;
  const auto place = [&](bool above) {
    const auto flip = [above](Vec2 v, float mirrored) { return above ? v : Vec2(v.x, mirrored); };
    background->SetPivot(flip(abovePivot, 1.f - abovePivot.y));
    background->SetAnchors(flip(aboveAnchor, 1.f - aboveAnchor.y), flip(aboveAnchor, 1.f - aboveAnchor.y));
    background->SetAnchoredPosition(flip(abovePosition, -abovePosition.y));
  };
  // How far the count stands from what it must not cover, the shown markers and the banners of the sections around
  // it, above or below; negative where it covers one.
  const auto clearance = [&] {
    const Rect own = background->BoundsIn(*road);
    float least = std::numeric_limits<float>::max();
    const auto keepOff = [&](const Rect& other) {
      if (own.x > other.x + other.width || own.x + own.width < other.x) return;
      least = std::min(least, std::max(other.y - (own.y + own.height), own.y - (other.y + other.height)));
    };
    for (const Ref<SceneObject>& child : road->Children()) {
      const Ref<TrophyRoadArenaSectionUI> section = child->Get<TrophyRoadArenaSectionUI>();
      if (!section) continue;
      const Rect span = UiRect::Of(section->object())->BoundsIn(*road);
      if (own.y > span.y + span.height + own.height || own.y + own.height < span.y - own.height) continue;
      for (const auto& marker : section->Milestones()) {
        const Ref<Image> pill = marker.rectTransform->object()->Get<Image>();
        if (pill && pill->IsEnabled()) keepOff(marker.rectTransform->BoundsIn(*road));
      }
      if (const Ref<TrophyRoadArenaBannerUI> banner = section->BannerUI())
        keepOff(UiRect::Of(banner->object())->BoundsIn(*road));
    }
    return least;
  };
  place(true);
  const float above = clearance();
  if (above >= kAmountClearance) return;
  place(false);
  if (clearance() < above) place(true);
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
