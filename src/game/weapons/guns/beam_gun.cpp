/*
 * Runs one routine that rests, waits for an aimed target, locks on if asked to, and then holds the
 * beam while casting anew each physics step. The cast from GunBase moves the beam's end and tells
 * what was met, and only a tick turns that into damage. Enabling starts the routine and disabling
 * stops it, so both ways out must leave the beam and its effects off.
 */
#include "game/weapons/guns/beam_gun.h"

#include "game/robot/aiming/aim_controller.h"

namespace qz {

ENGINE_DESCRIBE(BeamGun) {
  FIELD(beamRadius);
  FIELD(useLockOnFeature);
  FIELD(lockOnDuration);
  FIELD(warningDuration);
  FIELD(lineRenderer);
  FIELD(muzzleVFX);
  FIELD(collideVFX);
  REQUIRED(laserRenderer);
}

void BeamGun::OnCreate() {
  GunBase::OnCreate();
  if (lineRenderer) lineRenderer->SetEnabled(false);
  laserRenderer->SetEnabled(false);
  if (muzzleVFX) muzzleVFX->StopAndClear();
  if (collideVFX) collideVFX->StopAndClear();
}

void BeamGun::RestartShooting() {
  shooting.Stop();
  shooting = Start(Shooting());
}

void BeamGun::OnDisable() {
  shooting.Stop();
  // Stopping the routine in mid lock-on skips the step that hides this line, so it is hidden here.
  if (lineRenderer) lineRenderer->SetEnabled(false);
  EndBeam();
}

void BeamGun::EndBeam() {
  if (laserRenderer) laserRenderer->SetEnabled(false);
  if (muzzleVFX) muzzleVFX->StopAndClear();
  if (collideVFX) collideVFX->StopAndClear();
}

Routine BeamGun::Shooting() {
  co_await Seconds(reload);
  while (true) {
    while (!HasValidTarget()) {
      laserRenderer->SetEnabled(false);
      if (lineRenderer) lineRenderer->SetEnabled(false);
      co_await Seconds(reload);
    }
    co_await Until([this] { return CanShootTarget(aimController->AimTarget()) && !IsRobotDisarmed(); });
    if (useLockOnFeature) co_await LockOn(lineRenderer, beamRadius, lockOnDuration, warningDuration);
    if (muzzleVFX) muzzleVFX->Play();
    if (collideVFX) collideVFX->Play();
    PlayMuzzleSound();
    laserRenderer->SetEnabled(true);
    laserRenderer->points = {Vec3(0.f), Vec3(0.f)};
    float tickTimer = 0.f;
    const float step = Time::kPhysicsStep;
    for (float t = 0.f; t <= playDuration && HasValidTarget(); t += step) {
      tickTimer += step;
      const bool isTick = tickTimer >= secondsPerHit;
      // The timer restarts from zero, so ticks fall on whole steps: 0.05 seconds per hit with a
      // step of 0.02 ticks every 0.06. A tick that meets nothing is spent all the same.
      if (isTick) tickTimer = 0.f;
      const std::optional<CastHit> hit = CastToTarget(beamRadius, laserRenderer.get());
      if (!hit) {
        if (collideVFX) collideVFX->object()->SetPosition(TargetPosition());
      } else {
        if (isTick) {
          if (const Ref<IDamagable> victim = DamagableOf(*hit->collider)) DealDamage(*victim);
        }
        const Vec3 end = hit->point != Vec3(0.f) ? hit->point : shootingPoint->Position();
        if (collideVFX) collideVFX->object()->SetPosition(end);
        // CastToTarget leaves the line's end alone when the hit point is zero, so the beam is
        // drawn back to the muzzle here.
        if (hit->point == Vec3(0.f)) laserRenderer->points[1] = Vec3(0.f);
      }
      co_await NextPhysicsStep();
    }
    EndBeam();
    co_await Seconds(reload);
  }
}

}  // namespace qz
