/*
 * Keeps the small widgets around gear cards up to date: a card count that ticks up, a video claim
 * button, a sliding colour button, a stat line and the maker of the info popup. The components do
 * not call one another; each works on the objects its own fields refer to. The count and the
 * sliding button move by tweens, while the stat line's shine is worked out anew from the clock in
 * OnFrame.
 */
#include "game/garage/cards/gear_card_widgets.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/ui_rect.h"
#include "game/foundation/helpers/ui/text_helpers.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/foundation/widgets/looks/greying.h"
#include "game/garage/cards/gear_button.h"
#include "game/garage/tabs/gear_tab_button.h"
#include "game/items/item_so.h"
#include "game/items/parts/qz_part_so.h"
#include "game/items/requirements.h"
#include "game/shop/ads/ads_manager.h"
#include "game/shop/ads/rv_button_behavior.h"

namespace qz {

ENGINE_DESCRIBE(GearCardProgressBar) { FIELD(gearButton); }
ENGINE_DESCRIBE(ClaimRVButton) {
  FIELD_AS(button, "Button");
  FIELD_AS(rvButtonBehavior, "RVButtonBehavior");
  FIELD_AS(claimRVGrayscale, "ClaimRVGrayscale");
}
ENGINE_DESCRIBE(ColorGearButton) {
  FIELD(rectTransform);
  FIELD(upgradeFTUE);
  ACTION(Show);
  ACTION(Hide);
}
ENGINE_DESCRIBE(GearStatUI) {
  FIELD(upgradeTxtColor);
  FIELD(nextStatValueColor);
  FIELD(shinyFrequency);
  FIELD(shinySpeed);
  FIELD(shinyMovingRange);
  FIELD(statValueText);
  FIELD(blueBGImage);
  FIELD(greenBGImage);
  FIELD(gradientShinyImage);
}
ENGINE_DESCRIBE(HandleGearInfoPopup) {
  REQUIRED(gearInfoPopup);
  FIELD(content);
}

void GearCardProgressBar::UpdateView(int currentNumOfCards, int requiredNumOfCards) {
  if (gearButton) gearButton->UpdateLevelUpgradeData(currentNumOfCards, requiredNumOfCards);
}

void GearCardProgressBar::UpdateViewWithAnimation(const Ref<ItemSO>& item, int quantityOfCard,
                                                  std::function<void()> animationCompleted, float duration,
                                                  float delay) {
  if (!item) return;
  const auto cards = item->TryGetCurrentUpgradeRequirement<Requirement_GachaCard>();
  const int required = cards ? cards->requiredNumOfCards : 1;
  const int owned = item->GetNumOfCards();
  // The item's count already includes the gain here, so the start is found by subtracting it: 7
  // owned after winning 3 counts from 4 to 7.
  const int start = owned - quantityOfCard;
  if (gearButton) gearButton->SetPartSO(item.As<QZPartSO>());
  // The old count is put up before the tween is built, so the bar shows it during the delay.
  UpdateView(start, required);
  if (item->IsMaxUpgradeLevel()) {
    if (animationCompleted) animationCompleted();
    return;
  }
  tween::Sequence(object())
      .AppendInterval(delay)
      .Append(
          tween::Value(object(), float(start), float(owned), duration,
                       [this, required](float value) { UpdateView(static_cast<int>(std::lround(value)), required); }))
      .OnComplete(this, [done = std::move(animationCompleted)] {
        if (done) done();
      });
}

// Readiness is read at the moment of the call, so the look holds until the next call. Without an
// ads manager the button counts as not ready.
void ClaimRVButton::UpdateGrayScale() {
  if (!button) button = object()->Get<Button>();
  const auto ads = AdsManager::Instance();
  const bool ready = ads && ads->IsReadyRewarded();
  if (button) button->SetInteractable(ready);
  if (claimRVGrayscale) claimRVGrayscale->SetGrayscale(!ready);
}

void ColorGearButton::Show() {
  // Until the lesson is done the call changes nothing, and the button stays where it is.
  if (!IsDone(upgradeFTUE) || !rectTransform) return;
  tween::MoveAnchoredY(rectTransform, 0.f, 0.5f);
}

void ColorGearButton::Hide() {
  if (rectTransform) tween::MoveAnchoredY(rectTransform, -2000.f, 0.5f);
}

// The number after the sprite is the gain, not the next value: 120 going to 150 puts 30 there.
// Each colour channel is clamped so that it fits two hex digits; 0.85 becomes 217, written D9.
std::string GearStatUI::StatText(float current, float next, Color gainColor) {
  const auto hex = [](float c) { return static_cast<int>(std::lround(std::clamp(c, 0.f, 1.f) * 255.f)); };
  return fmt::format("{}<size=44><voffset=-2><sprite=3></voffset></size><color=#{:02X}{:02X}{:02X}>{}",
                     ToRoundedText(current), hex(gainColor.r), hex(gainColor.g), hex(gainColor.b),
                     ToRoundedText(next - current));
}

void GearStatUI::SetStat(float current, float next) {
  if (statValueText) statValueText->SetText(StatText(current, next, nextStatValueColor));
}

void GearStatUI::SetStat(float current) {
  if (statValueText) statValueText->SetText(ToRoundedText(current));
}

void GearStatUI::SetStat(const std::string& text) {
  if (statValueText) statValueText->SetText(text);
}

void GearStatUI::SetUpgradable(bool isUpgradable) {
  if (greenBGImage) greenBGImage->SetActive(isUpgradable);
  if (blueBGImage) blueBGImage->SetActive(!isUpgradable);
}

// Here shinyFrequency is the length of a cycle, not a rate. With the defaults t runs from 0 to 2
// over 4 units of time: x goes from -100 to 180 while t is below 1, passing 40 at 0.5, and the
// clamp then holds it at 180 until the cycle restarts.
void GearStatUI::OnFrame() {
  if (!gradientShinyImage || !gradientShinyImage->object()->IsActive() || shinyFrequency <= 0) return;
  const float t = std::fmod(Time::Now() * shinySpeed, shinyFrequency);
  const float x = shinyMovingRange.x + (shinyMovingRange.y - shinyMovingRange.x) * std::clamp(t, 0.f, 1.f);
  gradientShinyImage->SetAnchoredPosition({x, gradientShinyImage->anchoredPosition().y});
}

// Without a content parent the popup is made under this component's own object.
void HandleGearInfoPopup::OnStart() { Instantiate(gearInfoPopup, content ? content : object()); }

}  // namespace qz
