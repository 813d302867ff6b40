/*
 * Holds the GLSL of the programs that draw the world as text pieces, and joins them into programs
 * on demand. Geometry gets a shared block of inputs before its vertex stage and shared texturing
 * code before its fragment stage, while TEXTURED, DISSOLVING and PICTURE choose between variants
 * of one source. Lighting is mostly worked out at the corners; the lit fragment stage adds the
 * shadow, highlight, texture and fog. Each accessor hands its slot and a source builder to one
 * helper, which compiles on the first request and returns the stored program afterwards.
 */
#include "engine/render/pipeline/shaders.h"

#include <fmt/format.h>

#include "engine/render/model/geometry.h"

// Colours arrive and leave in sRGB. Light is added up in between, with a gamma of 2 (a square and a root), since the
// game must also run on processors without a GPU. Results have premultiplied alpha.

namespace engine {
namespace {

// Each column of aWorldRows is one row of the world matrix, so the vector goes on the left and
// each result component is a dot product with a row. The matrix takes locations 4 to 6, hence the
// tint at 7. WorldNormal divides by the squared scale of each local axis before applying the
// matrix, which equals the inverse transpose for a rotation with scale: under a scale of 2, a
// component is divided by 4 and multiplied by 2, ending at half. A scale of zero has no usable
// normal.
constexpr std::string_view kGeometryInput = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec3 aUvSlot;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat3x4 aWorldRows;
layout(location = 7) in vec4 aTint;
uniform mat4 uViewProjection;

vec3 WorldPosition() { return vec4(aPosition, 1.0) * aWorldRows; }
vec3 WorldNormal() {
  mat3 rows = mat3(aWorldRows);
  vec3 scaleSquared = rows[0] * rows[0] + rows[1] * rows[1] + rows[2] * rows[2];
  return normalize((aNormal / scaleSquared) * rows);
}
)";

constexpr std::string_view kSurfaceVertex = R"(
uniform vec4 uSlotColor[SLOTS];
uniform vec4 uSlotEmission[SLOTS];  // rgb, and the glow
uniform vec4 uSlotFinish[SLOTS];    // gloss, metal
uniform vec4 uTilingOffset;
uniform vec3 uEye, uToSun, uSunColor, uSkyLight, uGroundLight, uRimLight;
uniform vec4 uFogPlane;
uniform mat4 uShadowMatrix;
uniform float uShadowOffset;
uniform vec2 uDissolveHeights;
#ifdef TEXTURED
out vec4 vColor;
out vec4 vAmbient;   // light that the colour reflects; the fog
out vec4 vAdded;     // light that ignores the colour; how far the face is turned from the eye
out vec2 vUv;
#else
out vec4 vLit;       // the light that leaves a plain surface in shade; the fog
out vec3 vSunlit;    // the colour's share of direct sunlight
#endif
out vec4 vShadow;    // place in the shadow map; direct sunlight
out vec4 vHighlight; // the normal less the halfway vector; strength
#ifdef DISSOLVING
out vec4 vDissolve;
#endif

void main() {
  int slot = int(aUvSlot.z);
  vec3 world = WorldPosition(), normal = WorldNormal(), toEye = normalize(uEye - world);
  gl_Position = uViewProjection * vec4(world, 1.0);
  vec4 emission = uSlotEmission[slot];
  float gloss = uSlotFinish[slot].x, metal = uSlotFinish[slot].y;
  float glow = min(emission.a, 1.0), lit = 1.0 - glow;
  vec4 color = uSlotColor[slot] * aColor * aTint;

  float facing = dot(normal, toEye), sunward = dot(normal, uToSun);
  float grazing = 1.0 - abs(facing);
  vec3 ambient = mix(uGroundLight, uSkyLight, normal.y * 0.5 + 0.5) * (0.86 + 0.2 * max(facing, 0.0));
  float mirroredHeight = normal.y * 2.0 * facing - toEye.y;
  vec3 mirrored = mix(uGroundLight * 0.5, uSkyLight * 1.55, smoothstep(-1.15, 0.25, mirroredHeight));
  vec3 light = mix(ambient, mirrored, metal) * lit + glow;
  float fog = dot(uFogPlane, vec4(world, 1.0));

  // Floors get no rim: they are always seen at a slant, and their corners are far apart.
  float rim = grazing * grazing * grazing * gloss * 0.55 * min(1.0, 8.0 * (1.0 - abs(normal.y)));
  vec3 added = emission.rgb + uRimLight * (rim * lit) + (emission.a - glow) * 0.3;
#ifdef TEXTURED
  vColor = color;
  vAmbient = vec4(light, fog);
  vAdded = vec4(added, grazing);
#else
  // A plain surface's colour is multiplied into its light here rather than at each pixel: across a triangle it
  // changes only with the corners' shading, too little for the difference to show.
  vec3 reflected = color.rgb * color.rgb;
  vLit = vec4(reflected * light + added, fog);
  vSunlit = reflected * uSunColor;
#endif
  vec3 shadowPlace = (uShadowMatrix * vec4(world + normal * uShadowOffset, 1.0)).xyz;
  vShadow = vec4(shadowPlace, sunward * lit * (1.0 - 0.35 * metal));
  vHighlight = vec4(normal - normalize(toEye + uToSun), gloss * lit * (0.9 + metal));
#ifdef TEXTURED
  vUv = aUvSlot.xy * uTilingOffset.xy + uTilingOffset.zw;
#endif
#ifdef DISSOLVING
  vDissolve = vec4(world, (aPosition.y - uDissolveHeights.x) / (uDissolveHeights.y - uDissolveHeights.x));
#endif
}
)";

