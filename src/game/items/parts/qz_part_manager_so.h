#pragma once

#include "game/items/item_manager_so.h"
#include "game/items/parts/qz_part_so.h"

namespace qz {

class QZChassisSO;
class SkinItemModule;

/// The parts of one kind.
class QZPartManagerSO : public GachaItemManagerSO<QZPartSO> {
 public:
  QZPartType PartType() const { return m_PartType; }
  Ref<QZPartSO> CurrentPartInUse() const { return currentGenericItemInUse(); }
  std::vector<Ref<QZPartSO>> Parts() { return genericItems(); }
  Ref<QZPartSO> GetRandomPart() { return GetRandomItem().As<QZPartSO>(); }
  std::vector<Ref<QZPartSO>> FindPartsByRarity(RarityType rarity);
  Ref<QZPartSO> FindPartsByInternalName(std::string_view internalName);

  // These answer the first part, owned or not, unless an owned one scores higher.
  Ref<QZPartSO> FindHighestStatsScorePart();
  /// By the score of that chassis with just the one part.
  Ref<QZPartSO> FindHighestStatsScorePart(Ref<QZChassisSO> chassisSO);
  /// By the score at the level that its cards could pay for.
  Ref<QZPartSO> FindPotentialHighestStatsScorePart();

  bool HasOnePartIsNew();
  bool HasOnePartIsUpgradable();

  EventCode itemSkinChangedEventCode;  ///< [manager, part, skin]

 private:
  ENGINE_TYPE(QZPartManagerSO, GachaItemManagerSO<QZPartSO>);
  void OnEnable() override;
  void OnDisable() override;
  void OnItemSkinChanged(Ref<SkinItemModule> skinModule);
  Ref<QZPartSO> FindBest(const std::function<float(const Ref<QZPartSO>&)>& score);

  QZPartType m_PartType = QZPartType::Body;
};

}  // namespace qz
