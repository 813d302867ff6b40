/*
 * Draws batches of interface quads with GL. Paint copies the quads of its batches into one upload,
 * then walks the batches in the same order, picks a program by shade and effect, sets its uniforms
 * and draws that batch's range of quads. The programs come from one fragment source cut down by
 * preprocessor defines, and stay in a map once built. The shaders work in premultiplied colour, so
 * one blend state can serve both covering and additive batches.
 */
#include "engine/ui/drawing/ui_painter.h"

#include "engine/render/gl/state.h"
#include "engine/render/texture/texture.h"

namespace engine {
namespace {

constexpr UiShade kShades[] = {UiShade::Solid, UiShade::Picture, UiShade::Shape, UiShade::Glyph};
// Indexed by the integer value of a UiShade, so the order must follow the enum's. Each name is
// also a macro that the fragment shader tests.
constexpr const char* kShadeNames[] = {"Solid", "Picture", "Shape", "Glyph"};

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec3 aEdge;
layout(location = 4) in vec2 aCore;
layout(location = 5) in vec2 aEffect;
uniform mat4 uPlaneToClip;
out vec2 vUv;
out vec4 vColor;
flat out vec3 vEdge;
flat out vec2 vCore;
out vec2 vEffect;

void main() {
  vUv = aUv;
  vColor = aColor;
  vEdge = aEdge;
  vCore = aCore;
  vEffect = aEffect;
  gl_Position = uPlaneToClip * vec4(aPosition, 0.0, 1.0);
})";

// The first #if chain applies the shade, the second the effect. In a Shape, depth is the distance
// inside the edge: with radius 10 and core (40, 20), the point (50, 0) has corner (10, -20) and
// depth 10 - 10 - 0 = 0, so it is half covered. A ring of 4 folds depth back, which makes a point
// 6 deep count as -2, outside.
constexpr std::string_view kFragmentShader = R"(
in vec2 vUv;
in vec4 vColor;
flat in vec3 vEdge;  // edge, softness, ring
flat in vec2 vCore;
in vec2 vEffect;
uniform sampler2D uTexture;
uniform vec4 uFirst;
uniform vec4 uSecond;
uniform float uCoverage;  // 0 adds light instead of covering.
out vec4 result;

void main() {
  vec4 color = vColor;
#if defined(Picture) && defined(Pattern)
  color *= texture(uTexture, vEffect);
#elif defined(Picture)
  color *= texture(uTexture, vUv);
#elif defined(Shape)
  vec2 corner = abs(vUv) - vCore;
  float depth = vEdge.x - length(max(corner, 0.0)) - min(max(corner.x, corner.y), 0.0);
  if (vEdge.z > 0.0) depth = min(depth, vEdge.z - depth);
  float pixel = 0.7071 * length(vec4(dFdx(vUv), dFdy(vUv)));
  color *= smoothstep(0.0, 1.0, 0.5 + depth / (1.4 * pixel + vEdge.y));
#elif defined(Glyph)
  float field = texture(uTexture, vUv).r;
  float pixel = length(vec2(dFdx(field), dFdy(field)));
  color *= clamp(0.5 + (field - vEdge.x) / max(pixel + vEdge.y, 0.001), 0.0, 1.0);
#endif

#if defined(Grey)
  color.rgb = vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11)));
#elif defined(Flash)
  color.rgb = mix(color.rgb, uFirst.rgb * color.a, uFirst.a);
#elif defined(Gradient)
  color *= mix(uFirst, uSecond, smoothstep(0.0, 1.0, length(vEffect)));
#elif defined(Pattern)
  color *= uFirst;
#elif defined(Shine)
  float band = smoothstep(0.0, uFirst.x, 1.0 - abs(vEffect.x)) * uFirst.y;
  color.rgb = min(color.rgb + band * mix(color.rgb, vec3(color.a * 0.6), uFirst.z), color.a);
#endif
  result = vec4(color.rgb, color.a * uCoverage);
})";

// Scales all four channels of the opaque colour, so alpha comes out as it was: (1, 0.5, 0) at
// alpha 0.5 becomes (0.5, 0.25, 0, 0.5).
Color Premultiplied(Color color) { return color.WithAlpha(1.f) * color.a; }

