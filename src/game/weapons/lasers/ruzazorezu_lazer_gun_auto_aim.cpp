/*
 * Each frame runs in two halves: OnFrame stores the barrel's pose, then OnLateFrame picks a target
 * from the radar's list and turns the barrel a limited step from that stored pose. Choosing and
 * turning both rest on CalcSignedAngle, so a target is ranked by the same angle the barrel then
 * has to cover. Initialize has to run before Begin, which reads the config. Until Begin has built
 * the radar, a frame after the start, OnLateFrame does nothing.
 */
#include "game/weapons/lasers/ruzazorezu_lazer_gun_auto_aim.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "game/ai/ai_bot_controller.h"
#include "game/robot/driving/car_physics.h"
#include "game/robot/qz_robot.h"
#include "game/weapons/lasers/ruzazorezu_lazer_gun_behaviour.h"
#include "game/weapons/lasers/ruzazorezu_lazer_gun_config_so.h"

namespace qz {

ENGINE_DESCRIBE(RuzazorezuLazerGunAutoAim) {
  FIELD(originLocalRotation);
  FIELD(firePointTransform);
  FIELD(gunTransform);
}

void RuzazorezuLazerGunAutoAim::Initialize(Ref<RuzazorezuLazerGunBehaviour> gun) {
  lazerGun = gun;
  configSO = gun->ConfigSO();
  firePointTransform = gun->FirePointTransform();
  gunTransform = gun->LazerGunTransform();
}

Routine RuzazorezuLazerGunAutoAim::Begin() {
  currentLocalRotation = originLocalRotation;
  co_await NextFrame();
  const Ref<QZRobot> robot = lazerGun ? lazerGun->GunRobot() : nullptr;
  const Ref<AIBotController> driver = robot ? robot->AIBotController() : nullptr;
  // Built and initialised with no wait in between, so OnLateFrame cannot meet a half-prepared
  // radar.
  radarDetector.emplace();
  radarDetector->Initialize(driver, configSO->AutoAimMaxRange(), configSO->AutoAimMaxAngle(), true);
  radarDetector->SetIsEnabled(static_cast<bool>(driver));
}

void RuzazorezuLazerGunAutoAim::OnFrame() {
  if (gunTransform) currentLocalRotation = gunTransform->LocalRotation();
}

void RuzazorezuLazerGunAutoAim::OnLateFrame() {
  if (!radarDetector || !configSO) return;
  ChooseTarget();
  Turn();
}

void RuzazorezuLazerGunAutoAim::ChooseTarget() {
  const RadarDetector::RobotList* robots = radarDetector->ScanAllRobotsInDetectArea();
  // Cleared at each scan, so a target set from outside lasts only until the next one.
  AimTarget = nullptr;
  if (!robots) return;
  float smallest = kInfinity;
  for (const RadarDetector::RobotHit& hit : *robots) {
    const Ref<SceneObject> body = hit.robot ? hit.robot->ChassisInstanceTransform() : nullptr;
    if (!body) continue;
    // A missing fire point gives minus infinity; its absolute value is not below the starting
    // infinity, so that robot is passed over.
    const float change = std::abs(CalcSignedAngle(body));
    // The first of equals wins.
    if (change < smallest) {
      smallest = change;
      AimTarget = body;
    }
  }
}

void RuzazorezuLazerGunAutoAim::Turn() {
  if (!gunTransform) return;
  Quat goal = originLocalRotation;
  if (AimTarget && firePointTransform) {
    const float angle = CalcSignedAngle(AimTarget);
    desiredLocalRotation = gunTransform->LocalRotation() * AngleAxis(angle, kRight);
    goal = desiredLocalRotation;
  }
  const float maxStep = configSO->AutoAimRotateSpeed() * Time::Delta();
  const float dot = std::abs(glm::dot(currentLocalRotation, goal));
  // Within about 0.16 degrees the barrel counts as arrived, which also keeps a zero angle out of
  // the division below.
  const float angle = dot > 0.999999f ? 0.f : 2.f * std::acos(std::min(dot, 1.f)) * kRadToDeg;
  // At 360 degrees a second a frame of 0.02 s allows 7.2 degrees; with 36 to go that is 0.2 of the
  // way. The cap at 1 prevents overshooting.
  const Quat turned = angle == 0.f ? goal : SlerpUnclamped(currentLocalRotation, goal, std::min(1.f, maxStep / angle));
  const RangeFloatValue& range = configSO->MinMaxAngleRange();
  const float pitch = std::clamp(PitchOf(turned), range.minValue(), range.maxValue());
  gunTransform->SetLocalRotation(FromEuler(pitch, 0.f, 0.f));
}

float RuzazorezuLazerGunAutoAim::PitchOf(Quat rotation) {
  const Vec3 euler = ToEuler(rotation);
  // A pitch of 100 degrees can come back as (80, 180, 180), which this turns into 100 again.
  return euler.y > 0.f && euler.z > 0.f ? 180.f - euler.x : euler.x;
}

float RuzazorezuLazerGunAutoAim::DesiredLocalAngleX() const { return PitchOf(desiredLocalRotation); }

Vec3 RuzazorezuLazerGunAutoAim::CalcClosestPoint(Ref<SceneObject> target) const {
  if (!target) return kZero;
  const Vec3 right = firePointTransform->Right();
  const Vec3 normal = Length(right) > 1e-5f ? Normalized(right) : kZero;
  const Vec3 at = target->Position();
  // Drops the target's sideways offset by projecting it onto the plane through the fire point,
  // since pitch alone cannot make that offset up.
  Vec3 point = at - normal * (Dot(normal, at) - Dot(normal, firePointTransform->Position()));
  if (configSO->IsAimToGround()) {
    const Ref<AIBotController> driver = radarDetector ? radarDetector->BotController() : nullptr;
    const Ref<CarPhysics> car = driver ? driver->CarPhysics() : nullptr;
    const LayerMask ground = car ? car->RaycastMask() : LayerMask();
    if (const auto hit = Physics::Raycast(point, -kUp, kInfinity, ground, Triggers::Include)) {
      point.y = hit->point.y + configSO->OffsetFromGround();
    }
  }
  return point;
}

float RuzazorezuLazerGunAutoAim::CalcSignedAngle(Ref<SceneObject> target) const {
  if (!target || !firePointTransform || !gunTransform) return -kInfinity;
  const Vec3 gun = gunTransform->Position();
  const Vec3 first = firePointTransform->Position() - gun;
  const Vec3 second = CalcClosestPoint(target) - gun;
  const float lengths = Length(first) * Length(second);
  const float unsignedAngle =
      lengths < 1e-15f ? 0.f : std::acos(std::clamp(Dot(first, second) / lengths, -1.f, 1.f)) * kRadToDeg;
  // The cross product gives the side: with right along x, a fire point ahead on z and a target
  // straight below, the result is +90.
  return Dot(firePointTransform->Right(), Cross(first, second)) >= 0.f ? unsignedAngle : -unsignedAngle;
}

}  // namespace qz
