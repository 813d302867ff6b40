/*
 * Carries pack contents and collection weights between the live assets and the test groups.
 * RetrieveData rebuilds a group from the assets as they are now, and InjectData writes a group
 * back over them. Every entry holds a reference to the asset it belongs to, so injecting needs no
 * lookup by name or position. The groups list starts empty and must already contain the index
 * passed to either method, or at() throws.
 */
#include "game/cheats/ab_tests/ab_test_gacha_so.h"

#include <cmath>

namespace qz {

ENGINE_DESCRIBE(ABTestGachaData) {
  FIELD(gachaBox);
  FIELD(totalCardsCount);
  FIELD(moneyRange);
  FIELD(gemRange);
  FIELD(guaranteedEpicCardsCount);
  FIELD(guaranteedLegendaryCardsCount);
  FIELD(commonRate);
  FIELD(epicRate);
  FIELD(legendaryRate);
  FIELD(partDropRateTable);
}
ENGINE_DESCRIBE(ABTestGachaPacksCollectionData) {
  FIELD(gachaPacksCollection);
  FIELD(packRngInfos);
}
ENGINE_DESCRIBE(ABTestGachaDataGroup) {
  FIELD(dataGachaBoxes);
  FIELD(dataGachaBoxesCollections);
}
ENGINE_DESCRIBE(ABTestGachaSO) { FIELD(groups); }

namespace {
// The default rounding mode rounds halves to even.
RangeIntValue Whole(std::pair<float, float> range) {
  return {static_cast<int>(std::nearbyint(range.first)), static_cast<int>(std::nearbyint(range.second))};
}
}  // namespace

// The pack is read without a check, so it must not be null. The live pack gives its money and gem
// bounds as floats while the entry keeps integers, so injecting the entry later writes the rounded
// bounds back.
ABTestGachaData::ABTestGachaData(const Ref<QZGachaPack>& pack)
    : gachaBox(pack),
      totalCardsCount(pack->TotalCardsCount()),
      moneyRange(Whole(pack->moneyAmountRange())),
      gemRange(Whole(pack->gemAmountRange())),
      guaranteedEpicCardsCount(pack->GetGuaranteedCardsCount(RarityType::Epic)),
      guaranteedLegendaryCardsCount(pack->GetGuaranteedCardsCount(RarityType::Legendary)),
      commonRate(pack->GetDropRateByRarity(RarityType::Common)),
      epicRate(pack->GetDropRateByRarity(RarityType::Epic)),
      legendaryRate(pack->GetDropRateByRarity(RarityType::Legendary)),
      partDropRateTable(pack->GetGearDropRates()) {}

void ABTestGachaSO::InjectData(int groupIndex) {
  const ABTestGachaDataGroup& group = groups.at(groupIndex);
  // An entry without a pack is skipped and the others still apply. The setters take related values
  // together, such as both guaranteed counts or all three rates, so an entry must be complete: a
  // field left at its default of 0 is written as 0.
  for (const ABTestGachaData& data : group.dataGachaBoxes) {
    if (!data.gachaBox) continue;
    data.gachaBox->SetTotalCards(data.totalCardsCount);
    data.gachaBox->SetMoneyRange(data.moneyRange.minValue(), data.moneyRange.maxValue());
    data.gachaBox->SetGemRange(data.gemRange.minValue(), data.gemRange.maxValue());
    data.gachaBox->SetGuaranteeAmount(data.guaranteedEpicCardsCount, data.guaranteedLegendaryCardsCount);
    data.gachaBox->SetGearRarityDropRate(data.commonRate, data.epicRate, data.legendaryRate);
    data.gachaBox->SetGearDropRateTable(data.partDropRateTable);
  }
  for (const ABTestGachaPacksCollectionData& data : group.dataGachaBoxesCollections) {
    // PackRngInfos() gives access to the collection's own list, so this assignment replaces it
    // whole, and an empty stored list empties the collection.
    if (data.gachaPacksCollection) data.gachaPacksCollection->PackRngInfos() = data.packRngInfos;
  }
}

// The group is looked up before anything is cleared, so a bad index loses nothing. Both lists are
// then emptied, which keeps a repeated call from adding duplicates. Unlike in InjectData, a null
// pack or collection is not skipped here, so the caller must pass only set references.
void ABTestGachaSO::RetrieveData(int groupIndex, const std::vector<Ref<GachaPacksCollection>>& collections,
                                 const std::vector<Ref<QZGachaPack>>& packs) {
  ABTestGachaDataGroup& group = groups.at(groupIndex);
  group.dataGachaBoxes.clear();
  group.dataGachaBoxesCollections.clear();
  for (const Ref<QZGachaPack>& pack : packs) group.dataGachaBoxes.emplace_back(pack);
  for (const Ref<GachaPacksCollection>& collection : collections) {
    group.dataGachaBoxesCollections.push_back({collection, collection->PackRngInfos()});
  }
}

}  // namespace qz
