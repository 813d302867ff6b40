#pragma once

#include "engine/scene/component.h"
#include "engine/ui/graphics/ui_material.h"

namespace engine {

/// While enabled, lays a bright band over the graphics of its object that have no material. Move `location` from 0 to
/// 1 to sweep it across.
class ShineEffect : public Component, public UiLook {
 public:
  ShineEffect();

 private:
  ENGINE_TYPE(ShineEffect, Component);
};

}  // namespace engine
