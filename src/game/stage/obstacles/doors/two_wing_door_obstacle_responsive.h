#pragma once

#include "game/stage/obstacles/doors/automatic_door_base.h"

namespace qz {

/// Where the left wing of a two-wing door stands, and how large it is, open and shut; the right wing stands mirrored.
struct DoorTransformConfig {
  Vec3 OpenPosition{0.f};
  Vec3 ClosePosition{0.f};
  Vec3 OpenScale{1.f};
  Vec3 CloseScale{1.f};

  ENGINE_RECORD(DoorTransformConfig);
};

/// Two folding wings that move and change size together. A robot caught between them while they close stops them
/// where they are; they open again `m_DoorOpenDurationOnObstacle` later.
class TwoWingDoorObstacleResponsive : public AutomaticDoorBase {
 protected:
  void InitializeDoors() override;
  Routine OpenDoors(bool isNow) override;
  Routine CloseDoors(bool isNow) override;
  Routine DoorCycle() override;
  Routine StartBehaviour() override;
  void OnFrame() override;
  virtual bool IsObstacleDetected();
  virtual Routine DoorOpenDurationOnObstacle();

 private:
  ENGINE_TYPE(TwoWingDoorObstacleResponsive, AutomaticDoorBase);
  void SetupDoorSequences(Vec3 position, Vec3 scale, float duration, Ease ease);
  Routine PlayDoorSequences();
  void KeepRootsOnWings();

  Ref<SceneObject> m_RootLeft;               ///< Rides the left wing's inner edge, with its detector.
  Ref<SceneObject> m_RootRight;              ///< Rides the right wing's inner edge.
  float m_DoorOpenDurationOnObstacle = 0.f;  ///< Seconds the wings stand still on a caught robot.
  bool m_IsOpenTheFirstTime = false;
  DoorTransformConfig m_DoorTransformConfig;
  DoorState DoorStateTest = DoorState::Closed;  ///< For authors.
  Tween m_LeftDoorSequence;
  Tween m_RightDoorSequence;
  RoutineHandle m_DoorOpenDurationOnObstacleCR;
};

}  // namespace qz
