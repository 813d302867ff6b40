#pragma once

#include "game/foundation/prelude.h"

namespace qz {

/// A pane of glass in a frame: its length stretches the pane and moves the far upright to the end.
class GlassPane : public Component {
 public:
  void UpdateSize();

  float m_Length = 1.f;
  Ref<SceneObject> m_GlassPane;  ///< 2 long along its x when unscaled.
  Ref<SceneObject> m_VerticalBar;

 private:
  ENGINE_TYPE(GlassPane, Component);
  void OnCreate() override { UpdateSize(); }
};

}  // namespace qz
