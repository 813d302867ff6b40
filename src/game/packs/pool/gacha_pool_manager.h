#pragma once

#include "game/foundation/singleton.h"
#include "game/items/rarity_type.h"

namespace qz {

class FloatVariable;
class QZPartSO;
class QZPartManagerSO;

/// Decides which parts packs may drop now.
class GachaPoolManager : public SingletonSO<GachaPoolManager> {
 public:
  /// Never a boss part; otherwise once the best medal count ever reached is at least the part's threshold.
  static bool IsAvailable(const QZPartSO& part);
  /// The best medal count ever reached; without a record of it, the medal balance.
  static float HighestAchievedMedals();

 private:
  ENGINE_TYPE(GachaPoolManager, SingletonSO<GachaPoolManager>);

  Ref<FloatVariable> m_HighestAchievedMedals;
};

/// The parts that a pack can drop, by rarity, and the draw among them.
class GachaPool {
 public:
  /// Parts of the managers found in `arenaLimit` or before (any arena when it is negative) that are available.
  GachaPool(const std::vector<Ref<QZPartManagerSO>>& managers, int arenaLimit);

  const std::vector<Ref<QZPartSO>>& PartsOf(RarityType rarity) const;
  /// A part of the rarity, or of the next lower one that has parts; empty when no lower rarity has any.
  Ref<QZPartSO> Draw(RarityType rarity) const;
  /// The rarity to which a draw of this one falls, or none.
  std::optional<RarityType> FallbackOf(RarityType rarity) const;
  /// A rarity by weight; none when no weight is positive.
  static std::optional<RarityType> DrawRarity(const OrderedMap<RarityType, float>& weights);

 private:
  std::map<RarityType, std::vector<Ref<QZPartSO>>> byRarity_;
};

}  // namespace qz
