#pragma once

#include "engine/scene/component.h"

namespace engine {

class UiGroup;

/// Scales its object in, with a little overshoot, however it comes to be shown: by being activated, or by the
/// nearest group fading in.
class PopIn final : public Component {
 private:
  ENGINE_TYPE(PopIn, Component);
  void OnEnable() override;
  void OnLateFrame() override;

  float from_ = 0.75f;
  float duration_ = 0.25f;  ///< Real seconds.

  Ref<UiGroup> group_;
  float progress_ = 0.f;
};

}  // namespace engine
