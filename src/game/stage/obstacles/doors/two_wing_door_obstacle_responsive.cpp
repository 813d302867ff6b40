/*
 * Moves and scales two mirrored wings between configured poses, and reopens them when something is
 * caught while they close. OpenDoors and CloseDoors have SetupDoorSequences build one sequence per
 * wing, then wait for both, while KeepRootsOnWings carries the root objects along. OnFrame answers
 * an obstacle only while m_IsRunning is set. DoorOpenDurationOnObstacle then takes over from the
 * cycle, holds the wings and restarts the loop, and the finished opening sets m_IsRunning again.
 */
#include "game/stage/obstacles/doors/two_wing_door_obstacle_responsive.h"

#include "engine/tween/tween.h"
#include "game/stage/obstacles/doors/collider_obstacle_door.h"

namespace qz {

ENGINE_DESCRIBE(DoorTransformConfig) {
  FIELD(OpenPosition);
  FIELD(ClosePosition);
  FIELD(OpenScale);
  FIELD(CloseScale);
}

ENGINE_DESCRIBE(TwoWingDoorObstacleResponsive) {
  FIELD(m_RootLeft);
  FIELD(m_RootRight);
  FIELD(m_DoorOpenDurationOnObstacle);
  FIELD(m_IsOpenTheFirstTime);
  FIELD(m_DoorTransformConfig);
  FIELD(DoorStateTest);
}

void TwoWingDoorObstacleResponsive::InitializeDoors() {
  // Only recorded here: the wings travel between the poses in m_DoorTransformConfig.
  if (m_LeftDoor) m_LeftDoorInitialPos = m_LeftDoor->LocalPosition();
  if (m_RightDoor) m_RightDoorInitialPos = m_RightDoor->LocalPosition();
}

Routine TwoWingDoorObstacleResponsive::StartBehaviour() {
  if (m_RootLeft && m_ColliderObstacleDoorLeft && m_ColliderObstacleDoorLeft->TriggerPoint()) {
    m_RootLeft->SetPosition(m_ColliderObstacleDoorLeft->TriggerPoint()->Position());
  }
  if (m_RootRight && m_ColliderObstacleDoorRight && m_ColliderObstacleDoorRight->TriggerPoint()) {
    m_RootRight->SetPosition(m_ColliderObstacleDoorRight->TriggerPoint()->Position());
  }
  // Not waited for: the wings jump to where the door begins.
  Start(m_IsOpenTheFirstTime ? OpenDoors(true) : CloseDoors(true));
  co_await Seconds(m_StartDelay);
  InitializeDoors();
  // A door that begins open still goes through Opening, toward the pose it already has, so its
  // sound plays and m_OpenDuration passes before the open rest.
  m_CurrentState = m_IsOpenTheFirstTime ? DoorState::Opening : DoorState::Closed;
  StartCycle();
  m_IsRunning = true;
}

// StartBehaviour has already waited the start delay, and a restart after an obstacle must not wait
// it again.
Routine TwoWingDoorObstacleResponsive::DoorCycle() { co_await PhaseLoop(); }

void TwoWingDoorObstacleResponsive::KeepRootsOnWings() {
  if (m_RootLeft && m_LeftDoor) {
    const Vec3 at = m_LeftDoor->Position();
    // Half the wing's scale along world x from its centre: at x 4 with a scale of 2, the root goes
    // to 3. It is worked out anew on each update because the scale changes along with the
    // position.
    m_RootLeft->SetPosition(Vec3(at.x - 0.5f * m_LeftDoor->LocalScale().x, at.y, at.z));
  }
  if (m_RootRight && m_RightDoor) {
    const Vec3 at = m_RightDoor->Position();
    m_RootRight->SetPosition(Vec3(at.x + 0.5f * m_RightDoor->LocalScale().x, at.y, at.z));
  }
}

void TwoWingDoorObstacleResponsive::SetupDoorSequences(Vec3 position, Vec3 scale, float duration, Ease ease) {
  // Both old sequences go before new ones are built, so that a wing is not driven toward two poses
  // at once.
  m_LeftDoorSequence.Kill();
  m_RightDoorSequence.Kill();
  if (!m_LeftDoor || !m_RightDoor) return;
  m_LeftDoorSequence = tween::Sequence(this)
                           .Append(tween::MoveLocal(m_LeftDoor, position, duration).Ease(ease))
                           .Join(tween::Scale(m_LeftDoor, scale, duration).Ease(ease))
                           .OnUpdate(this, [this] { KeepRootsOnWings(); });
  // The whole vector is negated, not just x: (3, 0, 0) sends the right wing to (-3, 0, 0), and a y
  // or z in the configured position is mirrored too.
  m_RightDoorSequence = tween::Sequence(this)
                            .Append(tween::MoveLocal(m_RightDoor, -position, duration).Ease(ease))
                            .Join(tween::Scale(m_RightDoor, scale, duration).Ease(ease))
                            .OnUpdate(this, [this] { KeepRootsOnWings(); });
}

Routine TwoWingDoorObstacleResponsive::PlayDoorSequences() {
  co_await m_LeftDoorSequence;
  co_await m_RightDoorSequence;
}

Routine TwoWingDoorObstacleResponsive::OpenDoors(bool isNow) {
  if (!isNow) PlayMoveSound();
  SetupDoorSequences(m_DoorTransformConfig.OpenPosition, m_DoorTransformConfig.OpenScale, isNow ? 0.f : m_OpenDuration,
                     Ease::InCubic);
  co_await PlayDoorSequences();
  // Arms the obstacle answer again after OnFrame has switched it off.
  m_IsRunning = true;
}

Routine TwoWingDoorObstacleResponsive::CloseDoors(bool isNow) {
  if (!isNow) PlayMoveSound();
  SetupDoorSequences(m_DoorTransformConfig.ClosePosition, m_DoorTransformConfig.CloseScale,
                     isNow ? 0.f : m_CloseDuration, Ease::OutCubic);
  co_await PlayDoorSequences();
}

bool TwoWingDoorObstacleResponsive::IsObstacleDetected() { return BothDetectorsReport(); }

void TwoWingDoorObstacleResponsive::OnFrame() {
  if (!IsObstacleDetected() || !m_IsRunning || m_CurrentState != DoorState::Closing) return;
  // The state stays Closing during the hold, so this flag is what keeps the hold from starting
  // over on each frame.
  m_IsRunning = false;
  m_DoorOpenDurationOnObstacleCR.Stop();
  m_DoorOpenDurationOnObstacleCR = Start(DoorOpenDurationOnObstacle());
}

Routine TwoWingDoorObstacleResponsive::DoorOpenDurationOnObstacle() {
  // Freezes the wings where they are, so they do not go on closing during the hold.
  m_LeftDoorSequence.Kill();
  m_RightDoorSequence.Kill();
  // The loop was waiting on those sequences, and must not move on to its closed rest during the
  // hold.
  m_DoorCycleCR.Stop();
  co_await Seconds(m_DoorOpenDurationOnObstacle);
  // The wings open from where they were held, over the full m_OpenDuration, and the open rest
  // follows as usual.
  m_CurrentState = DoorState::Opening;
  StartCycle();
}

}  // namespace qz
