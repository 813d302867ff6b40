/*
 * Runs a set of beams each frame, hurts the robots in them and, unless they are set to stay on,
 * blinks them. Cycle does this by switching the component itself off and on, so the enable and
 * disable handlers keep lines, navigation hole and hit effects in step with it. The beams share
 * one hit clock, so a robot standing in two of them is still hurt at the pace of one.
 */
#include "game/stage/obstacles/electric/electric_barrier.h"

#include "game/stage/obstacles/electric/death_crackle.h"

#include "engine/effects/particle_effect.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/tween/tween.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/qz_robot.h"

namespace qz {

ENGINE_DESCRIBE(LaserElectric) {}

ENGINE_DESCRIBE(ElectricBarrier) {
  FIELD(lasers);
  FIELD(_electricVFX);
  FIELD(_electricLazerBeams);
}

void ElectricBarrier::OnCreate() {
  Base::OnCreate();
  for (LaserElectric& laser : lasers) {
    // A beam whose model lacks its two ray points is skipped here and again in OnFrame, as
    // preparing it reads both.
    if (laser.IsLaidOut()) laser.Prepare(segmentLength, amplitude, frequency);
  }
}

void ElectricBarrier::OnStart() {
  if (!alwaysEnableLaser) Start(Cycle());
}

void ElectricBarrier::OnEnable() {
  ShowLines(true);
  if (navMeshObstacle) navMeshObstacle->SetEnabled(true);
}

void ElectricBarrier::OnDisable() {
  ShowLines(false);
  if (navMeshObstacle) navMeshObstacle->SetEnabled(false);
  Hits().Stop();
}

void ElectricBarrier::ShowLines(bool shown) {
  for (const LaserElectric& laser : lasers) laser.ShowLine(shown);
}

// The routine belongs to the object, so it goes on while the component is off.
Routine ElectricBarrier::Cycle() {
  while (true) {
    co_await Seconds(enableLaserDuration);
    for (const Ref<SceneObject>& beam : _electricLazerBeams) {
      if (beam) beam->SetActive(false);
    }
    SetEnabled(false);
    // Both waits pass with the beams off: by default they show for 2 seconds and are gone for 3.
    co_await Seconds(changeInDuration);
    co_await Seconds(disableLaserDuration);
    for (const Ref<SceneObject>& beam : _electricLazerBeams) {
      if (beam) beam->SetActive(true);
    }
    SetEnabled(true);
    for (const Ref<SceneObject>& warning : warningEffects) {
      if (warning) tween::Scale(warning, 0.f, 0.3f);
    }
  }
}

void ElectricBarrier::OnFrame() {
  bool anyTarget = false;
  for (size_t i = 0; i < lasers.size(); ++i) {
    LaserElectric& laser = lasers[i];
    if (!laser.IsLaidOut()) continue;
    if (isOnePillar) {
      // The far end is moved before HitAlong, which looks only as far as the right point stands
      // now.
      beam::FollowStopper(laser.LeftRayPoint(), laser.RightRayPoint(), laser.originalRightRayPointPos,
                          laser.maxRayDistance, allLayersIgnoreMyself);
      if (i < _electricLazerBeams.size() && _electricLazerBeams[i]) {
        const Vec3 left = laser.LeftRayPoint()->Position(), right = laser.RightRayPoint()->Position();
        // Ray points 8.5 apart give a length scale of 2.
        _electricLazerBeams[i]->SetLocalScale(Vec3(1.f, Distance(left, right) / 4.25f, 1.f));
        _electricLazerBeams[i]->SetPosition((left + right) * 0.5f);
      }
    }
    anyTarget |= HitAlong(laser);
  }
  // The hit effects are shared by all beams, so they stop only once none of them has a part in it.
  if (!anyTarget) {
    Hits().Stop();
  }
}

bool ElectricBarrier::HitAlong(LaserElectric& laser) {
  return laser.HurtAlong(
      allLayersIgnoreMyself, Hits(),
      [this](const Ref<QZPart>& part) {
        const Ref<QZRobot> robot = RobotOf(part);
        return robot && lastTimeCauseDamageDict.TryHit(robot, causeDamageEverySecs);
      },
      [this](const Ref<QZPart>& part) {
        const Ref<QZRobot> robot = RobotOf(part);
        part->ReceiveDamage(*this, 0.f);
        // Health is read after the damage, so the killing hit itself starts the crackle.
        if (robot && robot->Health() <= 0.f) MarkDead(part);
      });
}

// A robot the beam killed crackles where it lies, once.
void ElectricBarrier::MarkDead(const Ref<QZPart>& part) {
  CrackleOverDeadRobot(part, _electricVFX, object(), _saveObjectDead);
}

}  // namespace qz