// For a pattern the texture is a mask: red is the share of the pattern's colour and green is
// brightness, doubled so that 0.5 changes nothing. Cover multiplies the colour by the vertex alpha
// alone, because the texel's colour already carries its own alpha. With uCoverage at (1, 0) the
// output alpha is zero, so under premultiplied blending the colour is added to what lies behind.
constexpr std::string_view kTexturing = R"(
uniform sampler2D uTexture;
uniform vec4 uPatternColor;
uniform vec2 uPattern;   // 1 for a pattern and 0 for a picture; the pattern's glow
uniform vec2 uCoverage;  // 1 when alpha counts; 1 when it hides what lies behind

// Gives the colour premultiplied by the picture's alpha, and the share of the pattern.
float Paint(inout vec4 color, vec2 uv) {
  vec4 texel = texture(uTexture, uv);
  float share = texel.r * uPatternColor.a * uPattern.x;
  color.rgb = mix(color.rgb, uPatternColor.rgb, share) * mix(texel.rgb, vec3(texel.g * 2.0), uPattern.x);
  color.a *= texel.a;
  return share;
}

vec4 Cover(vec3 color, float vertexAlpha, float alpha) {
  return mix(vec4(color, 1.0), vec4(color * vertexAlpha, alpha * uCoverage.y), uCoverage.x);
}
)";

// The shadow fades over the outer 2.5 percent of the map's width: at 0.475 from the middle it is
// whole, at 0.5 gone, so places outside the map count as sunlit. The highlight ends where the
// normal and halfway vectors lie 0.5 apart. Dissolving eats from the top down. At uDissolve 0 the
// least value of left is 0.06, above both the discard and the glowing edge of 0.05; at 1 it is
// zero or less everywhere, so nothing remains. Changing 1.06, 0.85, 0.15 or 0.06 alone breaks one
// of these ends.
constexpr std::string_view kLitFragment = R"(
uniform highp sampler2DShadow uShadowMap;
uniform float uShadowStrength;
uniform vec4 uShadowPart;  // the map's middle in its texture, and how many of its widths the texture spans
uniform vec3 uSunColor, uFogColor;
uniform float uRim, uDissolve;
#ifdef TEXTURED
in vec4 vColor, vAmbient, vAdded;
in vec2 vUv;
#else
in vec4 vLit;
in vec3 vSunlit;
#endif
in vec4 vShadow, vHighlight;
#ifdef DISSOLVING
in vec4 vDissolve;
#endif
out vec4 oColor;

// One filtered look-up compares the four nearest texels of the map and blends the answers, which softens the
// shadow's edge over a texel; the software driver pays for each look-up on every pixel of every solid.
float Sunlit() {
  vec3 place = vec3(vShadow.xy, min(vShadow.z, 0.9999));  // The map ends at the last caster.
  float open = texture(uShadowMap, place);
  vec2 fromMiddle = abs(place.xy - uShadowPart.xy) * uShadowPart.zw;
  float inside = clamp(20.0 - 40.0 * max(fromMiddle.x, fromMiddle.y), 0.0, 1.0);
  return 1.0 - (1.0 - open) * inside * uShadowStrength;
}

/// The sun's highlight, before the shadow.
float Highlight() {
  float highlight = max(1.0 - 4.0 * dot(vHighlight.xyz, vHighlight.xyz), 0.0);
  highlight *= highlight;
  return highlight * highlight * vHighlight.w;
}

