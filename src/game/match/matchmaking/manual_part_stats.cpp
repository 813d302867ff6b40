/*
 * Builds a part's stats from given figures: Setup clones the source part and swaps the clone's
 * upgrade and skin modules for manual ones, leaving those of the source in place. The object holds
 * the clone until Dispose destroys it.
 */
#include "game/match/matchmaking/manual_part_stats.h"

#include "game/foundation/helpers/weighted_random.h"
#include "game/items/modules/upgradable_item_module.h"
#include "game/items/parts/qz_chassis_so.h"
#include "game/items/skins/skin_modules.h"
#include "game/items/skins/skin_so.h"

namespace qz {

ENGINE_DESCRIBE(ManualPartStats) {}
ENGINE_DESCRIBE(ManualChassisStats) {}

ManualPartStats::ManualPartStats(float hp, float atk, float resistance, Ref<QZPartSO> partSO, int upgradeLevel,
                                 const ManualPartStats* sourceCopy) {
  Setup(hp, atk, resistance, partSO, upgradeLevel, sourceCopy);
}

ManualChassisStats::ManualChassisStats(float hp, float atk, float resistance, Ref<QZPartSO> partSO, int upgradeLevel) {
  // Called from this body, where the object is already a ManualChassisStats; from the base
  // constructor, ClonePartSO would resolve to the base version.
  Setup(hp, atk, resistance, partSO, upgradeLevel, nullptr);
}

void ManualPartStats::Setup(float newHp, float newAtk, float newResistance, Ref<QZPartSO> source, int upgradeLevel,
                            const ManualPartStats* sourceCopy) {
  hp = newHp;
  atk = newAtk;
  resistance = newResistance;
  turning = source->GetTurning().value;
  partSO = ClonePartSO(source);
  if (const auto upgrade = partSO->GetModule<UpgradableItemModule>()) partSO->RemoveModule(upgrade);
  partSO->AddModule(std::make_shared<ManualUpgradableItemModule>(upgradeLevel));

  const auto skins = source->GetModule<SkinItemModule>();
  // A part without skins keeps its clone's modules as they are.
  if (!skins || skins->skins().empty()) return;
  const auto& list = skins->skins();
  if (sourceCopy) {
    // The copied index may be too high for this part: index 4 with three skins becomes 2.
    skinIndex = std::min(sourceCopy->skinIndex, static_cast<int>(list.size()) - 1);
  } else {
    std::vector<float> weights;
    for (const auto& skin : list) weights.push_back(skin ? skin->Probability : 0.f);
    // A missing skin weighs 0, and if no index is picked the first skin is used.
    skinIndex = PickIndexRedistribute(weights, Random().Value()).value_or(0);
  }
  if (const auto copied = partSO->GetModule<AbstractSkinItemModule>()) partSO->RemoveModule(copied);
  partSO->AddModule(std::make_shared<ManualSkinItemModule>(list[skinIndex], skinIndex));
}

Ref<QZPartSO> ManualPartStats::ClonePartSO(Ref<QZPartSO> part) { return CloneAsset(part); }

Ref<QZPartSO> ManualChassisStats::ClonePartSO(Ref<QZPartSO> part) {
  const auto chassis = part.As<QZChassisSO>();
  return chassis ? Ref<QZPartSO>(chassis->CloneChassisSO()) : CloneAsset(part);
}

void ManualPartStats::Dispose() {
  if (partSO) DestroyAsset(partSO);
  // Cleared so that a second Dispose does nothing.
  partSO = nullptr;
}

}  // namespace qz
