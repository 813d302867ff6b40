/*
 * Works out what a gear card's footer draws from card counts, and tops up a part for the upgrade
 * lesson. Of reads the part and hands plain numbers to For, which holds the display rules and
 * touches no game state. TopUpUpgradeLesson stands apart from both and works through a wallet
 * transaction.
 */
#include "game/garage/cards/gear_card_progress.h"

#include <fmt/format.h>
#include <algorithm>

#include "game/economy/currency_manager.h"
#include "game/economy/wallet.h"
#include "game/items/parts/qz_part_so.h"
#include "game/items/requirements.h"

namespace qz {

namespace {

int RequiredCardsOfNextLevel(const QZPartSO& part) {
  const auto cards = part.TryGetCurrentUpgradeRequirement<Requirement_GachaCard>();
  return cards ? cards->requiredNumOfCards : 0;
}

}  // namespace

GearCardProgress GearCardProgress::For(bool maxLevel, int owned, int required, const std::string& prefixTag,
                                       const std::string& suffixTag) {
  GearCardProgress view;
  view.owned = owned;
  view.required = required;
  // Past the early return below, required is above 0, so the division for fill has no zero
  // divisor.
  view.maxLevel = maxLevel || required <= 0;
  if (view.maxLevel) {
    view.fill = 1;
    return view;
  }
  const bool short_ = owned < required;
  view.text =
      short_ ? fmt::format("{}{}{}/{}", prefixTag, owned, suffixTag, required) : fmt::format("{}/{}", owned, required);
  // With 3 owned of 4 the bar is 0.75 full; 6 of 4 gives 1.5 and is held at 1, while the text
  // still reads 6/4.
  view.fill = std::clamp(static_cast<float>(owned) / static_cast<float>(required), 0.0f, 1.0f);
  view.missingCardIcon = short_;
  view.upgradableIcon = !short_;
  return view;
}

GearCardProgress GearCardProgress::Of(const QZPartSO& part, const std::string& prefixTag,
                                      const std::string& suffixTag) {
  const int required = part.IsMaxUpgradeLevel() ? 0 : RequiredCardsOfNextLevel(part);
  if (required <= 0) return For(true, 0, 0, prefixTag, suffixTag);
  return For(false, part.GetNumOfCards(), required, prefixTag, suffixTag);
}

void TopUpUpgradeLesson(QZPartSO& part) {
  if (part.GetCurrentUnsatisfiedUpgradeRequirements().empty()) return;
  // What the lesson's upgrade takes, given at once, and reported as any other coins are.
  Wallet::Transaction lesson(ResourceLocation::Upgrade, part.GetItemID());
  lesson.Acquire(CurrencyType::Standard, 200);
  // A part with 1 card gets 1 more; with 2 or more, only the coins are given.
  if (part.GetNumOfCards() < 2) lesson.AddCards(Ref<QZPartSO>(&part), 2 - part.GetNumOfCards());
  lesson.Commit();
}

}  // namespace qz
