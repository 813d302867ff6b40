/*
 * Fills one card view from a group of equal cards. Setup stores the group and sets colours,
 * picture, texts and the bar at the count from before the grant; UpdateView then animates the bar
 * from the stored group, so Setup has to come first.
 */
#include "game/packs/opening/gacha_card_ui.h"

#include "engine/render/texture/sprite.h"
#include "engine/text/locale/localization.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/image.h"
#include "game/economy/currency_manager.h"
#include "game/items/requirements.h"

namespace qz {

ENGINE_DESCRIBE(AbstractCardController) {}

ENGINE_DESCRIBE(GachaCardUI) {
  REQUIRED(face);
  REQUIRED(picture);
  REQUIRED(nameText);
  REQUIRED(countText);
  FIELD(rarityText);
  FIELD(rarityBadge);
  FIELD(newBadge);
  FIELD(progress);
  FIELD(progressFill);
  FIELD(progressText);
  FIELD(upgradeArrow);
  FIELD(rarityColors);
  FIELD(currencyColor);
  FIELD(upgradableColor);
  FIELD(progressColor);
  FIELD(currencyIcons);
}

Color GachaCardUI::RarityColor(RarityType rarity) const {
  // A rarity without a colour of its own takes that of the nearest lower one that has one, which
  // relies on the enum values rising with rarity.
  for (int value = static_cast<int>(rarity); value >= 0; --value) {
    if (const Color* color = rarityColors.Find(static_cast<RarityType>(value))) return *color;
  }
  return currencyColor;
}

int GachaCardUI::RequiredCards() const {
  const Ref<ItemSO> item = group_.card ? group_.card->TargetItem() : nullptr;
  // Zero stands for no price at all, and ShowProgress then shows a bare count and a full bar.
  if (!item || item->IsMaxUpgradeLevel()) return 0;
  const auto requirement = item->TryGetCurrentUpgradeRequirement<Requirement_GachaCard>();
  return requirement ? requirement->requiredNumOfCards : 0;
}

void GachaCardUI::Setup(const DuplicateGachaCardsGroup& cardInfo, bool isInSummary) {
  group_ = cardInfo;
  const Ref<GachaCard> card = cardInfo.card;
  if (!card) return;
  const auto currency = card.As<GachaCard_Currency>();
  face->SetColor(currency ? currencyColor : RarityColor(card->Rarity()));

  Ref<Sprite> art = card->Picture();
  if (currency) {
    if (const Ref<Sprite>* icon = currencyIcons.Find(currency->currencyType)) art = *icon;
  }
  picture->SetSprite(art);

  // The amount is rounded before it is multiplied: 12.4 coins in a group of 3 show as x36, not
  // x37.
  const int total = currency ? static_cast<int>(Round(currency->amount)) * cardInfo.count : cardInfo.count;
  nameText->SetText(currency
                        ? Localization::Translate(fmt::format("Packs_Currency_{}", EnumName(currency->currencyType)))
                        : card->Title());
  countText->SetText(fmt::format("x{}", total));
  if (rarityBadge) rarityBadge->SetActive(!currency && !isInSummary);
  if (rarityText) {
    rarityText->SetText(Localization::Translate(fmt::format("Packs_Rarity_{}", EnumName(card->Rarity()))));
  }
  if (newBadge) newBadge->SetActive(cardInfo.groupType == DrawCardGroupType::NewAvailable);
  // The summary and cards other than parts have no bar, and UpdateView relies on it being switched
  // off for them.
  const bool hasProgress = !isInSummary && card->TargetItem() && card.As<GachaCard_Part>();
  if (progress) progress->SetActive(hasProgress);
  if (hasProgress) ShowProgress(static_cast<float>(cardInfo.cardsBefore));
}

void GachaCardUI::ShowProgress(float cards) {
  const int required = RequiredCards();
  // The text and the arrow go by the rounded count while the bar fills smoothly. With 10 required,
  // 4.6 cards read 5/10 and fill 0.46.
  const int shown = static_cast<int>(Round(cards));
  if (progressText)
    progressText->SetText(required > 0 ? fmt::format("{}/{}", shown, required) : fmt::format("{}", shown));
  const float share = required > 0 ? std::min(cards / static_cast<float>(required), 1.f) : 1.f;
  if (progressFill) {
    progressFill->SetFillAmount(share);
    progressFill->SetColor(share >= 1.f ? upgradableColor : progressColor);
  }
  if (upgradeArrow) upgradeArrow->SetActive(required > 0 && shown >= required);
}

void GachaCardUI::UpdateView(float duration) {
  if (!progress || !progress->IsActiveSelf()) return;
  const float from = static_cast<float>(group_.cardsBefore);
  // With 3 cards before and 2 in the group, the bar runs from 3 to 5.
  const float to = from + static_cast<float>(group_.count);
  tween::Value(this, from, to, duration, [this](float cards) { ShowProgress(cards); }).Ease(Ease::OutCubic);
}

}  // namespace qz
