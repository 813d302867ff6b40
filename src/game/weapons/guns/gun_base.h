#pragma once

#include "engine/physics/physics.h"
#include "game/framework/sound/sound_id.h"
#include "game/robot/body/damage_interfaces.h"
#include "game/weapons/part_behaviour.h"

namespace engine {
class LineRenderer;
}

namespace qz {

class AimController;

/// A self-aiming turret on a robot part: it turns towards the target that the robot's aim controller chose and
/// shoots once the target is inside its range and cone. Guns deal damage directly, with their part as the attacker.
class GunBase : public PartBehaviour {
 public:
  Ref<qz::AimController> AimController() const { return aimController; }
  /// Whether the target lies within the range on the ground plane and within the cone.
  virtual bool CanShootTarget(Ref<qz::AimController> target) const;
  virtual void OnLevelEnded();
  /// Stops the shooting and starts it over, as an enable does.
  virtual void RestartShooting() {}

  LayerMask HitLayerMask() const { return hitLayerMask; }
  LayerMask HitLayerMaskPartOnly() const { return hitLayerMaskPartOnly; }
  LayerMask HitLayerMaskWallOnly() const { return hitLayerMaskWallOnly; }
  float BulletSpeed() const { return bulletSpeed; }
  Ref<SceneObject> ShootingPoint() const { return shootingPoint; }
  /// The damageable thing behind a collider: on its object, else on its body's.
  static Ref<IDamagable> DamagableOf(const Collider& collider);

  float reload = 1.f;     ///< Seconds before the first shot and between volleys.
  float aimRange = 20.f;  ///< Reach on the ground plane; also the bullets' range.

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnPhysicsStep() override;
  void OnLayerChanged() override { ComputeLayerMasks(); }

  /// The aim controller has a target, and its robot is alive.
  bool HasValidTarget() const;
  Vec3 TargetPosition() const;
  /// Takes the gun's side from its layer: it hits the other side's parts, the ground and the walls.
  void ComputeLayerMasks();
  void PlayMuzzleSound() const;
  void DealDamage(IDamagable& victim) const;
  /// Casts a sphere from the muzzle to the target; point 1 of `line` goes to what it meets.
  std::optional<CastHit> CastToTarget(float radius, LineRenderer* line) const;
  /// Lock-on: the line turns red at `lockOnDuration` and the volley follows `warningDuration` later.
  Routine LockOn(Ref<LineRenderer> line, float radius, float lockOnDuration, float warningDuration);

  float aimAngle = 20.f;      ///< Degrees, the cone's full width.
  float rotateSpeed = 100.f;  ///< Degrees a second.
  bool isPlayHitSound = false;
  SoundID muzzleSoundID;
  float bulletSpeed = 10.f;
  Ref<SceneObject> shootingPoint;
  Ref<qz::AimController> aimController;
  LayerMask hitLayerMask;
  LayerMask hitLayerMaskPartOnly;
  LayerMask hitLayerMaskWallOnly;

 private:
  ENGINE_TYPE(GunBase, PartBehaviour);
};

/// A gun that damages in ticks for a while: beams and flames.
class ContinuousGunBase : public GunBase {
 protected:
  float secondsPerHit = 0.5f;
  float playDuration = 2.f;

 private:
  ENGINE_TYPE(ContinuousGunBase, GunBase);
};

}  // namespace qz
