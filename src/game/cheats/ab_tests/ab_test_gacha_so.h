#pragma once

#include "game/foundation/ranges/range_value.h"
#include "game/framework/boot/ab_test_so.h"
#include "game/packs/model/gacha_pack.h"
#include "game/packs/model/gacha_packs_collection.h"

namespace qz {

/// One pack's contents in one group.
struct ABTestGachaData {
  ABTestGachaData() = default;
  /// The pack's present values; coin and gem bounds rounded to whole numbers, halves to even.
  explicit ABTestGachaData(const Ref<QZGachaPack>& pack);

  Ref<QZGachaPack> gachaBox;
  int totalCardsCount = 0;
  RangeIntValue moneyRange{0, 0};
  RangeIntValue gemRange{0, 0};
  int guaranteedEpicCardsCount = 0;
  int guaranteedLegendaryCardsCount = 0;
  float commonRate = 0, epicRate = 0, legendaryRate = 0;
  std::vector<GearDropRate> partDropRateTable;

  ENGINE_RECORD(ABTestGachaData);
};

/// One weighted collection of packs in one group.
struct ABTestGachaPacksCollectionData {
  Ref<GachaPacksCollection> gachaPacksCollection;
  std::vector<PackRngInfo> packRngInfos;

  ENGINE_RECORD(ABTestGachaPacksCollectionData);
};

struct ABTestGachaDataGroup {
  std::vector<ABTestGachaData> dataGachaBoxes;
  std::vector<ABTestGachaPacksCollectionData> dataGachaBoxesCollections;

  ENGINE_RECORD(ABTestGachaDataGroup);
};

/// What packs hold and how often each comes, by group.
class ABTestGachaSO : public GroupBasedABTestSO {
 public:
  void InjectData(int groupIndex) override;
  /// The group becomes these packs' and collections' present values, in list order.
  void RetrieveData(int groupIndex, const std::vector<Ref<GachaPacksCollection>>& collections,
                    const std::vector<Ref<QZGachaPack>>& packs);

  std::vector<ABTestGachaDataGroup> groups;

 private:
  ENGINE_TYPE(ABTestGachaSO, GroupBasedABTestSO);
};

}  // namespace qz