void main() {
  float sunlit = Sunlit();
#ifndef TEXTURED
  vec3 shown = sqrt(vLit.rgb + (vSunlit * max(vShadow.w, 0.0) + uSunColor * Highlight()) * sunlit);
  oColor = vec4(mix(shown, uFogColor, clamp(vLit.w, 0.0, 1.0)), 1.0);
#else
  vec4 color = vColor;
  vec3 light = vAmbient.rgb + uSunColor * (max(vShadow.w, 0.0) * sunlit);
  vec3 added = vAdded.rgb + uSunColor * (Highlight() * sunlit);
  float share = Paint(color, vUv);
  light = mix(light, vec3(1.2), min(share * uPattern.y, 1.0));
#ifdef DISSOLVING
  float grain = fract(sin(dot(floor(vDissolve.xyz * 3.0 + 0.37), vec3(12.99, 78.23, 37.72))) * 4375.85);
  float left = 1.0 - uDissolve * 1.06 - (vDissolve.w * 0.85 + grain * 0.15 - 0.06);
  if (left < 0.001) discard;
  added += vec3(0.3, 1.2, 1.6) * step(left, 0.05);
#endif
  vec3 shown = mix(sqrt(color.rgb * color.rgb * light + added), uFogColor, clamp(vAmbient.w, 0.0, 1.0));
  float edge = mix(1.0, min(vAdded.w * vAdded.w * 1.6, 1.0), uRim);
  oColor = Cover(min(shown, 1.0), vColor.a * edge, color.a * edge);
#endif
}
)";

// The outputs have the same names and types as those of kCornersVertex, so that one fragment stage
// serves both.
constexpr std::string_view kUnlitVertex = R"(
uniform vec4 uSlotColor[SLOTS];
uniform vec4 uTilingOffset;
out vec4 vColor;
out vec2 vUv;
void main() {
  gl_Position = uViewProjection * vec4(WorldPosition(), 1.0);
  vColor = uSlotColor[int(aUvSlot.z)] * aColor * aTint;
  vUv = aUvSlot.xy * uTilingOffset.xy + uTilingOffset.zw;
}
)";

// Corners come in world space, with no instance matrix or slots, so a single uColor tints the
// whole draw.
constexpr std::string_view kCornersVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec4 uColor, uTilingOffset;
out vec4 vColor;
out vec2 vUv;
void main() {
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
  vColor = uColor * aColor;
  vUv = aUv * uTilingOffset.xy + uTilingOffset.zw;
}
)";

// The PICTURE branch equals the general one only while uPattern.x is 0 and uCoverage.x is 1, so a
// change to Paint or Cover must be carried over to it. Emission is added before the texture and is
// therefore tinted by it.
constexpr std::string_view kUnlitFragment = R"(
uniform vec3 uEmission;
in vec4 vColor;
in vec2 vUv;
out vec4 oColor;
void main() {
#ifdef PICTURE
  // What the general path comes to for a blended picture, without its pattern's and coverage's mixes.
  vec4 texel = texture(uTexture, vUv);
  vec3 color = (vColor.rgb + uEmission) * texel.rgb;
  oColor = vec4(color * vColor.a, vColor.a * texel.a * uCoverage.y);
#else
  vec4 color = vec4(vColor.rgb + uEmission, vColor.a);
  Paint(color, vUv);
  oColor = Cover(color.rgb, vColor.a, color.a);
#endif
}
)";

constexpr std::string_view kShadowVertex = R"(
void main() {
  gl_Position = uViewProjection * vec4(WorldPosition(), 1.0);
}
)";

// The fragment stage clamps this depth at zero, so uView must count forward as positive z.
constexpr std::string_view kDepthVertex = R"(
uniform mat4 uView;
out vec4 vNormalDepth;
void main() {
  vec4 world = vec4(WorldPosition(), 1.0);
  gl_Position = uViewProjection * world;
  vNormalDepth = vec4(mat3(uView) * WorldNormal(), (uView * world).z);
}
)";

// Depth is spread over two channels: the whole 255ths, then the remainder. Half of uFar gives
// 127.5, stored as 127/255 and 0.5, and read back as x + y/255. It sits in red and green, or in
// blue and alpha when normals take the first two; alpha is then data, and blending would spoil it.
constexpr std::string_view kDepthFragment = R"(
uniform float uFar, uWithNormals;
in vec4 vNormalDepth;
out vec4 oColor;
void main() {
  float depth = clamp(vNormalDepth.w / uFar, 0.0, 1.0) * 255.0;
  vec2 bytes = vec2(floor(depth) / 255.0, fract(depth));
  oColor = mix(vec4(bytes, 0.0, 1.0), vec4(normalize(vNormalDepth.xyz).xy * 0.5 + 0.5, bytes), uWithNormals);
}
)";

