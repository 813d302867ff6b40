/*
 * Gives effect renderers without a material one shared unlit, alpha-blended material, made on
 * first need and kept as run state, so it goes when the run ends.
 */
#include "engine/effects/effect_renderer.h"

#include "engine/core/reflection/describe.h"
#include "engine/core/run_state.h"
#include "engine/scene/late_order.h"

namespace engine {
namespace {

struct PlainMaterial {
  PlainMaterial() {
    material->unlit = true;
    material->blend = Blend::Alpha;
  }

  Ref<Material> material = CreateAsset<Material>();
};

}  // namespace

ENGINE_DESCRIBE(EffectRenderer) { ORDER(late_order::kEffects); }

Ref<Material> EffectRenderer::DefaultMaterial(int) const { return PerRun<PlainMaterial>().material; }

}  // namespace engine
