/*
 * Recognises a double tap and then drives the local player's car backwards for a set time.
 * OnPointerDown does the timing and starts Reversing, which feeds the car on each frame. A reverse
 * ends when its time is up, when the stick is pushed, when a new model spawns or when
 * CancelReversing is called, and all of these go through EndReversing. isReversing marks that the
 * speed factor is on the car and still has to be taken off.
 */
#include "game/robot/controls/double_tap_to_reverse.h"

#include "engine/ui/controls/joystick.h"
#include "game/analytics/analytics_events.h"
#include "game/analytics/emitter_context.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/variables/basic_variables.h"
#include "game/home/mode_variable.h"
#include "game/robot/controls/player_controller.h"
#include "game/robot/driving/car_physics.h"
#include "game/robot/local_player.h"
#include "game/robot/movement/wheel_tank_handle.h"
#include "game/robot/robot_events.h"

namespace qz {

ENGINE_DESCRIBE(DoubleTapToReverse) {
  FIELD(OnStartReversing);
  FIELD(OnEndReversing);
  FIELD(reverseSpeed);
  FIELD(validDoubleTapTime);
  FIELD(reverseDuration);
  FIELD(cooldown);
  FIELD(breakReverseThreshold);
  FIELD(playerController);
  FIELD(joystick);
  FIELD(countDoubleReverse);
  FIELD(m_CurrentMode);
  ACTION(CancelReversing);
}

void DoubleTapToReverse::OnCreate() {
  if (countDoubleReverse) countDoubleReverse->SetValue(0);
  GameEventHandler::AddActionEvent(RobotStatusEventCode::OnModelSpawned, this, &DoubleTapToReverse::OnModelSpawned);
}

void DoubleTapToReverse::OnDestroy() {
  if (countDoubleReverse) countDoubleReverse->SetValue(0);
  GameEventHandler::RemoveActionEvent(RobotStatusEventCode::OnModelSpawned, this);
}

void DoubleTapToReverse::OnModelSpawned(const EventParams& params) {
  const Ref<SceneObject> chassis = params.Find<SceneObject>(1);
  if (!LocalRobotIn(params, 0) || !chassis) return;
  // The reverse's factor belongs to the old car; the new one must not have it taken off.
  CancelReversing();
  player = chassis->Get<CarPhysics>();
  if (const Ref<WheelTankHandle> tracks = chassis->GetInParents<WheelTankHandle>()) _wheelTankHandle = tracks;
}

void DoubleTapToReverse::OnPointerDown(const PointerEvent& event) {
  const float now = Time::RealNow();
  // Ignored taps leave no time stamp. After a reverse that started at 10.0, a tap at 10.3 is lost,
  // one at 10.6 counts as a first tap, and one at 10.9 starts the next reverse.
  if (isReversing || now - reverseTimeStamp < cooldown) return;
  // The stamp starts at minus infinity, so the very first tap is never taken for a second one.
  if (now - clickTimeStamp < validDoubleTapTime) {
    CancelReversing();
    reversingCR = Start(Reversing());
    reverseTimeStamp = now;
  }
  clickTimeStamp = now;
}

Routine DoubleTapToReverse::Reversing() {
  // Leaves before isReversing is set, so there is nothing to undo.
  if (!player) co_return;
  if (countDoubleReverse) countDoubleReverse->SetValue(countDoubleReverse->value() + 1);
  isReversing = true;
  // Multiplied, not assigned, so that other factors survive: 1.5 becomes 27 at the default 18, and
  // EndReversing divides it back to 1.5. reverseSpeed must therefore not be zero, nor change
  // during a reverse.
  player->CarTopSpeedMultiplier *= reverseSpeed;
  OnStartReversing.Raise();
  if (_wheelTankHandle) _wheelTankHandle->RunWheelBack(player->CarTopSpeedMultiplier);
  GameEventHandler::Invoke(LogFirebaseEventCode::BackwardsMove, ModeText());
  for (float t = 0.f; t < 1.f;) {
    // Runs on game time, unlike the taps, so slow motion lengthens the reverse. At 0.02 seconds a
    // frame and the default 0.5, each step adds 0.04.
    t += Time::Delta() / reverseDuration;
    // Keeps PlayerController from writing the stick's acceleration over the -1. Both are repeated
    // each frame, because letting go of the brake button clears them.
    if (playerController) playerController->SetIsUsingBrake(true);
    if (player) player->SetAccelInput(-1.f);
    co_await NextFrame();
  }
  EndReversing();
}

void DoubleTapToReverse::CancelReversing() {
  if (!isReversing) return;
  // Stopped first, or the routine would go on feeding -1 after the clean-up.
  reversingCR.Stop();
  EndReversing();
}

void DoubleTapToReverse::EndReversing() {
  // Makes sure that the factor is divided out only once for each reverse.
  if (!isReversing) return;
  if (playerController) playerController->SetIsUsingBrake(false);
  if (player) {
    player->ResetAcceleration();
    player->SetAccelInput(0.f);  // Nobody else may be feeding the car.

    player->CarTopSpeedMultiplier /= reverseSpeed;
  }
  if (_wheelTankHandle) _wheelTankHandle->StopWheel();
  // Cleared before the listeners are told, so one that calls CancelReversing finds nothing left to
  // end.
  isReversing = false;
  OnEndReversing.Raise();
}

void DoubleTapToReverse::OnFrame() {
  // The taps land on the stick's own area, so a small deflection is let pass and only a real push
  // breaks off the reverse.
  if (isReversing && joystick && Length(joystick->direction()) >= breakReverseThreshold) CancelReversing();
}

std::string DoubleTapToReverse::ModeText() const {
  return m_CurrentMode ? EmitterContext::MatchType(m_CurrentMode->value()) : "null";
}

}  // namespace qz
