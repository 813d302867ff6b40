/*
 * Runs two kinds of tilting floor, one driven by the weight found in a box and the other by a
 * timer. The see-saw looks for colliders at each physics step, turns their masses and distances
 * into one angle and hands it to Aim, or aims at level when the box is empty. The timed floor
 * loops in TiltRoutine. Both move through tweens that the code starts without waiting for them to
 * finish.
 */
#include "game/stage/terrain/tilting_floors.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/tween/tween.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/body/qz_part.h"
#include "game/stage/terrain/contact_ground.h"

namespace qz {

ENGINE_DESCRIBE(SeeSawStage) {
  FIELD(m_StartTiltedDelay);
  FIELD(m_MaxTiltAngle);
  FIELD(m_TiltSpeed);
  FIELD(m_TorqueMultiplier);
  FIELD(tiltRecoverySpeed);
  FIELD(distanceMultiplier);
  // Required because Aim passes the axis to the tweens without testing it.
  REQUIRED(m_Axis);
  FIELD(boxSize);
  FIELD(boxOffset);
  FIELD(detectLayer);
  FIELD(onTilt);
}

ENGINE_DESCRIBE(TiltedFloor) {
  FIELD(m_IsRandom);
  FIELD(m_TiltDirection);
  FIELD(m_TiltAngle);
  FIELD(m_TiltDuration);
  FIELD(m_TiltHold);
  FIELD(m_TiltInterval);
  FIELD(onTilt);
}

void SeeSawStage::OnStart() {
  After(m_StartTiltedDelay, [this] { m_IsCanRotation = true; });
}

void SeeSawStage::OnPhysicsStep() {
  if (!m_IsCanRotation) return;
  const Vec3 center = object()->Position() + object()->Rotation() * boxOffset;
  const auto found = Physics::OverlapBox(center, boxSize * 0.5f, object()->Rotation(), detectLayer);
  // Raised only on the change from empty to loaded, so `loaded` must be updated after this line.
  if (!found.empty() && !loaded) onTilt.Raise();
  loaded = !found.empty();
  if (found.empty()) {
    RecoverBalance();
  } else {
    ApplyCarTilt(found);
  }
}

// Aims at summed torque over summed mass. With the default multipliers, one collider of mass 2 at
// local x = 1 gives (0 - 2 * 1 * 1 * 1.5) * 10 = -30, and -30 / 2 = -15 degrees; at x = 2 the
// result of -60 is clamped to -30. A robot leans once for each of its colliders found.
void SeeSawStage::ApplyCarTilt(const std::vector<Ref<Collider>>& colliders) {
  float mass = 0.f;
  float torque = 0.f;
  const auto lean = [&](float weight, const Ref<Collider>& collider) {
    const float d = object()->PointToLocal(collider->object()->Position()).x;
    mass += weight;
    // The running torque is scaled after every contribution, so the first ones weigh the most.
    torque = (torque - weight * d * std::abs(d) * distanceMultiplier) * m_TorqueMultiplier;
  };
  for (const Ref<Collider>& collider : colliders) {
    if (!collider) continue;
    std::erase_if(m_Cars, [](const auto& car) { return !car.first && !car.second; });
    const Ref<QZPart> part = PartOf(collider);
    if (!part) {
      if (const Ref<RigidBody> own = collider->Body()) lean(own->mass(), collider);
      continue;
    }
    const Ref<QZChassis> chassis = part->RobotChassis();
    if (!chassis) continue;
    auto car = std::ranges::find(m_Cars, chassis, &std::pair<Ref<QZChassis>, Ref<RigidBody>>::first);
    if (car == m_Cars.end()) car = m_Cars.insert(m_Cars.end(), {chassis, part->RobotBaseBody()});
    if (car->second) lean(car->second->mass(), collider);
  }
  // With nothing weighed, returning avoids a division by zero and leaves the last aim in force.
  if (mass <= 0.f) return;
  Aim(std::clamp(torque / mass, -m_MaxTiltAngle, m_MaxTiltAngle), m_TiltSpeed, engine::Ease::InOutSine);
}

void SeeSawStage::RecoverBalance() { Aim(0.f, tiltRecoverySpeed, engine::Ease::OutSine); }

// Restarted every step from where the axis stands, so the plank creeps toward the latest aim.
void SeeSawStage::Aim(float angle, float duration, engine::Ease ease) {
  targetAngle = angle;
  tween::Kill(m_Axis);
  tween::RotateLocal(m_Axis, Vec3(0.f, 0.f, angle), duration).Ease(ease).Update(TweenUpdate::Physics);
}

Vec3 TiltedFloor::GetTiltDirection() {
  // Same order as TiltDirection, whose value serves as the index.
  static constexpr Vec3 kDirections[] = {{1.f, 0.f, 0.f}, {-1.f, 0.f, 0.f}, {0.f, 0.f, 1.f}, {0.f, 0.f, -1.f}};
  const int pick = m_IsRandom ? Random().Range(0, 4) : static_cast<int>(m_TiltDirection);
  return kDirections[pick];
}

Routine TiltedFloor::TiltRoutine() {
  for (;;) {
    co_await Seconds(m_TiltInterval);
    const Vec3 direction = GetTiltDirection();
    // Forward tips about x, right about -z.
    const Vec3 tilt{direction.z * m_TiltAngle, 0.f, -direction.x * m_TiltAngle};
    // Adds to the current rotation, while the levelling goes to local zero. With the default
    // times, tilts start at 2, 4.5 and 7 seconds.
    tween::RotateLocal(object(), tilt, m_TiltDuration, RotateMode::LocalAxisAdd).Ease(engine::Ease::InOutSine);
    onTilt.Raise();
    co_await Seconds(m_TiltHold);
    tween::RotateLocal(object(), Vec3(0.f), m_TiltDuration).Ease(engine::Ease::InOutSine);
  }
}

}  // namespace qz
