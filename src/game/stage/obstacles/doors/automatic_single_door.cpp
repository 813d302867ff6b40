/*
 * Gives the base's phase loop one door to move, between the local position it has when
 * InitializeDoors runs and a point kTravel further on; without a door the moves end at once and
 * only the rests take time.
 */
#include "game/stage/obstacles/doors/automatic_single_door.h"

#include "engine/tween/tween.h"

namespace qz {

ENGINE_DESCRIBE(AutomaticSingleDoor) { REQUIRED(m_Door); }

void AutomaticSingleDoor::InitializeDoors() {
  if (!m_Door) return;
  m_DoorInitialPos = m_Door->LocalPosition();
  // A door at local x 2 opens to 8.
  m_DoorOpenPos = m_DoorInitialPos + Vec3(kTravel, 0.f, 0.f);
}

Routine AutomaticSingleDoor::OpenDoors(bool) {
  if (!m_Door) co_return;
  PlayMoveSound();
  co_await tween::MoveLocal(m_Door, m_DoorOpenPos, m_OpenDuration).Ease(Ease::InOutQuad);
}

Routine AutomaticSingleDoor::CloseDoors(bool) {
  if (!m_Door) co_return;
  PlayMoveSound();
  co_await tween::MoveLocal(m_Door, m_DoorInitialPos, m_CloseDuration).Ease(Ease::InOutQuad);
}

}  // namespace qz
