#pragma once

#include "engine/core/reflection/enum.h"
#include "engine/tween/tween_handle.h"
#include "game/foundation/prelude.h"

namespace qz {

class ColliderObstacleDoor;

/// A door that opens and closes by itself for ever: closed rest, opening, open rest, closing, closed rest. The kinds
/// differ in how their wings move, how they begin, and how they answer a robot caught in the doorway.
class AutomaticDoorBase : public Component {
 public:
  ENGINE_NESTED_ENUM(DoorState, Closed, Opening, OpenCooldown, Closing, CloseCooldown);

  DoorState CurrentState() const { return m_CurrentState; }
  bool IsRunning() const { return m_IsRunning; }

 protected:
  void OnStart() override { Start(StartBehaviour()); }

  virtual void InitializeDoors() = 0;
  virtual Routine OpenDoors(bool isNow) = 0;
  virtual Routine CloseDoors(bool isNow) = 0;
  /// The phase loop, from whatever state the door is in. The single door first waits its start delay again.
  virtual Routine DoorCycle();
  /// What the door does when it starts: waits its start delay, lays its wings out, and starts the cycle closed.
  virtual Routine StartBehaviour();

  Routine PhaseLoop();
  void StartCycle();
  /// Both wings' detectors see something in the doorway.
  bool BothDetectorsReport() const;
  void PlayMoveSound();

  float m_StartDelay = 0.f;
  float m_MaxOffetDoor = 0.f;   ///< How far each wing of a double door slides to open.
  float m_OpenCooldown = 2.f;   ///< Seconds it stays open.
  float m_OpenDuration = 3.f;   ///< Seconds an opening takes.
  float m_CloseCooldown = 1.f;  ///< Seconds of each closed rest; it rests twice between openings.
  float m_CloseDuration = 1.5f;
  LayerMask obstacleLayer = {};  ///< For authors.
  Ref<SceneObject> m_LeftDoor;
  Ref<SceneObject> m_RightDoor;
  Ref<ColliderObstacleDoor> m_ColliderObstacleDoorLeft;
  Ref<ColliderObstacleDoor> m_ColliderObstacleDoorRight;
  Vec3 m_LeftDoorInitialPos{0.f};
  Vec3 m_RightDoorInitialPos{0.f};
  Vec3 m_LeftDoorOpenPos{0.f};
  Vec3 m_RightDoorOpenPos{0.f};
  Tween m_LeftDoorTween;
  Tween m_RightDoorTween;
  bool m_IsRunning = false;
  DoorState m_CurrentState = DoorState::Closed;
  RoutineHandle m_DoorCycleCR;

 private:
  ENGINE_TYPE(AutomaticDoorBase, Component);
};

}  // namespace qz
