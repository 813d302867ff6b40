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

// Four samples at the pixel's corners each average a square of four pixels. Across an edge they differ, and the
// difference points along it; the pixel then takes the mean of two or four samples along that line. Where the four
// span no more than its own neighbourhood does, which is a flat or patterned area, the pixel stays as it is, and the
// samples along the line are not taken: most of a screen is such, and sampling is what costs a software driver.
constexpr std::string_view kFragment = R"(
uniform sampler2D uPicture;
uniform vec2 uTexel;
out vec4 oColor;

float Brightness(vec4 color) { return dot(color.rgb, vec3(0.299, 0.587, 0.114)); }
vec4 At(vec2 uv) { return textureLod(uPicture, uv, 0.0); }

void main() {
  vec2 uv = gl_FragCoord.xy * uTexel;
  vec4 middle = texelFetch(uPicture, ivec2(gl_FragCoord.xy), 0);
  float upLeft = Brightness(At(uv + vec2(-0.5, 0.5) * uTexel));
  float upRight = Brightness(At(uv + vec2(0.5, 0.5) * uTexel));
  float downLeft = Brightness(At(uv + vec2(-0.5, -0.5) * uTexel));
  float downRight = Brightness(At(uv + vec2(0.5, -0.5) * uTexel));
  float here = Brightness(middle);
  float least = min(here, min(min(upLeft, upRight), min(downLeft, downRight)));
  float most = max(here, max(max(upLeft, upRight), max(downLeft, downRight)));
  if (most - least < max(0.03, most * 0.125)) {
    oColor = middle;
    return;
  }

  vec2 along = vec2((downLeft + downRight) - (upLeft + upRight), (upLeft + downLeft) - (upRight + downRight));
  float damping = max((upLeft + upRight + downLeft + downRight) * 0.03125, 0.0078125);
  along *= 1.0 / (min(abs(along.x), abs(along.y)) + damping);
  along = clamp(along, -8.0, 8.0) * uTexel;

  vec4 near = 0.5 * (At(uv - along * 0.16667) + At(uv + along * 0.16667));
  vec4 wide = 0.5 * near + 0.25 * (At(uv - along * 0.5) + At(uv + along * 0.5));
  float wideBrightness = Brightness(wide);
  vec4 smoothed = wideBrightness < least || wideBrightness > most ? near : wide;
  oColor = smoothed;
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
