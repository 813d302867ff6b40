/*
 * Turns a list of points into a camera-facing or flat ribbon whose width and colour run from start
 * to end. Bounds and drawing both first let the optional callback lay the points, and whichever
 * comes first in a frame does the work for both.
 */
#include "engine/effects/lines/line_renderer.h"

#include <utility>

#include "engine/core/reflection/describe.h"
#include "engine/core/time.h"

namespace engine {

ENGINE_DESCRIBE(LineRenderer) {
  FIELD(points);
  FIELD(worldSpace);
  FIELD(loop);
  FIELD(startWidth);
  FIELD(endWidth);
  FIELD(startColor);
  FIELD(endColor);
  FIELD(facing);
  FIELD(textureMode);
}

// The points are the line's own, laid on demand: the bounds ask for them as well as the drawing does.
void LineRenderer::LayOutIfDue() const {
  // The frame is noted before the callback runs, so a callback that asks for this line's bounds
  // does not call itself again.
  if (!layOut || std::exchange(laidOutFrame_, Time::FrameCount()) == Time::FrameCount()) return;
  layOut(const_cast<std::vector<Vec3>&>(points));
}

Bounds LineRenderer::WorldBounds() const {
  LayOutIfDue();
  Bounds box{points.empty() ? object()->Position() : ToWorld(points.front()), kZero};
  for (const Vec3& point : points) box.Encapsulate(ToWorld(point));
  box.size += 2.f * std::max(startWidth, endWidth);
  return box;
}

void LineRenderer::Submit(DrawList& list) {
  LayOutIfDue();
  // The whole length is needed first, as width and colour go by distance and not by index: points
  // at 0, 1 and 4 get 0, 0.25 and 1.
  float length = 0.f;
  for (size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);

  std::vector<RibbonPoint> ribbon;
  ribbon.reserve(points.size());
  float along = 0.f;
  for (size_t i = 0; i < points.size(); ++i) {
    if (i > 0) along += Distance(points[i - 1], points[i]);
    const float t = InverseLerp(0.f, length, along);
    ribbon.push_back({ToWorld(points[i]), Lerp(startWidth, endWidth, t), Lerp(startColor, endColor, t)});
  }
  RibbonStyle style{.loop = loop, .texture = textureMode};
  if (facing == LineFacing::Local) style.normal = -object()->Forward();
  list.AddQuads(SurfaceOf(), BuildRibbon(ribbon, style, list.view().position));
}

}  // namespace engine
