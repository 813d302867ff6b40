/*
 * Drives blinking laser fences and a controller that lights groups of them in turn. Timer switches
 * the whole component on and off, while the controller goes through OnController and
 * OffController; both paths meet in SwitchOn and SwitchOff, which keep beams, navigation hole and
 * hum in step. While the fence is live, OnFrame traces each laid-out beam and hurts what it
 * touches. All beams of a fence share one set of hit effects and one record of when each robot was
 * last hurt.
 */
#include "game/stage/obstacles/electric/laser_fence.h"

#include "engine/audio/sound_source.h"
#include "engine/effects/particle_effect.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/tween/tween.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/body/qz_part.h"
#include "game/robot/qz_robot.h"

namespace qz {

ENGINE_DESCRIBE(LaserFenceLaser) { FIELD(normalizedHeight); }

ENGINE_DESCRIBE(LaserFence) {
  FIELD(width);
  FIELD(lasers);
  ACTION(OnController);
  ACTION(OffController);
}

// Both ray points sit `beam::kRayPointOffset` in from the poles. The right one is also remembered,
// because OnFrame hands it to the stopper code as the beam's unshortened end.
void LaserFenceLaser::SetLaserPos(float halfWidth, float height) {
  if (!IsLaidOut()) return;
  laserModel->SetLocalPosition(Vec3(0.f, height, 0.f));
  Vec3 left = LeftRayPoint()->LocalPosition(), right = RightRayPoint()->LocalPosition();
  left.x = beam::kRayPointOffset - halfWidth;
  right.x = halfWidth - beam::kRayPointOffset;
  LeftRayPoint()->SetLocalPosition(left);
  RightRayPoint()->SetLocalPosition(right);
  originalRightRayPointPos = right;
}

void LaserFence::OnCreate() {
  Base::OnCreate();
  for (LaserFenceLaser& laser : lasers) {
    if (laser.IsLaidOut()) laser.Prepare(segmentLength, amplitude, frequency);
  }
  _isOnController = true;
}

void LaserFence::OnStart() {
  if (!alwaysEnableLaser) Start(Timer());
}

void LaserFence::OnEnable() { SwitchOn(); }
void LaserFence::OnDisable() { SwitchOff(); }

void LaserFence::OnController() {
  _isOnController = true;
  SwitchOn();
}

void LaserFence::OffController() {
  _isOnController = false;
  SwitchOff();
}

void LaserFence::SwitchOn() {
  for (const LaserFenceLaser& laser : lasers) laser.ShowLine(true);
  if (navMeshObstacle) navMeshObstacle->SetEnabled(true);
  // OnEnable and OnController both lead here, so a hum that is already playing is left alone.
  if (const Ref<SoundSource> hum = object()->Get<SoundSource>(); hum && !hum->IsPlaying()) hum->Play();
}

void LaserFence::SwitchOff() {
  for (const LaserFenceLaser& laser : lasers) laser.ShowLine(false);
  if (navMeshObstacle) navMeshObstacle->SetEnabled(false);
  if (const Ref<SoundSource> hum = object()->Get<SoundSource>()) hum->Stop();
  // OnFrame returns before its own Stop while the controller has the fence off, so the hit effects
  // must be ended here.
  Hits().Stop();
}

// The routine belongs to the object, so it goes on while the component is off. The warning lamps swell through the
// dark time and snap away when the beams return.
Routine LaserFence::Timer() {
  while (true) {
    co_await Seconds(enableLaserDuration);
    for (const Ref<SceneObject>& warning : warningEffects) {
      // The tween spans both waits below: with 1 s and 2 s the lamps grow for 3 s and reach 0.3
      // just as the beams return.
      if (warning) tween::Scale(warning, 0.3f, changeInDuration + disableLaserDuration);
    }
    SetEnabled(false);
    co_await Seconds(changeInDuration);
    co_await Seconds(disableLaserDuration);
    SetEnabled(true);
    for (const Ref<SceneObject>& warning : warningEffects) {
      if (warning) tween::Scale(warning, 0.f, 0.3f);
    }
  }
}

void LaserFence::OnFrame() {
  if (!_isOnController) return;
  bool anyTarget = false;
  for (LaserFenceLaser& laser : lasers) {
    if (!laser.IsLaidOut()) continue;
    if (isOnePillar) {
      beam::FollowStopper(laser.LeftRayPoint(), laser.RightRayPoint(), laser.originalRightRayPointPos,
                          laser.maxRayDistance, allLayersIgnoreMyself);
    }
    // `|=` does not short-circuit, so later beams still hurt after an earlier one has found a
    // target.
    anyTarget |= HitAlong(laser);
  }
  // Decided after the loop because the beams share these effects: one beam that misses must not
  // end the effects of another that hits.
  if (!anyTarget) {
    Hits().Stop();
  }
}

bool LaserFence::HitAlong(LaserFenceLaser& laser) {
  return laser.HurtAlong(
      allLayersIgnoreMyself, Hits(), [this](const Ref<QZPart>& part) { return IsAbleToCauseDamage(part); },
      [this](const Ref<QZPart>& part) { CauseDamage(part); });
}

bool LaserFence::IsAbleToCauseDamage(const Ref<QZPart>& part) const {
  // The limit is per robot, not per part or beam. With an interval of 0.5 s, a robot hurt at 10.0
  // through one part cannot be hurt through another before 10.5.
  const Ref<QZRobot> robot = RobotOf(part);
  return robot && lastTimeCauseDamageDict.IsDue(robot, causeDamageEverySecs);
}

void LaserFence::CauseDamage(const Ref<QZPart>& part) {
  // Nothing here checks the interval or the part, so IsAbleToCauseDamage has to be asked first.
  lastTimeCauseDamageDict.Stamp(RobotOf(part));
  part->ReceiveDamage(*this, 0.f);
}

ENGINE_DESCRIBE(LazerGroup) { FIELD(LaserFences); }

ENGINE_DESCRIBE(LaserControllerGroup) {
  FIELD(enableDuration);
  FIELD(lazerGroups);
  ACTION(DisableAllLazer);
}

void LaserControllerGroup::OnStart() {
  // Run reads the first group without a check, so it must not start on an empty list.
  if (!lazerGroups.empty()) Start(Run());
}

void LaserControllerGroup::Light(const LazerGroup& group, bool lit) {
  for (const Ref<LaserFence>& fence : group.LaserFences) {
    if (!fence) continue;
    if (lit) {
      fence->OnController();
    } else {
      fence->OffController();
    }
  }
}

void LaserControllerGroup::DisableAllLazer() {
  for (const LazerGroup& group : lazerGroups) Light(group, false);
}

Routine LaserControllerGroup::Run() {
  DisableAllLazer();
  size_t index = 0;
  Light(lazerGroups[index], true);
  while (true) {
    co_await Seconds(enableDuration);
    // Three groups at 3 s each: the first is lit from 0 to 3, the second to 6, the third to 9,
    // then the index wraps to 0. A single group goes dark and is lit again at once.
    if (++index >= lazerGroups.size()) {
      DisableAllLazer();
      index = 0;
    } else {
      // The old group goes dark before the next is lit, so a fence listed in both ends up lit.
      Light(lazerGroups[index - 1], false);
    }
    Light(lazerGroups[index], true);
  }
}

}  // namespace qz
