/*
 * Looks after the parts of one kind: it passes on their skin changes as a single event and
 * searches them by rarity, name or score. The score searches differ only in the function they hand
 * to FindBest. Skin handlers are added on enabling and removed on disabling, with the manager as
 * their owner, so the two loops have to stay matched.
 */
#include "game/items/parts/qz_part_manager_so.h"

#include "game/items/parts/qz_chassis_so.h"
#include "game/items/skins/skin_modules.h"
#include "game/items/skins/skin_so.h"

namespace qz {

ENGINE_DESCRIBE(QZPartManagerSO) {
  FIELD_AS(itemSkinChangedEventCode, "m_ItemSkinChangedEventCode");
  FIELD(m_PartType);
}

void QZPartManagerSO::OnEnable() {
  Base::OnEnable();
  for (const Ref<ItemSO>& item : items()) {
    if (const auto skins = item->GetModule<SkinItemModule>()) {
      skins->onSkinChanged.Add(this, &QZPartManagerSO::OnItemSkinChanged);
    }
  }
}

void QZPartManagerSO::OnDisable() {
  Base::OnDisable();
  for (const Ref<ItemSO>& item : items()) {
    if (const auto skins = item->GetModule<SkinItemModule>()) skins->onSkinChanged.RemoveAll(this);
  }
}

void QZPartManagerSO::OnItemSkinChanged(Ref<SkinItemModule> skinModule) {
  RaiseIfSet(itemSkinChangedEventCode, EventParams::Of(this, skinModule->itemSO(), skinModule->currentSkin()));
}

std::vector<Ref<QZPartSO>> QZPartManagerSO::FindPartsByRarity(RarityType rarity) {
  auto parts = Parts();
  // Parts() returns its vector by value, so this trims a copy and not the manager's own list.
  std::erase_if(parts, [&](const Ref<QZPartSO>& part) { return part->GetRarityType() != rarity; });
  return parts;
}

Ref<QZPartSO> QZPartManagerSO::FindPartsByInternalName(std::string_view internalName) {
  return Find([&](const Ref<ItemSO>& item) { return item->GetInternalName() == internalName; }).As<QZPartSO>();
}

Ref<QZPartSO> QZPartManagerSO::FindBest(const std::function<float(const Ref<QZPartSO>&)>& score) {
  Ref<QZPartSO> best;
  for (const Ref<QZPartSO>& part : Parts()) {
    // The first part is taken untested, so the result is empty only when there are no parts. After
    // that a part must be owned and score strictly higher, so a tie keeps the earlier one: owned
    // parts scoring 10, 12 and 12 give the second.
    if (!best || (part->IsOwned() && score(part) > score(best))) best = part;
  }
  return best;
}

Ref<QZPartSO> QZPartManagerSO::FindHighestStatsScorePart() { return FindBest(&QZPartSO::CalCurrentStatsScore); }

Ref<QZPartSO> QZPartManagerSO::FindHighestStatsScorePart(Ref<QZChassisSO> chassisSO) {
  return FindBest(
      [&](const auto& part) { return RobotStatsCalculator::CalCombinationStatsScore(false, chassisSO, {part}); });
}

Ref<QZPartSO> QZPartManagerSO::FindPotentialHighestStatsScorePart() {
  return FindBest([](const auto& part) { return part->CalStatsScoreByLevel(part->CalMaxReachableUpgradeLevel()); });
}

bool QZPartManagerSO::HasOnePartIsNew() { return std::ranges::any_of(items(), &ItemSO::IsNew); }

bool QZPartManagerSO::HasOnePartIsUpgradable() { return std::ranges::any_of(items(), &ItemSO::IsEnoughCardToUpgrade); }

}  // namespace qz
