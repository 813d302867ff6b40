/*
 * Drives a door through its phases with one coroutine and leaves the movement to derived classes.
 * StartBehaviour has the wings laid out before StartCycle launches DoorCycle, which goes on into
 * PhaseLoop. The loop reads its place from m_CurrentState, so setting that and calling StartCycle
 * again makes the door go on from the chosen phase.
 */
#include "game/stage/obstacles/doors/automatic_door_base.h"

#include "engine/audio/sound_source.h"
#include "game/stage/obstacles/doors/collider_obstacle_door.h"

namespace qz {

ENGINE_DESCRIBE(AutomaticDoorBase) {
  FIELD(m_StartDelay);
  FIELD(m_MaxOffetDoor);
  FIELD(m_OpenCooldown);
  FIELD(m_OpenDuration);
  FIELD(m_CloseCooldown);
  FIELD(m_CloseDuration);
  FIELD(obstacleLayer);
  FIELD(m_LeftDoor);
  FIELD(m_RightDoor);
  FIELD(m_ColliderObstacleDoorLeft);
  FIELD(m_ColliderObstacleDoorRight);
}

Routine AutomaticDoorBase::StartBehaviour() {
  co_await Seconds(m_StartDelay);
  InitializeDoors();
  m_CurrentState = DoorState::Closed;
  StartCycle();
}

void AutomaticDoorBase::StartCycle() {
  // Two loops at once would both advance m_CurrentState.
  m_DoorCycleCR.Stop();
  m_DoorCycleCR = Start(DoorCycle());
}

Routine AutomaticDoorBase::DoorCycle() {
  // Comes on top of the wait in StartBehaviour: a delay of 2 puts the start of the loop at 4
  // seconds.
  co_await Seconds(m_StartDelay);
  co_await PhaseLoop();
}

// Each phase is waited out; the state moves on when its wait ends.
Routine AutomaticDoorBase::PhaseLoop() {
  // With the default times one round takes 1 + 3 + 2 + 1.5 + 1 = 8.5 seconds, 2 of them closed
  // rest.
  while (true) {
    switch (m_CurrentState) {
      case DoorState::Closed:
        co_await Seconds(m_CloseCooldown);
        m_CurrentState = DoorState::Opening;
        break;
      case DoorState::Opening:
        co_await OpenDoors(false);
        m_CurrentState = DoorState::OpenCooldown;
        break;
      case DoorState::OpenCooldown:
        co_await Seconds(m_OpenCooldown);
        m_CurrentState = DoorState::Closing;
        break;
      case DoorState::Closing:
        co_await CloseDoors(false);
        m_CurrentState = DoorState::CloseCooldown;
        break;
      case DoorState::CloseCooldown:
        co_await Seconds(m_CloseCooldown);
        m_CurrentState = DoorState::Closed;
        break;
    }
  }
}

// A door that lacks either detector reports no obstacle.
bool AutomaticDoorBase::BothDetectorsReport() const {
  return m_ColliderObstacleDoorLeft && m_ColliderObstacleDoorRight && m_ColliderObstacleDoorLeft->IsObstacleDected() &&
         m_ColliderObstacleDoorRight->IsObstacleDected();
}

void AutomaticDoorBase::PlayMoveSound() {
  if (const Ref<SoundSource> sound = object()->Get<SoundSource>()) sound->Play();
}

}  // namespace qz
