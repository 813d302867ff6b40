#pragma once

#include <functional>
#include <vector>

#include "engine/effects/effect_renderer.h"
#include "engine/effects/lines/ribbon.h"

namespace engine {

/// `Local` lies flat in the object's XY plane.
ENGINE_ENUM(LineFacing, Camera, Local);

/// A band through some points: a beam, a cable, a range circle. Its material's `scroll` or offset moves the texture.
class LineRenderer : public EffectRenderer {
 public:
  void SetWidth(float width) { startWidth = endWidth = width; }
  void SetColor(Color color) { startColor = endColor = color; }

  Bounds WorldBounds() const override;
  void Submit(DrawList& list) override;

  std::vector<Vec3> points{kZero, kForward};
  /// For a line that follows something every frame but matters only when drawn: when set, it lays `points` before
  /// they are read for drawing or for the bounds, at most once a frame, and a line that nobody draws costs nothing.
  std::function<void(std::vector<Vec3>& points)> layOut;
  bool worldSpace = false;
  bool loop = false;
  float startWidth = 0.1f;  ///< In world units, whatever the object's scale.
  float endWidth = 0.1f;
  Color startColor;
  Color endColor;
  LineFacing facing = LineFacing::Camera;
  RibbonTexture textureMode = RibbonTexture::Stretch;

 private:
  ENGINE_TYPE(LineRenderer, EffectRenderer);
  Vec3 ToWorld(Vec3 point) const { return worldSpace ? point : object()->PointToWorld(point); }
  void LayOutIfDue() const;

  mutable int laidOutFrame_ = -1;
};

}  // namespace engine
