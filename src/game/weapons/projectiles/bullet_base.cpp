/*
 * Carries a pooled bullet from firing to its return. `Init` copies from the gun what the flight
 * needs and restarts the effects; each physics step then moves the bullet through `Fly`, which
 * calls `OnHit` or reports that the range is used up. `Explode` deals the damage, shows the burst
 * and ends in `Finish`, which hands the bullet back. The `flying` flag ties these together: once
 * it is cleared, further steps, bursts and returns do nothing until the next `Init`.
 */
#include "game/weapons/projectiles/bullet_base.h"

#include "game/framework/sound/sound_manager.h"
#include "game/robot/aiming/aim_controller.h"
#include "game/robot/body/qz_part.h"
#include "game/robot/qz_robot.h"
#include "game/weapons/guns/gun_base.h"
#include "game/weapons/projectiles/bullet_pool_manager.h"
#include "game/weapons/projectiles/vfx_return_pool.h"

namespace qz {

ENGINE_DESCRIBE(BulletBase) {
  FIELD(explodeFX);
  FIELD(radius);
  FIELD(isAoE);
  FIELD(isPlayHitSound);
  FIELD(hitSoundID);
  FIELD(radiusAoE);
}
ENGINE_DESCRIBE(StraightBullet) {}
ENGINE_DESCRIBE(HomingBullet) {
  FIELD(movableDistanceMultiplier);
  FIELD(homingRadius);
  FIELD(homingConeAngle);
  FIELD(rotateSpeed);
}

void BulletBase::OnCreate() { particleSystems = object()->GetAllInChildren<ParticleEffect>(Inactive::Include); }

void BulletBase::Init(ReturnCallback callback, Ref<GunBase> firedBy) {
  returnPoolCallback = std::move(callback);
  gun = firedBy;
  attacker = gun ? gun->QzPart() : nullptr;
  // Without a gun, the mask, speed, range and team keep their earlier values.
  if (gun) {
    hitLayerMask = gun->HitLayerMask();
    bulletSpeed = gun->BulletSpeed();
    aimRange = gun->aimRange;
    const Ref<QZRobot> robot = gun->Robot();
    teamId = robot ? robot->TeamId() : 0;
  }
  flying = true;
  for (const Ref<ParticleEffect>& effect : particleSystems) {
    if (!effect) continue;
    // A reused copy may still hold particles of its last flight, so they are cleared before
    // playing again.
    effect->StopAndClear();
    effect->Play();
  }
}

bool BulletBase::Fly(float& movableDistance, Vec3& previousPos) {
  object()->SetPosition(object()->Position() + object()->Forward() * bulletSpeed * Time::kPhysicsStep);
  const Vec3 now = object()->Position();
  const float moved = Length(now - previousPos);
  movableDistance -= moved;
  // Checked before the sweep, so the step that spends the last of the range looks for no hit.
  if (movableDistance <= 0.f) return true;
  if (moved > 0.f) {
    const Vec3 direction = (now - previousPos) / moved;
    // The sweep starts at the new position and reaches as far again as the bullet just moved:
    // after going from 1.0 to 1.2 it covers 1.2 to 1.4, the stretch the next step would cross.
    if (const auto hit = Physics::SphereCast(now, radius, direction, moved, hitLayerMask, Triggers::Ignore)) {
      OnHit(*hit);
      if (!flying) return false;
    }
    previousPos = object()->Position();
  }
  return false;
}

void BulletBase::OnHit(const CastHit& hit) {
  // A point of exactly zero is taken as none given, and the bullet's own position is used.
  const Vec3 at = hit.point == Vec3(0.f) ? object()->Position() : hit.point;
  Explode(at, &hit);
}

void BulletBase::OnOutOfLifetime() { Explode(object()->Position(), nullptr); }

void BulletBase::Explode(Vec3 at, const CastHit* hit) {
  if (!flying) return;
  // A part that died with its robot deals nothing more; the bullet still bursts and goes home.
  if (attacker) {
    // An area burst needs no hit, so it also hurts what is near when the range runs out; a direct
    // bullet hurts only the collider it struck.
    if (isAoE) {
      const auto hits =
          Physics::SphereCastAll(object()->Position(), radiusAoE, kForward, radiusAoE, hitLayerMask, Triggers::Ignore);
      int count = 0;
      for (const CastHit& each : hits) {
        // The limit counts hits looked at, not victims found: if two of the first ten can take
        // damage, only those two are hurt.
        if (count++ >= 10) break;
        if (!each.collider) continue;
        if (const Ref<IDamagable> victim = GunBase::DamagableOf(*each.collider)) {
          victim->ReceiveDamage(*attacker, 0.f);
        }
      }
    } else if (hit && hit->collider) {
      if (const Ref<IDamagable> victim = GunBase::DamagableOf(*hit->collider)) victim->ReceiveDamage(*attacker, 0.f);
    }
  }
  if (explodeFX) {
    if (const Ref<BulletPoolManager> pool = BulletPoolManager::Instance()) {
      if (const Ref<VFXReturnPool> effect = pool->Get(explodeFX)) {
        effect->object()->SetPosition(at);
        effect->PlayThenReturn(explodeFX);
      }
    }
  }
  if (isPlayHitSound && hitSoundID) {
    if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->PlaySFX_3D_Pitch(hitSoundID, at, true, 1.f);
  }
  Finish();
}

void BulletBase::Finish() {
  // The flag is cleared before the callback runs, so a second call cannot put the same bullet in
  // the pool twice.
  if (!std::exchange(flying, false)) return;
  if (returnPoolCallback) returnPoolCallback(this);
}

void StraightBullet::Init(ReturnCallback callback, Ref<GunBase> firedBy) {
  BulletBase::Init(std::move(callback), firedBy);
  // The base `Init` has to run first, as it fetches `aimRange` from the gun.
  movableDistance = aimRange;
  previousPos = object()->Position();
}

void StraightBullet::OnPhysicsStep() {
  if (!flying) return;
  if (Fly(movableDistance, previousPos)) Finish();
}

void HomingBullet::Init(ReturnCallback callback, Ref<GunBase> firedBy) {
  BulletBase::Init(std::move(callback), firedBy);
  movableDistance = aimRange * movableDistanceMultiplier;
  // A pooled copy would otherwise go on chasing the target of its last flight.
  homingTarget = nullptr;
  previousPos = object()->Position();
}

void HomingBullet::OnPhysicsStep() {
  if (!flying) return;
  const auto isAlive = [](const Ref<AimController>& target) {
    const Ref<QZRobot> robot = target ? target->Robot() : nullptr;
    return robot && robot->Health() > 0.f;
  };
  // A living target is kept without testing range or cone again; a new search starts only when it
  // is gone or dead.
  if (!isAlive(homingTarget)) {
    homingTarget = AimController::FindATargetInRange(object()->Position(), homingRadius, teamId);
    if (homingTarget) {
      const Vec3 toward = homingTarget->object()->Position() - object()->Position();
      // Half the width lies on each side, so 180 degrees accepts anything up to 90 degrees off the
      // nose. A rejected candidate leaves no target, and the next step searches again.
      if (Length(toward) > 0.f && Angle(object()->Forward(), toward) > homingConeAngle / 2.f) homingTarget = nullptr;
    }
  }
  if (homingTarget) {
    const Vec3 toward = homingTarget->object()->Position() - object()->Position();
    if (Length(toward) > 0.f) {
      // The turn is limited per step: at 180 degrees a second, a quarter turn takes half a second.
      object()->SetRotation(
          RotateTowards(object()->Rotation(), LookRotation(toward), rotateSpeed * Time::kPhysicsStep));
    }
  }
  if (Fly(movableDistance, previousPos)) OnOutOfLifetime();
}

}  // namespace qz
