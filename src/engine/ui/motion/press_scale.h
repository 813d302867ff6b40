#pragma once

#include "engine/scene/component.h"

namespace engine {

class Control;

/// Shrinks `target` while the control on this object is pressed: `PressScale: ./Face`. With a child as the target,
/// the area that takes the finger stays whole, and the object's own scale is free for other animations.
class PressScale final : public Component {
 private:
  ENGINE_TYPE(PressScale, Component);
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override { Show(0.f); }
  void Show(float depth);

  Ref<SceneObject> target_;
  float scale_ = 0.92f;
  float duration_ = 0.06f;  ///< Real seconds, each way.

  Ref<Control> control_;
  float depth_ = 0.f;  ///< From 0, at rest, to 1.
};

}  // namespace engine
