#pragma once

#include "engine/effects/effect_renderer.h"

namespace engine {

/// A flickering, forked bolt between two objects, drawn for a moment on request.
class LightningBolt : public EffectRenderer {
 public:
  void Strike();
  bool IsStriking() const;

  Bounds WorldBounds() const override;
  void Submit(DrawList& list) override;

  Ref<SceneObject> start;  ///< Its own object when empty.
  Ref<SceneObject> end;
  float duration = 0.25f;
  float width = 0.6f;
  float chaos = 0.15f;  ///< How far it strays from the straight line, as a share of its length.
  int forks = 2;
  Color color;

 private:
  ENGINE_TYPE(LightningBolt, EffectRenderer);
  Vec3 StartPoint() const { return (start ? start : object())->Position(); }

  float struckAt_ = -kInfinity;
};

}  // namespace engine
