/*
 * Slides two wings apart and together, and breaks off the cycle when both detectors report.
 * m_IsRunning arms that answer: a catch in OnFrame lowers it and a finished opening raises it.
 * CloseDoorsSlow takes the wings over from the cycle, and a cleared doorway hands them back
 * through StartCycle.
 */
#include "game/stage/obstacles/doors/automatic_double_door.h"

#include "engine/tween/tween.h"

namespace qz {

ENGINE_DESCRIBE(AutomaticDoubleDoor) {}

void AutomaticDoubleDoor::InitializeDoors() {
  if (!m_LeftDoor || !m_RightDoor) return;
  // The wings must stand closed here, as these become their closed positions. With an offset of 3,
  // a left wing at x 1 opens to 4 and a right wing at -1 opens to -4.
  m_LeftDoorInitialPos = m_LeftDoor->LocalPosition();
  m_RightDoorInitialPos = m_RightDoor->LocalPosition();
  m_LeftDoorOpenPos = m_LeftDoorInitialPos + Vec3(m_MaxOffetDoor, 0.f, 0.f);
  m_RightDoorOpenPos = m_RightDoorInitialPos - Vec3(m_MaxOffetDoor, 0.f, 0.f);
}

Routine AutomaticDoubleDoor::StartBehaviour() {
  m_IsRunning = true;
  co_await Seconds(m_StartDelay);
  InitializeDoors();
  m_CurrentState = DoorState::Closed;
  StartCycle();
}

// Leaves out the base's second start delay, which would otherwise also be waited at each restart
// after an obstacle.
Routine AutomaticDoubleDoor::DoorCycle() { co_await PhaseLoop(); }

Routine AutomaticDoubleDoor::MoveWings(Vec3 left, Vec3 right, float duration) {
  if (!m_LeftDoor || !m_RightDoor) co_return;
  // An earlier move left running would pull the same wing toward another place.
  m_LeftDoorTween.Kill();
  m_RightDoorTween.Kill();
  m_LeftDoorTween = tween::MoveLocal(m_LeftDoor, left, duration).Ease(Ease::InOutQuad);
  m_RightDoorTween = tween::MoveLocal(m_RightDoor, right, duration).Ease(Ease::InOutQuad);
  co_await m_LeftDoorTween;
  // Both wings move for the same time, so this second wait adds next to nothing.
  co_await m_RightDoorTween;
}

Routine AutomaticDoubleDoor::OpenDoors(bool) {
  PlayMoveSound();
  co_await MoveWings(m_LeftDoorOpenPos, m_RightDoorOpenPos, m_OpenDuration);
  m_IsRunning = true;
}

Routine AutomaticDoubleDoor::CloseDoors(bool) {
  PlayMoveSound();
  co_await MoveWings(m_LeftDoorInitialPos, m_RightDoorInitialPos, m_CloseDuration);
}

bool AutomaticDoubleDoor::IsObstacleDetected() { return BothDetectorsReport(); }

void AutomaticDoubleDoor::OnFrame() {
  const bool caught = IsObstacleDetected();
  if (caught && m_IsRunning) {
    // Makes this branch fire once per catch rather than on each frame the doorway stays blocked.
    m_IsRunning = false;
    m_AnsweringObstacle = true;
    m_CloseDoorSlowCR.Stop();
    m_CloseDoorSlowCR = Start(CloseDoorsSlow());
  } else if (!caught && !m_IsRunning && m_AnsweringObstacle) {
    // Once each time the doorway clears: the door closes and runs on, counting as running after its next opening.
    m_AnsweringObstacle = false;
    m_CloseDoorSlowCR.Stop();
    // Entering at Closing takes the wings from wherever the slow close left them to shut, over the
    // full m_CloseDuration.
    m_CurrentState = DoorState::Closing;
    StartCycle();
  }
}

Routine AutomaticDoubleDoor::CloseDoorsSlow() {
  // The cycle has to stop first, or its next phase would start tweens against the slow ones.
  m_DoorCycleCR.Stop();
  m_LeftDoorTween.Kill();
  m_RightDoorTween.Kill();
  if (!m_LeftDoor || !m_RightDoor) co_return;
  // The default of 1.5 becomes 7.5 seconds.
  const float duration = 5.f * m_CloseDuration;
  m_LeftDoorTween = tween::MoveLocal(m_LeftDoor, m_LeftDoorInitialPos, duration).Ease(Ease::InOutQuad);
  m_RightDoorTween = tween::MoveLocal(m_RightDoor, m_RightDoorInitialPos, duration).Ease(Ease::InOutQuad);
  co_await m_RightDoorTween;
  m_CurrentState = DoorState::Closing;
  m_DoorCycleCR.Resume();
}

}  // namespace qz
