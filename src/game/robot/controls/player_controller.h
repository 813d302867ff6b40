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

  bool IsUsingBrake = false;  ///< While the brake is held or a reverse runs.

 private:
  ENGINE_TYPE(PlayerController, Component);
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;
  void OnDestroy() override;

  void OnModelSpawned(const EventParams& params);
  void OnAnyPlayerDied(const EventParams& params);
  void OnFinalRoundCompleted();
  void OnBrakeHeld();
  void OnBrakeReleased();
  void Tint(Color color);

  Color enabledColor;
  Color disabledColor;
  Ref<Joystick> joystick;
  Ref<HoldButton> brakeButton;
  Ref<CanvasGroupVisibility> canvasGroupVisibility;
  std::vector<Ref<Image>> joystickBGImages;

  Ref<WheelTankHandle> _wheelTankHandle;
  Ref<CarPhysics> player;
  bool isActive = true;
};

}  // namespace qz
