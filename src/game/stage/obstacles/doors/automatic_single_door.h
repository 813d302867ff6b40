#pragma once

#include "game/stage/obstacles/doors/automatic_door_base.h"

namespace qz {

/// One door that slides 6 along its x to open. Its first closed rest begins after twice its start delay.
class AutomaticSingleDoor : public AutomaticDoorBase {
 public:
  static constexpr float kTravel = 6.f;

 protected:
  void InitializeDoors() override;
  Routine OpenDoors(bool isNow) override;
  Routine CloseDoors(bool isNow) override;

 private:
  ENGINE_TYPE(AutomaticSingleDoor, AutomaticDoorBase);

  Ref<SceneObject> m_Door;
  Vec3 m_DoorInitialPos{0.f};
  Vec3 m_DoorOpenPos{0.f};
};

}  // namespace qz
