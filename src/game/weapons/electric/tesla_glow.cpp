/*
 * Sets or fades the emission colour of a sphere's material, storing that material in the caller's
 * reference on first use.
 */
#include "game/weapons/electric/tesla_glow.h"

#include "engine/render/materials/surface.h"
#include "engine/render/mesh.h"
#include "engine/tween/tween.h"

namespace qz {

void TweenTeslaGlow(Component& owner, Ref<Material>& material, const Ref<Mesh>& sphere, Color color, float duration) {
  if (!sphere) return;
  if (!material) material = sphere->OwnMaterial(0);
  // The tween outlives this call, so its lambdas capture this reference, not the caller's
  // variable.
  const Ref<Material> glow = material;
  if (duration <= 0.f) {
    glow->SetColor(kEmissionProperty, color);
    return;
  }
  tween::To(
      &owner, [glow] { return glow->GetColor(kEmissionProperty); },
      [glow](Color value) { glow->SetColor(kEmissionProperty, value); }, color, duration);
}

}  // namespace qz
