#pragma once

#include "engine/effects/particle_effect.h"
#include "game/boosters/booster_config_so.h"
#include "game/boosters/collectable_item.h"
#include "game/boosters/physics_handler.h"

namespace engine {
class BoxCollider;
class Image;
class LookAtConstraint;
class RigidBody;
}  // namespace engine

namespace qz {

class ObstacleTrapDoor;
class PulleyAnchor;

/// Keeps its object upright, late in every frame, while `IsLock` is set.
class LockRotationBooster : public Component {
 public:
  bool IsLock = false;

 protected:
  void OnStart() override;
  void OnLateFrame() override;

 private:
  ENGINE_TYPE(LockRotationBooster, Component);
  Quat lockedRotation = kNoRotation;
};

/// A floating, spinning pickup that gives the robot driving through it a timed boost of attack, speed or fire rate,
/// a heal, or a lasting growth. It comes back after a while, on its own timer or with its group.
class Booster : public CollectableItem, public IPhysicsHandler {
 public:
  /// Raised when a boost is applied.
  Event<> OnCollected;

  /// Never while a trap door above it is shut.
  bool IsAbleToCollect() override;
  void CollectItem(Ref<QZRobot> robot) override;
  Vec3 GetTargetPoint() override;
  void EnablePhysics() override;
  void DisablePhysics() override;
  virtual PvPBoosterType GetBoosterType() const { return boosterType; }
  virtual void SpawnBooster();
  virtual void EnableBooster();
  virtual void DisableBooster();

  void ShowBoosterDesc(Ref<QZRobot> robot);
  void ShowBoosterDescDecrease(Ref<QZRobot> robot);
  Ref<Collider> TriggerCollider() const { return triggerCollider; }
  BoosterGroup Group() const { return m_BoosterGroup; }
  float RegeneratesBoosterGroup() const { return m_RegeneratesBoosterGroup; }

 protected:
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;

 private:
  ENGINE_TYPE(Booster, CollectableItem);
  /// The fight's words go with the rest of its display when the final round is over.
  void OnFinalRoundCompleted();
  Routine Life();
  void ApplyBoost(Ref<QZRobot> robot, const BoosterConfigSO::Booster& entry);
  Routine EndBoost(Ref<QZRobot> robot, PvPBoosterType type, float percent, float duration);
  Routine HandleTextBooster(Ref<SceneObject> text, Ref<QZRobot> robot);
  Routine RegeneratesItemCR(float duration, bool spawnAtEnd);
  Routine TurnPhysicsOn();
  void SetPadShown(bool shown);
  void SetModelShown(bool shown);
  static void BoostFireRate(QZRobot& robot, float percent, bool start);

  Ref<SceneObject> m_SpanerPrefab;
  Ref<ParticleEffect> m_HealingVFX;
  float m_TotalPercent = 5.f;  ///< Heal per step, in percent of the maximum.
  float m_SecondsPerPercent = 0.5f;
  PvPBoosterType boosterType = PvPBoosterType::Atk;
  float boosterSpawnEverySecs = 10.f;
  Ref<ObstacleTrapDoor> obstacleTrapDoor;  ///< Found among its parents when it starts.
  Ref<PulleyAnchor> m_PullyAnchor;  ///< The anchor of the pulley it hangs from: drivers make for that until it breaks.
  Ref<BoosterConfigSO> boosterConfigSO;
  Ref<ParticleEffect> consumeBoosterParticleFX;
  Ref<SceneObject> boosterModelHolder;
  Ref<SceneObject> boosterSpawnerModel;
  Ref<SceneObject> boosterDescText;
  Ref<SceneObject> boosterDescDecreaseText;
  bool m_IsHoldLight = false;
  BoosterProperty m_BoosterProperty = BoosterProperty::Default;
  BoosterGroup m_BoosterGroup = BoosterGroup::None;
  float m_RegeneratesBoosterGroup = 0.f;
  bool m_IsRegeneration = false;
  Ref<Image> m_TimerRegenerationImage;
  Ref<LookAtConstraint> m_LookAtConstraint;
  float m_TimerRegeneration = 0.f;
  bool m_IsEnablePhysics = false;
  Ref<BoxCollider> m_BoxPhysics;
  Ref<RigidBody> m_Rigidbody;
  Ref<LockRotationBooster> m_LockRotationBooster;

  bool isAbleToCollect = true;
  float lastTimeCollectBooster = 0.f;
  Vec3 originBoosterModelLocalPos{0.f};
  RoutineHandle regeneration;
  bool fightOver = false;
};

}  // namespace qz
