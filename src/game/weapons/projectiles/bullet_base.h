#pragma once

#include <functional>

#include "engine/effects/particle_effect.h"
#include "engine/physics/physics.h"
#include "game/foundation/prelude.h"
#include "game/framework/sound/sound_id.h"

namespace qz {

class GunBase;
class QZPart;
class VFXReturnPool;

/// A pooled bullet of a common gun. It moves itself each physics step, sweeps a sphere ahead, and at a hit or the end
/// of its range damages, explodes and goes back to its pool. It keeps what its flight needs, so that it flies on and
/// returns even when its gun or robot is destroyed meanwhile.
class BulletBase : public Component {
 public:
  using ReturnCallback = std::function<void(Ref<BulletBase>)>;

  /// Called by the gun on a fresh or pooled copy, once placed and turned.
  virtual void Init(ReturnCallback returnPoolCallback, Ref<GunBase> gun);
  virtual void OnHit(const CastHit& hit);
  virtual void OnOutOfLifetime();
  bool IsFlying() const { return flying; }

  float radius = 0.5f;  ///< Of the sphere swept ahead; also sizes the gun's lock-on cast.

 protected:
  void OnCreate() override;
  /// Moves forward and sweeps; answers whether the flight ended at the range's end.
  bool Fly(float& movableDistance, Vec3& previousPos);
  void Explode(Vec3 at, const CastHit* hit);
  /// Ends the flight once: back to the pool.
  void Finish();

  Ref<VFXReturnPool> explodeFX;
  bool isAoE = false;
  bool isPlayHitSound = false;
  SoundID hitSoundID;
  float radiusAoE = 3.f;
  ReturnCallback returnPoolCallback;
  Ref<GunBase> gun;
  std::vector<Ref<ParticleEffect>> particleSystems;

  // Taken from the gun at `Init`.
  Ref<QZPart> attacker;
  LayerMask hitLayerMask;
  float bulletSpeed = 10.f;
  float aimRange = 20.f;
  int teamId = 0;
  bool flying = false;

 private:
  ENGINE_TYPE(BulletBase, Component);
};

/// Flies straight for its gun's range, and vanishes there without exploding.
class StraightBullet : public BulletBase {
 public:
  void Init(ReturnCallback returnPoolCallback, Ref<GunBase> gun) override;

 protected:
  void OnPhysicsStep() override;

 private:
  ENGINE_TYPE(StraightBullet, BulletBase);

  float movableDistance = 0.f;
  Vec3 previousPos{0.f};
};

/// Flies a quarter farther than its gun's range, curving towards the first enemy near it ahead; explodes at its end.
class HomingBullet : public BulletBase {
 public:
  void Init(ReturnCallback returnPoolCallback, Ref<GunBase> gun) override;

 protected:
  void OnPhysicsStep() override;

 private:
  ENGINE_TYPE(HomingBullet, BulletBase);

  float movableDistanceMultiplier = 1.25f;
  float homingRadius = 3.f;
  float homingConeAngle = 180.f;  ///< Degrees, full width.
  float rotateSpeed = 180.f;      ///< Degrees a second.
  Ref<class AimController> homingTarget;
  float movableDistance = 0.f;
  Vec3 previousPos{0.f};
};

}  // namespace qz
