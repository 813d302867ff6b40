#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Camera;
class Image;
class UiGroup;
}  // namespace engine

namespace qz {

/// The bar of a breakable prop: it shows when the prop is hit and fades after a quiet while.
class HealthBarObstacle : public Component {
 public:
  void SetUp(Ref<SceneObject> obstacle) { _obstacle = obstacle; }
  void SetFilledAmount(float fill);

 protected:
  void OnCreate() override;
  void OnLateFrame() override;

 private:
  ENGINE_TYPE(HealthBarObstacle, Component);

  float _timeDisableEveryCollider = 5.f;  ///< Seconds the bar stays after a hit.
  Ref<UiGroup> canvasGroupFilled;
  Ref<Image> _filler;
  float speed = 1.f;
  Vec3 _offset{0.f, 2.f, 0.f};
  float _timeDelayShow = 0.f;
  Ref<SceneObject> _obstacle;
  Ref<Camera> _mainCam;
};

}  // namespace qz
