#pragma once

#include <deque>

#include "engine/core/math/curve.h"
#include "engine/effects/effect_renderer.h"
#include "engine/effects/lines/line_renderer.h"

namespace engine {

/// A band along the way its object has come, which fades from the far end: a tracer, a rocket's wake.
class TrailRenderer : public EffectRenderer {
 public:
  /// Forgets the way so far, as after a teleport. Disabling it does the same.
  void Clear() { marks_.clear(); }

  Bounds WorldBounds() const override;
  void Submit(DrawList& list) override;

  float time = 0.3f;     ///< Seconds that a place stays on the trail.
  float spacing = 0.2f;  ///< The least distance between two of its points.
  float width = 0.2f;    ///< In world units, whatever the object's scale.
  Curve widthOverLife = Curve::Linear(0.f, 1.f, 1.f, 0.f);
  Gradient colorOverLife;
  LineFacing facing = LineFacing::Camera;

 private:
  ENGINE_TYPE(TrailRenderer, EffectRenderer);

  struct Mark {
    Vec3 position;
    float time;
  };

  void OnLateFrame() override;
  void OnDisable() override;

  std::deque<Mark> marks_;  ///< Newest first. The oldest may have expired, so that the tail draws in smoothly.
};

}  // namespace engine
