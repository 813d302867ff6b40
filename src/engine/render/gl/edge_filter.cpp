#include "engine/render/gl/edge_filter.h"

#include <GLES3/gl3.h>

#include "engine/core/run_state.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/state.h"
#include "engine/render/gl/target.h"

namespace engine::gl {
namespace {

constexpr std::string_view kVertex = R"(
void main() {
  vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  gl_Position = vec4(corner, 0.0, 1.0);
}
)";

// The pixel and its four neighbours are read as they are, which costs a software driver far less than filtered
// samples. Where their brightness spans little, which is a flat or patterned area, the pixel stays as it is. Across
// an edge the neighbours differ, and the difference, turned a quarter, points along it; the pixel then takes the
// mean of two filtered samples on that line, a third of a pixel to eight pixels apart. The driver runs every line
// of a shader for every pixel, so each sample taken costs the whole screen. Leaving flat pixels to a copy beneath,
// with `discard`, cost a quarter more when tried, likely as the driver must then keep what lies under each block.
constexpr std::string_view kFragment = R"(
uniform sampler2D uPicture;
uniform vec2 uTexel;
out vec4 oColor;

float Brightness(vec4 color) { return dot(color.rgb, vec3(0.299, 0.587, 0.114)); }
vec4 At(vec2 uv) { return textureLod(uPicture, uv, 0.0); }

void main() {
  ivec2 pixel = ivec2(gl_FragCoord.xy), last = textureSize(uPicture, 0) - 1;
  vec4 middle = texelFetch(uPicture, pixel, 0);
  float up = Brightness(texelFetch(uPicture, ivec2(pixel.x, min(pixel.y + 1, last.y)), 0));
  float down = Brightness(texelFetch(uPicture, ivec2(pixel.x, max(pixel.y - 1, 0)), 0));
  float right = Brightness(texelFetch(uPicture, ivec2(min(pixel.x + 1, last.x), pixel.y), 0));
  float left = Brightness(texelFetch(uPicture, ivec2(max(pixel.x - 1, 0), pixel.y), 0));
  float here = Brightness(middle);
  float least = min(here, min(min(up, down), min(left, right)));
  float most = max(here, max(max(up, down), max(left, right)));
  if (most - least < max(0.03, most * 0.125)) {
    oColor = middle;
    return;
  }

  vec2 along = 2.0 * vec2(down - up, right - left);
  float damping = max((up + down + left + right) * 0.03125, 0.0078125);
  along *= 1.0 / (min(abs(along.x), abs(along.y)) + damping);
  along = clamp(along, -8.0, 8.0) * uTexel;

  vec2 uv = gl_FragCoord.xy * uTexel;
  vec4 near = 0.5 * (At(uv - along * 0.16667) + At(uv + along * 0.16667));
  oColor = near;
}
)";

constexpr std::string_view kCopy = R"(
uniform sampler2D uPicture;
out vec4 oColor;

void main() { oColor = texelFetch(uPicture, ivec2(gl_FragCoord.xy), 0); }
)";

struct EdgeFilter {
  Program program{"edges", kVertex, kFragment};
  Handle layout{Handle::Kind::VertexArray};
};

struct Copy {
  Program program{"copy", kVertex, kCopy};
};

/// The picture and the layout bound, the state set.
void DrawWholeTarget(Program& program, const Handle& picture) {
  glActiveTexture(GL_TEXTURE0 + kScratchUnit);
  glBindTexture(GL_TEXTURE_2D, picture.id());
  program.Use();
  program.Set("uPicture", kScratchUnit);
  SetState({});
  glBindVertexArray(PerRun<EdgeFilter>().layout.id());
  glDrawArrays(GL_TRIANGLES, 0, 3);
  CountDraw(1);
}

}  // namespace

void CopyPicture(const Handle& picture) {
  const StateScope scope;
  DrawWholeTarget(PerRun<Copy>().program, picture);
}

void FilterEdges(const Handle& picture) {
  EdgeFilter& filter = PerRun<EdgeFilter>();
  const StateScope scope;
  GLint viewport[4] = {};
  glGetIntegerv(GL_VIEWPORT, viewport);
  filter.program.Use();
  filter.program.Set("uTexel", Vec2(1.f / static_cast<float>(viewport[2]), 1.f / static_cast<float>(viewport[3])));
  DrawWholeTarget(filter.program, picture);
}

}  // namespace engine::gl