// Depth 1 puts the sky on the far plane, so the depth test must let equal values pass over a
// cleared buffer. Subtracting two points on one ray removes the eye's position. The direction is
// normalised later, at each pixel, since doing it here would bend the interpolation.
constexpr std::string_view kSkyVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uClipToWorld;
out vec3 vDirection;
void main() {
  gl_Position = vec4(aPosition.xy, 1.0, 1.0);
  vec4 near = uClipToWorld * vec4(aPosition.xy, -1.0, 1.0), far = uClipToWorld * vec4(aPosition.xy, 0.9, 1.0);
  vDirection = far.xyz / far.w - near.xyz / near.w;
}
)";

// The horizon's colour is whole at height 0, which hides the switch between top and bottom, and
// gone from a height of 2/3. At 1/3 its share is 0.5 squared, a quarter.
constexpr std::string_view kSkyFragment = R"(
uniform vec3 uTop, uHorizon, uBottom;
in vec3 vDirection;
out vec4 oColor;
void main() {
  float height = normalize(vDirection).y;
  float nearHorizon = 1.0 - min(abs(height) * 1.5, 1.0);
  oColor = vec4(mix(height > 0.0 ? uTop : uBottom, uHorizon, nearHorizon * nearHorizon), 1.0);
}
)";

/// The sources of a program.
struct Sources {
  std::string vertex, fragment;
};

// The defines go into both stages so that their outputs and inputs match, and each must end in a
// newline. The shared blocks come first because the stages call their functions. SLOTS follows
// Geometry's limit per call, which keeps slot indices within the uniform arrays.
Sources ForGeometry(std::string_view defines, std::string_view vertex, std::string_view fragment) {
  return {fmt::format("#define SLOTS {}\n{}{}{}", Geometry::kSlotsPerCall, defines, kGeometryInput, vertex),
          fmt::format("{}{}{}", defines, kTexturing, fragment)};
}

/// The program, compiled from what `sources` gives when it has none yet.
gl::Program& Made(std::optional<gl::Program>& program, std::string_view name, Sources (*sources)()) {
  // If compiling throws, the optional stays empty and the next request tries again.
  if (!program) {
    const Sources made = sources();
    program.emplace(name, made.vertex, made.fragment);
  }
  // The program is never replaced once made, so callers may keep this reference as long as the
  // Shaders object lives.
  return *program;
}

}  // namespace

gl::Program& Shaders::Plain() {
  return Made(plain_, "plain", [] { return ForGeometry("", kSurfaceVertex, kLitFragment); });
}

gl::Program& Shaders::Textured() {
  return Made(textured_, "textured", [] { return ForGeometry("#define TEXTURED\n", kSurfaceVertex, kLitFragment); });
}

gl::Program& Shaders::Dissolving() {
  // DISSOLVING needs TEXTURED beside it, as the discard stands in the textured branch of the lit
  // main.
  return Made(dissolving_, "dissolving",
              [] { return ForGeometry("#define TEXTURED\n#define DISSOLVING\n", kSurfaceVertex, kLitFragment); });
}

gl::Program& Shaders::Unlit() {
  return Made(unlit_, "unlit", [] { return ForGeometry("", kUnlitVertex, kUnlitFragment); });
}

gl::Program& Shaders::Shadow() {
  // The empty fragment stage writes no colour; depth comes from the rasteriser.
  return Made(shadow_, "shadow", [] { return ForGeometry("", kShadowVertex, "void main() {}"); });
}

gl::Program& Shaders::Depth() {
  return Made(depth_, "depth", [] { return ForGeometry("", kDepthVertex, kDepthFragment); });
}

gl::Program& Shaders::Corners() {
  // kGeometryInput is left out here, since its attributes would claim the same locations as the
  // corners' own.
  return Made(corners_, "corners",
              [] { return Sources{std::string(kCornersVertex), fmt::format("{}{}", kTexturing, kUnlitFragment)}; });
}

gl::Program& Shaders::CornerPictures() {
  return Made(cornerPictures_, "corner pictures", [] {
    // PICTURE goes to the fragment stage alone, because the vertex stage's outputs are the same
    // either way.
    return Sources{std::string(kCornersVertex), fmt::format("#define PICTURE\n{}{}", kTexturing, kUnlitFragment)};
  });
}

gl::Program& Shaders::Sky() {
  return Made(sky_, "sky", [] { return Sources{std::string(kSkyVertex), std::string(kSkyFragment)}; });
}

}  // namespace engine
