/*
 * Sprays in cycles of rest, waiting for an aimed target and flame, with damage dealt in ticks
 * while the flame lasts. The aim target decides only when a spray may start and when it ends
 * early; each tick looks for victims itself, so other opponents in the cone are hurt as well.
 * Layer masks, aiming and the damage call come from GunBase.
 */
#include "game/weapons/guns/flame_gun.h"

#include "game/robot/aiming/aim_controller.h"

#include <algorithm>

namespace qz {

ENGINE_DESCRIBE(FlameGun) {
  FIELD(throwAngle);
  REQUIRED(flameVFX);
}

void FlameGun::RestartShooting() {
  shooting.Stop();
  shooting = Start(Shooting());
}

void FlameGun::OnDisable() {
  shooting.Stop();
  if (flameVFX) flameVFX->Stop();
}

Routine FlameGun::Shooting() {
  co_await Seconds(reload);
  while (true) {
    while (!HasValidTarget()) {
      flameVFX->Stop();
      co_await Seconds(reload);
    }
    co_await Until([this] { return CanShootTarget(aimController->AimTarget()) && !IsRobotDisarmed(); });
    flameVFX->Play();
    PlayMuzzleSound();
    damageRbHashSet.clear();
    float tickTimer = 0.f;
    const float step = Time::kPhysicsStep;
    for (float t = 0.f; t <= playDuration && HasValidTarget(); t += step) {
      tickTimer += step;
      if (tickTimer >= secondsPerHit) {
        tickTimer = 0.f;
        DamageTick();
      }
      damageRbHashSet.clear();
      co_await NextPhysicsStep();
    }
    flameVFX->Stop();
    co_await Seconds(reload);
  }
}

void FlameGun::DamageTick() {
  if (!shootingPoint) return;
  const Vec3 from = shootingPoint->Position();
  std::vector<Ref<Collider>> colliders = Physics::OverlapSphere(from, aimRange, hitLayerMaskPartOnly, Triggers::Ignore);
  if (colliders.size() > 10) colliders.resize(10);  // The query's buffer holds ten.
  // Comparing cosines spares an angle for each collider: at 30 degrees the limit is about 0.866,
  // and a smaller dot product lies outside the cone.
  const float cosine = std::cos(glm::radians(throwAngle));
  for (const Ref<Collider>& collider : colliders) {
    if (!collider) continue;
    const Ref<IDamagable> victim = DamagableOf(*collider);
    const Ref<RigidBody> body = collider->Body();
    // A robot can show up through several colliders, but its body takes damage once in a tick.
    if (!victim || std::ranges::find(damageRbHashSet, body) != damageRbHashSet.end()) continue;
    const Vec3 toward = collider->ClosestPoint(from) - from;
    const float distance = Length(toward);
    // A zero distance gives no direction to divide out for the cone test.
    if (distance == 0.f || distance > aimRange) continue;
    if (Dot(toward / distance, object()->Forward()) < cosine) continue;
    if (Physics::Raycast(from, shootingPoint->Forward(), distance, hitLayerMaskWallOnly, Triggers::Ignore)) continue;
    // The body is noted only after it passes the tests, so a collider outside the cone does not
    // rule out another one of the same body.
    damageRbHashSet.push_back(body);
    DealDamage(*victim);
  }
}

}  // namespace qz
