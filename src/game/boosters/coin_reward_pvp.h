#pragma once

#include <vector>

#include "game/foundation/prelude.h"
#include "game/robot/body/damage_interfaces.h"

namespace engine {
class BoxCollider;
class Camera;
class RigidBody;
}  // namespace engine

namespace qz {

class LockRotationBooster;
class QZPart;

/// The coins a broken prop hides: a spray of coins flies up, the player's robot is paid at once and shows the gain over
/// itself, then the coins shrink away one by one and the prize goes.
class CoinRewardPVP : public Component {
 public:
  /// Only a robot's part starts the spray; anything else that broke the prop gets nothing.
  void Spawn(IAttackable* attacker, int coinAmount);
  /// One coin model for every three coins, and at least one.
  static int CoinModelCount(int coinAmount) { return std::max(1, coinAmount / 3); }

  const std::vector<Ref<SceneObject>>& Coins() const { return m_Coins; }

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  ENGINE_TYPE(CoinRewardPVP, Component);
  Routine SpawnCoins(Ref<QZPart> part, int coinAmount);
  Routine AttractCoin();

  Ref<SceneObject> m_DescText;  ///< Shows "+{0} Coin".
  Ref<SceneObject> m_CoinPrefab;
  Ref<SceneObject> m_CoinModel;
  Ref<BoxCollider> m_BoxPhysics;
  Ref<RigidBody> m_Rigidbody;
  Ref<LockRotationBooster> m_LockRotationBooster;
  float m_SpawnRadius = 1.f;
  float m_ForcePower = 5.f;  ///< Impulse of each coin; half of it upwards.
  std::vector<Ref<SceneObject>> m_Coins;
  Ref<Camera> m_MainCam;
};

}  // namespace qz
