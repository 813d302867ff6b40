/*
 * Registers the shine's adjustable fields for reflection; `effect` is not among them, as the
 * constructor sets it to Shine.
 */
#include "engine/ui/graphics/shine_effect.h"

#include "engine/core/reflection/describe.h"

namespace engine {

ENGINE_DESCRIBE(ShineEffect) {
  FIELD(location);
  FIELD(width);
  FIELD(softness);
  FIELD(brightness);
  FIELD(rotation);
  FIELD(highlight);
}

ShineEffect::ShineEffect() : UiLook{.effect = UiEffect::Shine, .rotation = -25.f, .brightness = 0.8f} {}

}  // namespace engine
