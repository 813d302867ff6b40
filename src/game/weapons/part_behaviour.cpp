#include "game/weapons/part_behaviour.h"

#include "engine/core/math/random.h"
#include "engine/physics/rigid_body.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/qz_robot.h"
#include "game/stage/obstacles/qz_obstacle_part.h"

namespace qz {

ENGINE_DESCRIBE(PartBehaviour) {
  FIELD(attackCycleTime);
  FIELD(qzPart);
  FIELD(rb);
  FIELD(forceAxis);
}

void RigidbodyState::UpdateState(Ref<RigidBody> body) {
  if (!body) return;
  position = body->Position();
  rotation = body->Rotation();
  velocity = body->Velocity();
  angularVelocity = body->AngularVelocity();
}

RangeFloatValue& PartBehaviour::DelayRandomRange() {
  struct Holder {
    RangeFloatValue range{0.f, 3.f};
  };
  return PerRun<Holder>().range;
}

void PartBehaviour::OnCreate() {
  // Without an editor, the part and body on the behaviour's own object stand in for missing references.
  if (!qzPart) qzPart = object()->Get<QZPart>();
  if (!rb) rb = object()->Get<RigidBody>();
}

void PartBehaviour::OnStart() { Start(StartDelay()); }

Routine PartBehaviour::StartDelay() {
  SetEnabled(false);
  co_await Seconds(GetRandomDelayTime());
  // A robot disarmed meanwhile keeps its weapons off until it is armed again.
  if (!IsRobotDisarmed()) SetEnabled(true);
}

bool PartBehaviour::IsObstacle() const { return qzPart && qzPart.As<QZObstaclePart>(); }

Ref<QZRobot> PartBehaviour::Robot() const {
  if (!qzPart) return nullptr;
  const Ref<QZChassis> chassis = qzPart->RobotChassis();
  return chassis ? chassis->Robot() : nullptr;
}

bool PartBehaviour::IsRobotDisarmed() const {
  const Ref<QZRobot> robot = Robot();
  return robot && robot->IsDisarmed();
}

Vec3 PartBehaviour::GetAxis(const std::vector<QZAxis>& axes, const SceneObject& frame) {
  Vec3 sum(0.f);
  for (const QZAxis axis : axes) {
    switch (axis) {
      case QZAxis::Right:
        sum += frame.Right();
        break;
      case QZAxis::Up:
        sum += frame.Up();
        break;
      case QZAxis::Forward:
        sum += frame.Forward();
        break;
      case QZAxis::Left:
        sum -= frame.Right();
        break;
      case QZAxis::Down:
        sum -= frame.Up();
        break;
      case QZAxis::Backward:
        sum -= frame.Forward();
        break;
      default:
        break;
    }
  }
  return sum;
}

Vec3 PartBehaviour::GetRigidbodyAxes() const { return rb ? GetAxis(forceAxis, *rb->object()) : Vec3(0.f); }

float PartBehaviour::GetRandomDelayTime() const {
  const RangeFloatValue& range = DelayRandomRange();
  // A weapon of a showpiece wakes when it likes: only seen, it must not move the source that decides later fights.
  const Ref<QZRobot> robot = Robot();
  RandomSource& source = robot && robot->IsShowpiece() ? VisualRandom() : Random();
  return source.Range(range.minValue(), range.maxValue());
}

bool PartBehaviour::IsAbleToDealDamage(const Contact&, QueryResult& result) {
  result = QueryResult::Default();
  return true;
}

}  // namespace qz
