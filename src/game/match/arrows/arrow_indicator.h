#pragma once

#include "game/foundation/events/event_params.h"
#include "game/foundation/prelude.h"

namespace engine {
class Camera;
class SpriteRenderer;
}  // namespace engine

namespace qz {

class CarPhysics;

/// An arrow at the player's robot that turns towards one opponent and shows while that opponent is off screen.
class ArrowIndicator : public Component {
 public:
  void SetCamera(Ref<Camera> camera) { _mainCamera = camera; }
  void Init(Ref<SceneObject> follow, Ref<SceneObject> targetPoint);
  void SetFollowObject(Ref<SceneObject> follow) { followObject = follow; }
  Ref<SceneObject> Target() const { return target; }
  /// Back on after its opponent or the player came back to the fight.
  void Revive();
  bool IsShown() const;
  float Alpha() const;
  /// On screen when the point projects inside the view, in front of the camera.
  static bool IsOnScreen(Vec3 viewport);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnLateFrame() override;

 private:
  ENGINE_TYPE(ArrowIndicator, Component);
  Routine FadeArrow();
  void FadeTo(float alpha, float duration);
  void SwitchOff();
  void HandleOnRoundCompleted();
  void HandleOnEnemyDied(const EventParams& parameters);
  void HandleOnPlayerDied(const EventParams& parameters);
  void HandleOnRobotVisibleOnScreen() {}

  Ref<SpriteRenderer> arrow;
  Ref<SceneObject> followObject;
  Ref<SceneObject> target;
  bool hasInit = false;
  Ref<CarPhysics> _carPhysicsTarget;
  RoutineHandle FadeArrowCR;
  Ref<Camera> _mainCamera;
  float alpha = 0.f;
};

}  // namespace qz
