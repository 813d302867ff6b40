/*
 * Turns lighting, shadows and surfaces into the values that the shader programs read. Surfaces
 * take one of two forms: `SetSlotUniforms` packs several into arrays indexed by slot, while
 * `SetSurfaceUniforms` sends a single one along with its texture, pattern and blending. Colours
 * pass through `Finite` on the way, and the light colours are squared as well.
 */
#include "engine/render/pipeline/uniforms.h"

#include "engine/core/time.h"
#include "engine/render/environment.h"
#include "engine/render/gl/target.h"
#include "engine/render/model/geometry.h"
#include "engine/render/pipeline/shaders.h"
#include "engine/render/pipeline/shadows.h"
#include "engine/render/texture/patterns.h"
#include "engine/render/texture/texture.h"
#include "engine/render/view.h"

namespace engine {
namespace {

// One sum tests all four, as a NaN or an infinity in any of them carries into it. The whole vector
// is then dropped: (1, NaN, 0, 1) becomes four zeros.
Vec4 Finite(Vec4 value) { return std::isfinite(value.x + value.y + value.z + value.w) ? value : Vec4(0.f); }
Vec3 Rgb(Color color) { return Finite(color.ToVec4()); }
/// In the shaders' gamma of 2.
Vec3 Linear(Color color) { return Rgb(color) * Rgb(color); }

}  // namespace

void SetSceneUniforms(gl::Program& program, const View& view, const Lighting& lighting, const Shadows& shadows) {
  program.Set("uViewProjection", view.viewProjection);
  program.Set("uEye", view.position);
  program.Set("uToSun", lighting.ToSun());
  program.Set("uSunColor", Linear(lighting.sunColor) * lighting.sunStrength);
  program.Set("uSkyLight", Linear(lighting.skyLight));
  program.Set("uGroundLight", Linear(lighting.groundLight));
  program.Set("uRimLight", Linear(lighting.rimLight));
  program.Set("uFogColor", Rgb(lighting.skyHorizon));
  // The floor keeps the division below from meeting zero or a negative depth when the fog's end is
  // not beyond its start.
  const float fogDepth = std::max(lighting.fog.y - lighting.fog.x, 0.01f);
  // The dot product of this plane with a point (x, y, z, 1) is its share of fog before any
  // clamping. With fog from 10 to 30, a point 20 ahead of the eye gives (20 - 10) / 20 = 0.5.
  program.Set("uFogPlane", Vec4(view.forward, -Dot(view.forward, view.position) - lighting.fog.x) / fogDepth);

  program.Set("uTexture", Shaders::kTextureUnit);
  program.Set("uShadowMap", Shaders::kShadowUnit);
  program.Set("uShadowMatrix", shadows.worldToMap);
  program.Set("uShadowPart", shadows.part);
  program.Set("uShadowOffset", shadows.normalOffset);
  // Without a map the strength is zero, whatever the lighting asks for.
  program.Set("uShadowStrength", shadows.map ? lighting.shadowStrength : 0.f);
  shadows.BindMap(Shaders::kShadowUnit);
}

void SetSlotUniforms(gl::Program& program, std::span<const Surface> surfaces, int firstSlot) {
  std::array<Vec4, Geometry::kSlotsPerCall> colors{}, emissions{}, finishes{};
  // The surfaces must fit: `firstSlot` plus their number may not exceed `kSlotsPerCall`. Three
  // surfaces from slot 2 on fill entries 2 to 4, and five entries are sent.
  size_t slot = firstSlot;
  for (const Surface& surface : surfaces) {
    colors[slot] = Finite(surface.color.ToVec4());
    emissions[slot] = Finite({Linear(surface.emission), surface.unlit ? 1.f : surface.glow});
    finishes[slot++] = Finite({surface.gloss, surface.metal, 0.f, 0.f});
  }
  program.Set("uSlotColor", std::span(colors).first(slot));
  program.Set("uSlotEmission", std::span(emissions).first(slot));
  program.Set("uSlotFinish", std::span(finishes).first(slot));
}

// A texture of its own wins over a pattern, and plain white stands in when there is neither, so
// the unit is bound in every case.
void BindTextureOf(const Surface& surface) {
  const bool isPatterned = surface.pattern != Pattern::None;
  (surface.texture ? surface.texture
   : isPatterned   ? PatternTexture(surface.pattern)
                   : Texture::White())
      ->Bind(Shaders::kTextureUnit);
}

bool PaintsMask(const Surface& surface) {
  return !surface.texture && surface.pattern != Pattern::None && surface.pattern != Pattern::Spot;
}

void SetSurfaceUniforms(gl::Program& program, const Surface& surface) {
  BindTextureOf(surface);
  const bool isMask = PaintsMask(surface);
  // Only a mask is scaled by the pattern's size: tiling 4 at size 2 repeats twice. A size of zero
  // gives no finite number, and `Finite` then clears tiling and offset together.
  const Vec2 tiling = isMask ? surface.tiling / surface.patternSize : surface.tiling;
  // The whole turns are dropped so that the offset stays small, and thus precise, as time grows: a
  // scroll of 0.3 after 12 seconds is 3.6 and adds 0.6.
  program.Set("uTilingOffset", Finite({tiling, surface.offset + glm::fract(surface.scroll * Time::Now())}));
  program.Set("uPattern", Vec2(isMask, surface.patternGlow));
  program.Set("uPatternColor", Finite(surface.patternColor.ToVec4()));
  // Opaque sends (0, 1), Additive (1, 0) and any other blend (1, 1).
  program.Set("uCoverage", Vec2(surface.blend != Blend::Opaque, surface.blend != Blend::Additive));
  program.Set("uColor", Finite(surface.color.ToVec4()));
  program.Set("uEmission", Rgb(surface.emission));
  program.Set("uRim", surface.rim);
}

void SetDissolveUniforms(gl::Program& program, const Surface& surface, const Bounds& localBounds) {
  // The margin keeps the two heights apart even for a flat model: one lying at 0 gives -0.001 and
  // 0.001.
  const float bottom = localBounds.Min().y - 0.001f, top = localBounds.Max().y + 0.001f;
  program.Set("uDissolve", surface.dissolve);
  program.Set("uDissolveHeights", surface.dissolveDownward ? Vec2(bottom, top) : Vec2(top, bottom));
}

}  // namespace engine
