#pragma once

#include <functional>

#include "engine/effects/particle_effect.h"
#include "game/foundation/prelude.h"
#include "game/robot/body/damage_interfaces.h"

namespace engine {
class Renderer;
class RigidBody;
}  // namespace engine

namespace qz {

class QZPartSkin;
class QZRobot;
class RocketArtilleryBehaviour;
class RocketArtilleryConfigSO;

/// One homing rocket. Launched with a push along its forward, it picks the nearest living robot of another team in
/// its search cone, unless given one, and steers to a point on its body; without a target it falls. Its first solid
/// contact makes it burst, and only what it touched takes the hit.
class RocketArtilleryBullet : public Component {
 public:
  using HitCallback = std::function<void(Ref<IDamagable>)>;

  /// Loads it on a launcher's rack: still, touching nothing, on `layer`, in the launcher's skin.
  void Init(int layer, Ref<RocketArtilleryBehaviour> rocketGun);
  /// The same for a rocket that no launcher carries; with an owner it also spares the owner's team.
  void Init(int ownerLayer, Ref<RocketArtilleryConfigSO> config, Ref<QZRobot> owner = nullptr);
  /// Launches it at `target`, or at what it finds.
  void Fire(Ref<SceneObject> target, HitCallback objectHit);
  Ref<SceneObject> FindClosestTarget() const;
  bool IsWithinRange(const SceneObject& candidate) const;
  Vec3 CalcRandomLocalOffset() const;
  Vec3 GetTargetPosition() const;

  Ref<RigidBody> BulletRb() const { return bulletRb; }
  LayerMask TargetLayerMask() const { return targetLayerMask; }
  void SetTargetLayerMask(LayerMask mask) { targetLayerMask = mask; }
  Ref<SceneObject> Target() const { return target; }
  bool HasExploded() const { return exploded; }

 private:
  ENGINE_TYPE(RocketArtilleryBullet, Component);
  void OnPhysicsStep() override;
  void OnTriggerEnter(Ref<Collider> other) override;
  /// Whether a robot is one that this rocket may chase.
  bool IsTargetRobot(const QZRobot& robot) const;
  void TakeLayer(int layer);

  Ref<ParticleEffect> smokeFX;
  Ref<ParticleEffect> explosionFX;
  Ref<RigidBody> bulletRb;
  Ref<Collider> bulletCollider;
  Ref<QZPartSkin> partSkin;
  std::vector<Ref<Renderer>> renderers;
  LayerMask targetLayerMask;  ///< As authored, the robots' layers join it at `Init`.

  Vec3 localOffset{0.f};
  Ref<SceneObject> target;
  Ref<RocketArtilleryConfigSO> configSO;
  Ref<RocketArtilleryBehaviour> rocketGun;
  HitCallback onObjectHit;
  // Who launched it, kept so that it tells friend from foe after its launcher is gone.
  Ref<QZRobot> ownerRobot;
  int ownerLayer = 0;
  bool exploded = false;
};

}  // namespace qz