void SetLook(gl::Program& program, const UiLook& look) {
  Color first = Premultiplied(look.effect == UiEffect::Gradient ? look.insideColor : look.color);
  // Not premultiplied: the shader scales this colour by the pixel's own alpha, and reads the alpha
  // here as the weight of the mix.
  if (look.effect == UiEffect::Flash) first = look.color.WithAlpha(Clamp01(look.colorWeight));
  // Three plain numbers packed as a colour. The floor of 0.02 keeps the shader's smoothstep from
  // having two equal edges, for which GLSL defines no result.
  if (look.effect == UiEffect::Shine) first = {std::max(look.softness, 0.02f), look.brightness, look.highlight};
  program.Set("uFirst", first);
  program.Set("uSecond", Premultiplied(look.outsideColor));
}

}  // namespace

// The order of this list must match the attribute locations in the vertex shader. The entry of
// three floats at `edge` also takes in softness and ring, which must therefore follow it directly
// in UiVertex.
UiPainter::UiPainter()
    : stream_(sizeof(UiVertex), {{2, offsetof(UiVertex, position)},
                                 {2, offsetof(UiVertex, uv)},
                                 {4, offsetof(UiVertex, color)},
                                 {3, offsetof(UiVertex, edge)},
                                 {2, offsetof(UiVertex, core)},
                                 {2, offsetof(UiVertex, effect)}}) {
  // Those that the main screen and a match draw with. Each of the others (greyed panels, flashes, shines) would hold a
  // megabyte of the driver's memory for the run, and waits for the first screen that uses it.
  for (const UiShade shade : kShades) ProgramFor(shade, UiEffect::None);
  ProgramFor(UiShade::Solid, UiEffect::Gradient);
  ProgramFor(UiShade::Picture, UiEffect::Pattern);
}

void UiPainter::Paint(std::span<const UiBatcher::Batch> batches, const Mat4& planeToClip, bool depthTest) {
  if (batches.empty()) return;
  // Clearing keeps the capacity, so later frames seldom allocate.
  quads_.clear();
  for (const UiBatcher::Batch& batch : batches) quads_.insert(quads_.end(), batch.quads.begin(), batch.quads.end());
  stream_.Upload(std::span<const UiQuad>(quads_));
  gl::SetState({.blend = true, .depthTest = depthTest});

  int next = 0;
  for (const auto& [paint, look, quads] : batches) {
    const int count = static_cast<int>(quads.size());
    // Takes this batch's start and moves `next` past it: batches of 3 and 5 quads start at 0 and
    // 3. It must run before the `continue` below, or the batches after a skipped one would draw
    // the wrong quads.
    const int first = std::exchange(next, next + count);
    if (paint.shade == UiShade::Picture || paint.shade == UiShade::Glyph) {
      if (!paint.texture) continue;
      paint.texture->Bind();
    }
    gl::Program& program = ProgramFor(paint.shade, look ? look->effect : UiEffect::None);
    program.Use();
    // Batches may share a program, and uniforms keep their values between draws, so these are set
    // again for each batch.
    program.Set("uPlaneToClip", planeToClip);
    program.Set("uCoverage", paint.additive ? 0.f : 1.f);
    if (look) SetLook(program, *look);
    stream_.DrawQuads(first, count);
  }
}

gl::Program& UiPainter::ProgramFor(UiShade shade, UiEffect effect) {
  if (const auto found = programs_.find({shade, effect}); found != programs_.end()) return found->second;
  // Shape with Gradient, for example, starts with "#define Shape" and "#define Gradient". The
  // macro for UiEffect::None is tested nowhere, so the shade's colour passes through unchanged.
  const std::string source = fmt::format("#define {}\n#define {}\n{}", kShadeNames[static_cast<int>(shade)],
                                         EnumName(effect), kFragmentShader);
  // The references handed out stay valid as more programs are added, because a std::map does not
  // move its entries.
  return programs_.try_emplace({shade, effect}, "interface", kVertexShader, source).first->second;
}

}  // namespace engine
