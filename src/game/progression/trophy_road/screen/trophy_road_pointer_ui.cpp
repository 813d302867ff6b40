#include "game/progression/trophy_road/screen/trophy_road_pointer_ui.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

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

/// Canvas units kept between the pin or its medal count and a marker or banner, where there is room for them.
constexpr float kPinClearance = 16.f;

}  // namespace

ENGINE_DESCRIBE(TrophyRoadPointerUI) {
  REQUIRED(trophyRoadSO);
  REQUIRED(medalsAmountText);
  FIELD(avatarMedalsAmountText);
  FIELD(background);
  FIELD(pin);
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
  KeepPinClear();
}

void TrophyRoadPointerUI::KeepPinClear() {
  const Ref<SceneObject> road = object()->Parent();
  if (!pin || !road) return;
  pin->SetAnchoredPosition({pin->anchoredPosition().x, 0.f});
  // The pin and its count, at their full height whether the count shows or not, so that the pin stands still as the
  // count comes and goes; measured from where the medals stand, in road units.
  const float at = UiRect::Of(object())->BoundsIn(*road).Center().y;
  Rect own = pin->BoundsIn(*road);
  if (background) {
    const Rect tag = background->BoundsIn(*road);
    const float low = std::min(own.y, tag.y), high = std::max(own.Max().y, tag.Max().y);
    own = {own.x, low, own.width, high - low};
  }
  const float below = at - own.y, above = own.Max().y - at;

  // What it keeps off, as spans of road height: the shown markers and the banners of the sections around it.
  std::vector<std::pair<float, float>> taken;
  const auto keepOff = [&](const Rect& other) {
    if (own.x > other.Max().x || own.Max().x < other.x) return;
    taken.emplace_back(other.y, other.Max().y);
  };
  for (const Ref<SceneObject>& child : road->Children()) {
    const Ref<TrophyRoadArenaSectionUI> section = child->Get<TrophyRoadArenaSectionUI>();
    if (!section) continue;
    const Rect span = UiRect::Of(section->object())->BoundsIn(*road);
    if (at > span.Max().y + own.height * 2.f || at < span.y - own.height * 2.f) continue;
    for (const auto& marker : section->Milestones()) {
      const Ref<Image> pill = marker.rectTransform->object()->Get<Image>();
      if (pill && pill->IsEnabled()) keepOff(marker.rectTransform->BoundsIn(*road));
    }
    if (const Ref<TrophyRoadArenaBannerUI> banner = section->BannerUI())
      keepOff(UiRect::Of(banner->object())->BoundsIn(*road));
  }
  if (taken.empty()) return;

  // The gap where the medals stand: from the top of the highest span whose middle they reach to the foot of the
  // lowest whose middle they do not.
  float floor = std::numeric_limits<float>::lowest(), ceiling = std::numeric_limits<float>::max();
  for (const auto& [low, high] : taken) {
    if ((low + high) / 2.f <= at)
      floor = std::max(floor, high);
    else
      ceiling = std::min(ceiling, low);
  }
  // As near the medals as leaves the room wanted on both sides; where the gap is too short for that, in its middle.
  const float lowest = floor + kPinClearance + below, highest = ceiling - kPinClearance - above;
  const float best = lowest <= highest ? std::clamp(at, lowest, highest) : (floor + below + ceiling - above) / 2.f;
  if (best == at) return;
  // Road units are the pin's parent's too, but for the pointer's scale as it pops up.
  const float scale = object()->LocalScale().y;
  if (scale > 0.f) pin->SetAnchoredPosition({pin->anchoredPosition().x, (best - at) / scale});
}

void TrophyRoadPointerUI::Show(bool withAmount) {
  OnStart();  // The medals may have changed since the last showing.
  ScaleUp(object(), 0.5f, [this, withAmount] {
    if (withAmount) ShowMedalsAmount();
  });
}

bool TrophyRoadPointerUI::IsShown() const { return object()->LocalScale().y > 0.f; }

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
