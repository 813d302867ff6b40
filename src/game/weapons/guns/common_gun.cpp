/*
 * Fires volleys from a routine that rests, waits for an aimed target and then releases its bursts.
 * Each burst takes bullets from the shared pool, points them along a fan and hands each one a
 * callback that returns it to the pool. The gun deals no damage here itself; a bullet gets the gun
 * through Init.
 */
#include "game/weapons/guns/common_gun.h"

#include "engine/core/log.h"
#include "engine/core/math/random.h"
#include "game/framework/motion/vorovi.h"
#include "game/robot/aiming/aim_controller.h"
#include "game/weapons/projectiles/bullet_base.h"
#include "game/weapons/projectiles/bullet_pool_manager.h"

namespace qz {

ENGINE_DESCRIBE(CommonGun) {
  FIELD(spreadCount);
  FIELD(spreadAngle);
  FIELD(burstCount);
  FIELD(burstInterval);
  FIELD(randomAngle);
  FIELD(useLockOnFeature);
  FIELD(lockOnDuration);
  FIELD(warningDuration);
  FIELD(lineRenderer);
  REQUIRED(bulletPrefab);
  FIELD(muzzleVFX);
  FIELD(burstAnim);
}

void CommonGun::OnCreate() {
  GunBase::OnCreate();
  if (lineRenderer) lineRenderer->SetEnabled(false);
}

void CommonGun::RestartShooting() {
  // Unlike beams and flames, the volleys go on while the gun is disabled; only an enable starts them over.
  shooting.Stop();
  shooting = Start(Shooting());
}

// Spaces the directions evenly from edge to edge around the vertical axis: 3 bullets over 30
// degrees turn by -15, 0 and 15. A count of zero or less gives no directions.
std::vector<Vec3> CommonGun::SpreadDirections(Vec3 aim, float spreadCount, float spreadAngle) {
  std::vector<Vec3> directions;
  for (int k = 0; static_cast<float>(k) < spreadCount; ++k) {
    // A single bullet flies straight along the aim; the fan's formula would divide by zero for it.
    if (spreadCount > 1.f) {
      const float turn = static_cast<float>(k) * spreadAngle / (spreadCount - 1.f) - spreadAngle / 2.f;
      directions.push_back(AngleAxis(turn, kUp) * aim);
    } else {
      directions.push_back(aim);
    }
  }
  return directions;
}

Routine CommonGun::Shooting() {
  co_await Seconds(reload);
  while (true) {
    while (!HasValidTarget()) co_await Seconds(reload);
    // A disarmed robot holds its fire.
    co_await Until([this] { return CanShootTarget(aimController->AimTarget()) && !IsRobotDisarmed(); });
    if (useLockOnFeature) co_await LockOn(lineRenderer, bulletPrefab->radius, lockOnDuration, warningDuration);
    for (int i = 0; static_cast<float>(i) < burstCount; ++i) {
      // Disarming in mid-volley drops the bursts still to come, and the usual reload follows.
      if (IsRobotDisarmed()) break;
      FireBurst();
      co_await Seconds(burstInterval);
    }
    // The interval is waited after the last burst too, so the pause between volleys is
    // burstInterval + reload.
    co_await Seconds(reload);
  }
}

void CommonGun::FireBurst() {
  const Ref<BulletPoolManager> pool = BulletPoolManager::Instance();
  if (!pool && !std::exchange(missingPoolLogged, true)) {
    LogWarning("{} fires in a scene without a BulletPoolManager (use: weapons/bullet_pool)", object()->name());
  }
  if (!pool || !shootingPoint) return;
  // One random turn serves the whole burst, so the fan keeps its shape and only swings as a whole.
  const float turn = Random().Range(-randomAngle, randomAngle);
  const Vec3 aim = AngleAxis(turn, kUp) * shootingPoint->Forward();
  // The callback keeps the prefab by its own reference, because Release needs the same one that
  // Get was given, and it does not depend on the gun.
  const Ref<BulletBase> original = bulletPrefab;
  for (const Vec3& direction : SpreadDirections(aim, spreadCount, spreadAngle)) {
    const Ref<BulletBase> bullet = pool->Get(original);
    if (!bullet) continue;
    bullet->object()->SetPose(shootingPoint->Position(), LookRotation(direction));
    bullet->object()->SetLayerWithChildren(object()->layer());
    bullet->Init(
        [original](Ref<BulletBase> done) {
          if (const Ref<BulletPoolManager> owner = BulletPoolManager::Instance()) owner->Release(original, done);
        },
        this);
  }
  PlayMuzzleSound();
  if (muzzleVFX) muzzleVFX->Restart();
  if (burstAnim) burstAnim->Play();
}

}  // namespace qz
