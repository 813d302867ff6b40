#pragma once

#include "game/foundation/singleton.h"
#include "game/items/reward_group_info.h"
#include "game/packs/model/gacha_pack.h"

namespace qz {

class ShopProductSO;

/// Makes the cards that rewards show and grant.
class GachaCardGenerator : public Singleton<GachaCardGenerator> {
 public:
  /// `count` new cards of class `T`, each set up with `parameters`.
  template <class T>
  GachaCardList GenerateRepeat(int count, const EventParams& parameters) {
    GachaCardList cards;
    for (int i = 0; i < count; ++i) {
      auto card = GachaCard::Make<T>();
      card->Setup(parameters);
      cards.push_back(card);
    }
    return cards;
  }
  /// The cards of a bundle: its currencies first, then its items.
  virtual GachaCardList Generate(const RewardGroupInfo& group);
  /// The cards of what a product holds.
  GachaCardList Generate(Ref<ShopProductSO> product);

 private:
  ENGINE_TYPE(GachaCardGenerator, Singleton<GachaCardGenerator>);
};

/// The game's generator. Parts, skins, part-card items and random parts give cards; packs give none.
class QZGachaCardGenerator : public GachaCardGenerator {
 public:
  GachaCardList Generate(const RewardGroupInfo& group) override;
  using GachaCardGenerator::Generate;
  /// One grant of several bundles: currency summed per currency, then the item cards; the packs apart.
  void GenerateRewards(const std::vector<RewardGroupInfo>& groups, GachaCardList& cards, GachaPackList& packs);

 private:
  ENGINE_TYPE(QZGachaCardGenerator, GachaCardGenerator);
  void AddItemCards(Ref<ItemSO> item, int amount, GachaCardList& cards);
};

}  // namespace qz
