#pragma once

#include "game/stage/obstacles/doors/automatic_door_base.h"

namespace qz {

/// Two wings that slide apart by `m_MaxOffetDoor` each. A robot caught between both wings makes them creep shut at a
/// fifth of their speed while the detectors push it out; once the doorway clears, the door closes and runs on.
class AutomaticDoubleDoor : public AutomaticDoorBase {
 protected:
  void InitializeDoors() override;
  Routine OpenDoors(bool isNow) override;
  Routine CloseDoors(bool isNow) override;
  Routine DoorCycle() override;
  Routine StartBehaviour() override;
  void OnFrame() override;
  virtual bool IsObstacleDetected();
  virtual Routine CloseDoorsSlow();

 private:
  ENGINE_TYPE(AutomaticDoubleDoor, AutomaticDoorBase);
  Routine MoveWings(Vec3 left, Vec3 right, float duration);

  RoutineHandle m_CloseDoorSlowCR;
  bool m_AnsweringObstacle = false;  ///< A slow close began and the doorway has not cleared since.
};

}  // namespace qz
