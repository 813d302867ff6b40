#pragma once

#include "game/foundation/events/event_params.h"

namespace engine {
class Image;
class Joystick;
}  // namespace engine

namespace qz {

class CanvasGroupVisibility;
class CarPhysics;
class HoldButton;
class WheelTankHandle;

/// Turns the joystick and the brake button into the inputs of the local player's car, relative to the camera.
class PlayerController : public Component {
 public:
  /// Shows and uses the controls, or hides them and lets go of the car.
  void SetActive(bool active);
  bool IsActive() const { return isActive; }

  bool IsUsingBrake() const { return isUsingBrake; }
  void SetIsUsingBrake(bool value) { isUsingBrake = value; }
  Ref<CarPhysics> Player() const { return player; }

 private:
  ENGINE_TYPE(PlayerController, Component);
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;
  void OnDestroy() override;

  void OnModelSpawned(const EventParams& params);
  void OnAnyPlayerDied(const EventParams& params);
  void OnResetBots();
  void OnFinalRoundCompleted();
  void OnBrakeHeld();
  void OnBrakeReleased();
  void OnCarImmobilized();
  void OnCarRecovered();
  void Tint(Color color);
  /// The car must not drive on with the last stick it was given.
  void LetGo();

  Color enabledColor;
  Color disabledColor;
  Ref<Joystick> joystick;
  Ref<HoldButton> brakeButton;
  Ref<CanvasGroupVisibility> canvasGroupVisibility;
  Ref<WheelTankHandle> _wheelTankHandle;
  std::vector<Ref<Image>> joystickBGImages;
  bool isUsingBrake = false;
  float horizontal = 0.f;
  float vertical = 0.f;
  Vec3 joyStickdir;
  Ref<CarPhysics> player;
  bool isActive = true;
};

}  // namespace qz
