/*
 * Turns reward bundles into the cards that are shown and granted. Currencies are read before
 * items, so their cards lead the list, and item cards go through GenerateRepeat, which makes and
 * sets up new card objects. QZGachaCardGenerator sends its items through AddItemCards, which picks
 * the card class from the item's type and makes the random draws. GenerateRewards merges several
 * bundles into one grant and keeps packs apart from cards.
 */
#include "game/packs/generator/gacha_card_generator.h"

#include "game/items/modules/card_item_module.h"

#include "game/economy/shop/shop_product_so.h"
#include "game/items/parts/qz_part_manager_so.h"
#include "game/items/skins/skin_so.h"
#include "game/packs/model/qz_part_cards_so.h"
#include "game/packs/pool/gacha_pool_manager.h"

namespace qz {

ENGINE_DESCRIBE(GachaCardGenerator) {}

namespace {

Ref<GachaCard> CurrencyCard(CurrencyType type, float amount) {
  auto card = GachaCard::Make<GachaCard_Currency>();
  card->currencyType = type;
  card->amount = amount;
  return card;
}

// Rounds up, so a fractional amount still grants a whole card: 2.1 becomes 3 and 0.2 becomes 1.
int WholeAmount(const DiscountableValue& value) { return static_cast<int>(std::ceil(value.value)); }

}  // namespace

GachaCardList GachaCardGenerator::Generate(const RewardGroupInfo& group) {
  GachaCardList cards;
  for (const auto& [type, value] : group.currencyItems) {
    if (value.value > 0) cards.push_back(CurrencyCard(type, value.value));
  }
  for (const auto& [item, value] : group.generalItems) {
    // This base version makes cards for parts alone; other items are passed over without a card.
    if (const auto part = item.As<QZPartSO>()) {
      auto more = GenerateRepeat<GachaCard_Part>(WholeAmount(value), EventParams::Of(part));
      cards.insert(cards.end(), more.begin(), more.end());
    }
  }
  return cards;
}

GachaCardList GachaCardGenerator::Generate(Ref<ShopProductSO> product) {
  if (!product) return {};
  RewardGroupInfo group;
  group.currencyItems = product->currencyItems;
  group.generalItems = product->generalItems;
  // The call is virtual, so on a QZGachaCardGenerator a product goes through the override and its
  // wider set of item types.
  return Generate(group);
}

ENGINE_DESCRIBE(QZGachaCardGenerator) {}

void QZGachaCardGenerator::AddItemCards(Ref<ItemSO> item, int amount, GachaCardList& cards) {
  const auto append = [&](GachaCardList more) { cards.insert(cards.end(), more.begin(), more.end()); };
  if (amount <= 0 || !item) return;
  if (const auto part = item.As<QZPartSO>()) {
    append(GenerateRepeat<GachaCard_Part>(amount, EventParams::Of(part)));
  } else if (const auto skin = item.As<SkinSO>()) {
    append(GenerateRepeat<GachaCard_Skin>(amount, EventParams::Of(skin)));
  } else if (const auto randomSkill = item.As<GachaCard_RandomActiveSkill>()) {
    // Drawn once, then repeated: an amount of 3 gives three cards of the same skill. The random
    // part below works the same way.
    if (const auto drawn = randomSkill->DrawSkill()) {
      append(GenerateRepeat<GachaCard_ActiveSkill>(amount, EventParams::Of(drawn)));
    }
  } else if (const auto random = item.As<GachaCard_RandomPart>()) {
    if (const auto drawn = random->PartSO()) append(GenerateRepeat<GachaCard_Part>(amount, EventParams::Of(drawn)));
  } else if (const auto partCards = item.As<QZPartCardsSO>()) {
    // Unlike the random items above, this draws a rarity and a part anew for every card, so an
    // amount of 3 can give three different parts. The pool is built once and serves the whole
    // loop.
    const GachaPool pool(partCards->partManagers, partCards->arenaIndex);
    for (int i = 0; i < amount; ++i) {
      const auto rarity = GachaPool::DrawRarity(partCards->rarityWeights);
      // A draw that yields no rarity or no part adds nothing, so the list can end up shorter than
      // the amount.
      if (const auto drawn = rarity ? pool.Draw(*rarity) : nullptr) {
        append(GenerateRepeat<GachaCard_Part>(1, EventParams::Of(drawn)));
      }
    }
  } else if (item->GetModule<CardItemModule>()) {
    // Any other item that holds cards, such as an active skill.
    append(GenerateRepeat<GachaCard_ActiveSkill>(amount, EventParams::Of(item)));
  }
}

GachaCardList QZGachaCardGenerator::Generate(const RewardGroupInfo& group) {
  GachaCardList cards;
  for (const auto& [type, value] : group.currencyItems) {
    if (value.value > 0) cards.push_back(CurrencyCard(type, value.value));
  }
  for (const auto& [item, value] : group.generalItems) AddItemCards(item, WholeAmount(value), cards);
  return cards;
}

void QZGachaCardGenerator::GenerateRewards(const std::vector<RewardGroupInfo>& groups, GachaCardList& cards,
                                           GachaPackList& packs) {
  cards.clear();
  packs.clear();
  // Summed before any card is made: bundles of 100 and 50 of one currency give a single card of
  // 150. Items are not merged, and their amounts are rounded up bundle by bundle.
  OrderedMap<CurrencyType, float> currencies;
  for (const auto& group : groups) {
    for (const auto& [type, value] : group.currencyItems) currencies[type] += value.value;
  }
  for (const auto& [type, amount] : currencies) {
    if (amount > 0) cards.push_back(CurrencyCard(type, amount));
  }
  for (const auto& group : groups) {
    for (const auto& [item, value] : group.generalItems) {
      if (const auto pack = item.As<GachaPack>()) {
        // Repeats are references to the same pack object, not copies of it.
        for (int i = 0; i < WholeAmount(value); ++i) packs.push_back(pack);
      } else {
        AddItemCards(item, WholeAmount(value), cards);
      }
    }
  }
}

}  // namespace qz
