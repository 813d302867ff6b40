#include "game/robot/movement/rocket_movement_with_physics_rotation.h"

#include "engine/tween/tween.h"
#include "engine/ui/controls/joystick.h"
#include "game/framework/scenes/object_find_cache.h"
#include "game/robot/controls/double_tap_to_reverse.h"
#include "game/robot/driving/car_physics.h"

namespace qz {

namespace {
constexpr float kLeanPerSpeed = 5.5f;  ///< Degrees for each unit a second.
constexpr float kRestSpeed = 2.f;      ///< At or below it the nozzles return to rest.
constexpr float kTurnLean = 50.f;      ///< Degrees of sideways lean at a full turn.
constexpr float kSettleSeconds = 3.f;
constexpr float kReverseLean = -65.f;
constexpr float kReverseSeconds = 0.5f;
}  // namespace

ENGINE_DESCRIBE(RocketMovementWithPhysicsRotation) {
  FIELD(rocketParts);
  FIELD(m_Jets);
  FIELD(m_JetsBooster);
  FIELD(m_DefaultRotateJets);
  FIELD(m_MaxForceBooster);
}

void RocketMovementWithPhysicsRotation::OnStart() {
  // Found once for every rocket a battle builds, respawns included, rather than by a walk through every scene each.
  m_DoubleTapToReverse = ObjectFindCache<DoubleTapToReverse>::Get(true);
  m_Joystick = ObjectFindCache<Joystick>::Get(true);
  m_CarPhysics = Get<CarPhysics>();
  if (m_DoubleTapToReverse) {
    m_DoubleTapToReverse->OnStartReversing.Add(this, &RocketMovementWithPhysicsRotation::OnStartReversing);
  }
}

// The gesture outlives a body that is rebuilt.
void RocketMovementWithPhysicsRotation::OnDestroy() {
  if (m_DoubleTapToReverse) {
    m_DoubleTapToReverse->OnStartReversing.Remove(this, &RocketMovementWithPhysicsRotation::OnStartReversing);
  }
}

void RocketMovementWithPhysicsRotation::OnPhysicsStep() {
  if (!m_Joystick || !m_CarPhysics || !m_CarPhysics->CarRb()) return;
  // The lean of a reverse plays out before the speed takes the nozzles back.
  if (Time::Now() < reverseLeanEnd) return;
  const Vec3 velocity = m_CarPhysics->MeasuredVelocity();
  const float speed = Length(WithY(velocity, 0.f));
  const float tilt = std::min(speed * kLeanPerSpeed, 90.f);
  for (size_t i = 0; i < rocketParts.size(); ++i) {
    const Ref<SceneObject> nozzle = rocketParts[i];
    if (!nozzle) continue;
    tween::Kill(nozzle);
    if (speed <= kRestSpeed) {
      const Vec3 rest = i < m_DefaultRotateJets.size() ? m_DefaultRotateJets[i] : kZero;
      tween::RotateLocal(nozzle, rest, kSettleSeconds);
      continue;
    }
    tween::RotateLocal(nozzle, Vec3(tilt, m_CarPhysics->RotationInput() * kTurnLean, 0.f), kSettleSeconds);
    const bool boosting = tilt >= m_MaxForceBooster;
    for (const Ref<SceneObject>& jet : m_Jets) {
      if (jet) jet->SetActive(!boosting);
    }
    for (const Ref<SceneObject>& booster : m_JetsBooster) {
      if (booster) booster->SetActive(boosting);
    }
  }
}

void RocketMovementWithPhysicsRotation::OnStartReversing() {
  reverseLeanEnd = Time::Now() + kReverseSeconds;
  for (const Ref<SceneObject>& nozzle : rocketParts) {
    if (!nozzle) continue;
    tween::Kill(nozzle);
    tween::RotateLocal(nozzle, Vec3(kReverseLean, 0.f, 0.f), kReverseSeconds);
  }
}

}  // namespace qz
