#pragma once

#include "engine/render/renderer.h"

namespace engine {

/// A renderer of unlit quads built for each view. Without a material they are plain and see-through.
class EffectRenderer : public Renderer {
 protected:
  Ref<Material> DefaultMaterial(int slot) const override;

 private:
  ENGINE_TYPE(EffectRenderer, Renderer);
};

}  // namespace engine
