/*
 * Checks two small parts of the shop screen: an object gated by medals and the choice of a
 * background sprite. The gate is tested by spawning a fresh section for each medal count, the
 * sprites by asking one authored table for currencies and rarities with and without an entry.
 */
#include "game/shop/screen/shop_sections.h"

#include "engine/render/texture/sprite.h"
#include "game/economy/currency_type.h"
#include "game/foundation/foundation_test.h"
#include "game/items/rarity_type.h"
#include "game/progression/trophy_road/arena_variables.h"

namespace qz {
namespace {

class ShopSections : public FoundationTest {};

// The medal gate of a shop section is the full-skin offer's 50 medals, counted once, when the section is made.
TEST_F(ShopSections, AMedalGatedObjectShowsFromFiftyMedalsAndIsNotLookedAtAgain) {
  const auto best = Content::Load<HighestAchievedPPrefFloatTracker>("trophy_road/best_medals");
  // The medals are set before the spawn because the section reads them when it is made. The
  // returned child's own active flag is what the gate switches.
  const auto gated = [&](float medals) {
    best->SetValue(medals);
    const Ref<SceneObject> section = Spawn(R"(
children: [{name: Offer}]
components: [{ShowAtTrophy: {go: ./Offer, highestAchievedMedal: trophy_road/best_medals}}])");
    return section->FindChild("Offer");
  };
  EXPECT_FALSE(gated(49)->IsActiveSelf());
  const Ref<SceneObject> shown = gated(50);
  EXPECT_TRUE(shown->IsActiveSelf());
  best->SetValue(10);
  RunFrames();
  EXPECT_TRUE(shown->IsActiveSelf());
}

TEST_F(ShopSections, RewardBackgroundsFallBackToTheirDefaults) {
  const auto sprites = Author<RaritySpriteSO>("rarity_sprites", R"(
is: RaritySpriteSO
_defaultCurrencyRaritySprite: icons/coin
_currencyRaritySprites: {Premium: icons/gem}
_defaultItemRaritySprite: icons/card_common
_itemRaritySprites: {Epic: icons/card_epic, Legendary: icons/card_legendary}
)");
  // Loads through the same paths as the table, so the comparison is between sprite references.
  const auto sprite = [](const char* path) { return Content::Load<Sprite>(path); };
  EXPECT_EQ(sprites->GetRaritySprite(CurrencyType::Premium), sprite("icons/gem"));
  // RVTicket has no entry among the currencies, so it gets the currency default, not the item one.
  EXPECT_EQ(sprites->GetRaritySprite(CurrencyType::RVTicket), sprite("icons/coin"));
  EXPECT_EQ(sprites->GetRaritySprite(RarityType::Legendary), sprite("icons/card_legendary"));
  // Rare is missing from the item map and falls back to the common card.
  EXPECT_EQ(sprites->GetRaritySprite(RarityType::Rare), sprite("icons/card_common"));
}

}  // namespace
}  // namespace qz
