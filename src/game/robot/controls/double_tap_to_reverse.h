#pragma once

#include "engine/ui/pointer_event.h"
#include "game/foundation/events/event_params.h"

namespace engine {
class Joystick;
}

namespace qz {

class CarPhysics;
class IntVariable;
class ModeVariable;
class PlayerController;
class WheelTankHandle;

/// Two taps on the stick's area in quick succession back the player's robot away for a moment. Sits beside the
/// joystick, whose presses it shares.
class DoubleTapToReverse : public Component, public PressHandler {
 public:
  /// Ends a running reverse at once.
  void CancelReversing();
  bool IsReversing() const { return isReversing; }

  void OnPointerDown(const PointerEvent& event) override;

  ActionList<> OnStartReversing;
  ActionList<> OnEndReversing;

 private:
  ENGINE_TYPE(DoubleTapToReverse, Component);
  void OnCreate() override;
  void OnFrame() override;
  void OnDestroy() override;

  void OnModelSpawned(const EventParams& params);
  Routine Reversing();
  void EndReversing();
  std::string ModeText() const;

  float reverseSpeed = 18.f;  ///< Kept on the car's top-speed factor while reversing; the car backs at its own speed.
  float validDoubleTapTime = 0.5f;
  float reverseDuration = 0.5f;
  float cooldown = 0.5f;  ///< From the start of one reverse to the next tap that counts.
  float breakReverseThreshold = 0.2f;
  Ref<PlayerController> playerController;
  Ref<Joystick> joystick;
  float clickTimeStamp = -kInfinity;  ///< Real seconds.
  float reverseTimeStamp = -kInfinity;
  RoutineHandle reversingCR;
  Ref<CarPhysics> player;
  bool isReversing = false;
  Ref<WheelTankHandle> _wheelTankHandle;
  Ref<IntVariable> countDoubleReverse;
  Ref<ModeVariable> m_CurrentMode;
};

}  // namespace qz
