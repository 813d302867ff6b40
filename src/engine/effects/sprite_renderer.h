#pragma once

#include <optional>

#include "engine/effects/effect_renderer.h"

namespace engine {

class Sprite;

/// A picture in the world: a marker, a ring on the floor. It lies in its object's XY plane and reads from -Z.
class SpriteRenderer : public EffectRenderer {
 public:
  Bounds WorldBounds() const override;
  void Submit(DrawList& list) override;

  Ref<Sprite> sprite;
  Color color;
  std::optional<Vec2> size;  ///< In the object's units, in place of the sprite's own size.
  bool facesCamera = false;

 private:
  ENGINE_TYPE(SpriteRenderer, EffectRenderer);
  Vec2 ScaledSize() const;
};

}  // namespace engine
