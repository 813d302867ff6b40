/*
 * Builds a textured band from a centre line in two steps: points that nearly coincide are dropped
 * and a loop is closed, then each remaining point gets a low and a high edge corner, and each
 * neighbouring pair of points becomes one quad. The second step relies on the first, since a
 * segment without length has no direction.
 */
#include "engine/effects/lines/ribbon.h"

namespace engine {
namespace {

constexpr float kLongestMitre = 2.f;  ///< In widths: sharper corners are pinched.

std::vector<RibbonPoint> Distinct(std::span<const RibbonPoint> points, bool loop) {
  std::vector<RibbonPoint> distinct;
  distinct.reserve(points.size() + 1);
  for (const RibbonPoint& point : points) {
    if (distinct.empty() || Distance(distinct.back().position, point.position) > 1e-4f) distinct.push_back(point);
  }
  // The closing point takes the first one's place but keeps the last one's width and colour. A
  // loop whose ends already meet gets no extra point.
  if (loop && distinct.size() > 2 && Distance(distinct.front().position, distinct.back().position) > 1e-4f) {
    distinct.push_back(distinct.back());
    distinct.back().position = distinct.front().position;
  }
  return distinct;
}

}  // namespace

std::vector<DrawVertex> BuildRibbon(std::span<const RibbonPoint> given, const RibbonStyle& style, Vec3 eye) {
  const std::vector<RibbonPoint> points = Distinct(given, style.loop);
  if (points.size() < 2) return {};
  const size_t last = points.size() - 1;
  const bool closed = style.loop && last > 1;
  const auto segment = [&](size_t from) { return points[from + 1].position - points[from].position; };

  float length = 0.f;
  for (size_t i = 0; i < last; ++i) length += Length(segment(i));
  const float uPerUnit = style.texture == RibbonTexture::Tile ? 1.f : 1.f / length;

  std::vector<DrawVertex> corners;
  corners.reserve(last * 4);
  DrawVertex previousLow, previousHigh;
  float u = 0.f;
  for (size_t i = 0; i <= last; ++i) {
    const RibbonPoint& point = points[i];
    const Vec3 normal = style.normal.value_or(eye - point.position);
    // An open end uses its only segment for both sides, which gives a square cut. A closed band
    // looks across the seam, so its first and last corners match.
    const Vec3 sideIn = Normalized(Cross(segment(i > 0 ? i - 1 : closed ? last - 1 : 0), normal));
    const Vec3 sideOut = Normalized(Cross(segment(i < last ? i : closed ? 0 : last - 1), normal));
    const Vec3 mitre = Normalized(sideIn + sideOut);
    // Moves the corner out so that the band keeps its width through a bend: at a right angle, by
    // 0.5 / 0.707 = 0.707 widths. The lower limit of 0.5 holds this to one width.
    const Vec3 side = mitre * (point.width / 2.f / std::max(Dot(mitre, sideOut), 1.f / kLongestMitre));

    if (i > 0) u += Length(segment(i - 1)) * uPerUnit;
    const DrawVertex low{point.position - side, {u, 0.f}, point.color};
    const DrawVertex high{point.position + side, {u, 1.f}, point.color};
    if (i > 0) corners.insert(corners.end(), {previousLow, previousHigh, high, low});
    previousLow = low;
    previousHigh = high;
  }
  return corners;
}

}  // namespace engine
