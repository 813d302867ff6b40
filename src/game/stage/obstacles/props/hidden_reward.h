#pragma once

#include "game/foundation/collections/serialized_dictionary.h"
#include "game/foundation/prelude.h"
#include "game/robot/body/damage_interfaces.h"
#include "game/stage/hidden_reward_type.h"

namespace qz {

/// The chance in percent of each reward.
using RewardChanceDictionary = SerializedDictionary<HiddenRewardType, float>;
using RewardPrefabDictionary = SerializedDictionary<HiddenRewardType, Ref<SceneObject>>;

/// What a breakable prop may drop when it breaks: a reward drawn by chance, a booster that falls to the floor or a
/// prize of coins for the robot that broke it.
class HiddenReward : public Component {
 public:
  /// Drops a random reward, when drops are on.
  void Spawn(Vec3 position, IAttackable* attacker);
  void SpawnRandomReward(Vec3 position, IAttackable* attacker);
  /// Just makes that reward's template there.
  void SpawnReward(Vec3 position, HiddenRewardType type);
  /// `Empty` when the chances do not add up to the draw.
  HiddenRewardType GetRandomRewardType() const;
  /// Makes the chances add up to 100; when they are all 0 each type gets an equal share.
  void NormalizeChances();
  /// Gives every type an entry, and `Empty` no template.
  void AutoUpdateEnum();

  const RewardChanceDictionary& RewardChances() const { return m_RewardChances; }

 protected:
  void OnCreate() override { AutoUpdateEnum(); }

 private:
  ENGINE_TYPE(HiddenReward, Component);

  bool m_IsActiveGif = false;  ///< Drops are on.
  int m_CoinFrom = 0;          ///< Least coins of a coin drop.
  int m_CoinTo = 0;            ///< Most coins of a coin drop.
  RewardChanceDictionary m_RewardChances;
  RewardPrefabDictionary m_RewardPrefabs;
};

}  // namespace qz
