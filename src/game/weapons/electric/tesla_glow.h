#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Material;
class Mesh;
}  // namespace engine

namespace qz {

/// Turns the glow of a tesla's ball to `color` over `duration` seconds (at once for none), on the ball's own copy of
/// its material, which `material` keeps from the first call on. The tween belongs to `owner`.
void TweenTeslaGlow(Component& owner, Ref<Material>& material, const Ref<Mesh>& sphere, Color color, float duration);

}  // namespace qz
