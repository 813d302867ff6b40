#pragma once

#include "game/foundation/prelude.h"

namespace qz {

/// The turntable of the build screen's robot: dragging across it spins the robot about its up axis, and going home
/// turns it back.
class RobotControllerRotation : public Component {
 public:
  /// Bound to the drag area's press.
  void EnableCanDrag();
  /// Bound to its release.
  void DisableCanDrag();
  /// Dragging to the right turns the robot the negative way.
  void RotateObject(Vec2 pointer);
  /// Back to the rotation it started with, over 0.7 s.
  void HandleMainSceneTabButtonClicked();
  bool CanDrag() const { return canDrag; }

 private:
  ENGINE_TYPE(RobotControllerRotation, Component);
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;
  Ref<SceneObject> Target() const;

  float rotationSpeed = 5;
  Vec3 rotationStart{};
  Ref<Component> robotPreviewSpawner;
  bool canDrag = false;
  Vec2 lastMousePosition{};
};

}  // namespace qz
