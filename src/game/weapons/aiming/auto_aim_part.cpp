/*
 * Each frame this searches a sphere for the nearest part of another team, then tests that part
 * against a cone around its own car's forward direction. A hit turns the pillar towards the
 * target's car and refills a hold timer; otherwise the timer runs down and TurnBack swings the
 * pillar to the rotation saved at start.
 */
#include "game/weapons/aiming/auto_aim_part.h"

#include "engine/physics/physics.h"
#include "engine/tween/tween.h"
#include "game/robot/body/connected_part.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/driving/car_physics.h"
#include "game/robot/qz_robot.h"
#include "game/weapons/aiming/circle_line_renderer.h"

namespace qz {

ENGINE_DESCRIBE(AutoAimPart) {
  FIELD(_rbPart);
  FIELD(_pillarGun);
  FIELD(_timeResetAxis);
  FIELD(maxDistance);
  FIELD(detectionAngle);
  FIELD(IsActiveAutoAim);
}

void AutoAimPart::OnStart() {
  m_MyPart = object()->GetInParents<QZPart>();
  if (_pillarGun) _rotationStart = ToEuler(_pillarGun->LocalRotation());
  // Parts on this object's own layer are left out of the search altogether.
  _detectionLayer = AllOtherNamedLayers(object()->layer());
}

Ref<CarPhysics> AutoAimPart::OwnCar() {
  // Looked up on demand and kept once found; until then each call tries again.
  if (!m_CarPhysics) {
    const Ref<ConnectedPart> part = object()->GetInParents<ConnectedPart>();
    const Ref<QZChassis> chassis = part ? part->RobotChassis() : nullptr;
    if (chassis) m_CarPhysics = chassis->CarPhysics();
  }
  return m_CarPhysics;
}

void AutoAimPart::OnFrame() {
  if (!IsActiveAutoAim || !_rbPart || !_pillarGun) return;
  const Ref<QZChassis> ownChassis = m_MyPart ? m_MyPart->RobotChassis() : nullptr;
  const Ref<QZRobot> ownRobot = ownChassis ? ownChassis->Robot() : nullptr;
  Ref<QZPart> target;
  float nearest = kInfinity;
  for (const Ref<Collider>& collider :
       Physics::OverlapSphere(object()->Position(), maxDistance, _detectionLayer, Triggers::Ignore)) {
    const Ref<QZPart> part = collider ? collider->object()->Get<QZPart>() : nullptr;
    const Ref<QZChassis> chassis = part ? part->RobotChassis() : nullptr;
    const Ref<QZRobot> robot = chassis ? chassis->Robot() : nullptr;
    // Parts without a robot are skipped, as are those of the same team.
    if (!robot || (ownRobot && robot->TeamId() == ownRobot->TeamId())) continue;
    const float distance = Distance(object()->Position(), part->object()->Position());
    if (distance < nearest) {
      nearest = distance;
      target = part;
    }
  }
  const Ref<CarPhysics> own = OwnCar();
  const Ref<CarPhysics> targetCar = target ? target->RobotChassis()->CarPhysics() : nullptr;
  if (target && targetCar && own) {
    const Vec3 ownForward = own->object()->Forward();
    const float o = Angle(ownForward, target->object()->Position() - own->object()->Position());
    const float v = Angle(ownForward, kUp);
    // The angle is full width, so 45 allows 22.5 degrees to either side.
    if (o <= detectionAngle / 2.f && targetCar->IsEnabled()) {
      // A level car gives 90 here. With the nose raised 20 degrees or more, or lowered 50 or more,
      // the pillar turns back at once, without waiting for the timer.
      if (v <= 70.f || v >= 140.f) {
        TurnBack();
        return;
      }
      // Refilled on each aimed frame, so with 1.5 the aim is held about 1.5 seconds after the last
      // one.
      _timeMinus = _timeResetAxis;
      tween::LookAt(_pillarGun, targetCar->object()->Position(), 0.3f);
      m_IsAimTarget = true;
    }
  }
  _timeMinus -= Time::Delta();
  if (_timeMinus <= 0.f) TurnBack();
}

void AutoAimPart::TurnBack() {
  if (ToEuler(_pillarGun->LocalRotation()) == _rotationStart) return;
  tween::Kill(_pillarGun);
  tween::RotateLocal(_pillarGun, FromEuler(_rotationStart), 0.2f);
  m_IsAimTarget = false;
}

}  // namespace qz
