/*
 * Evaluates a chain of cubic curves and measures it by cutting its segments into straight pieces.
 * PositionAt blends two neighbouring points and their facing handles, LocalEvaluate adds a
 * rotation, and Evaluate carries the frame into world space. The distance methods walk one running
 * piece index over the whole chain, which PieceLength splits into segment and step.
 */
#include "game/framework/paths/bezier.h"

#include "engine/effects/lines/line_renderer.h"

namespace qz {

ENGINE_DESCRIBE(Bezier::Point) {
  FIELD(position);
  FIELD(inTangentHandle);
  FIELD(inTangentTwistHandle);
  FIELD(outTangentHandle);
  FIELD(outTangentTwistHandle);
  FIELD(broken);
}

ENGINE_DESCRIBE(Bezier) {
  REQUIRED(controlPoints);
  FIELD(loop);
}

Vec3 Bezier::BezierPathCalculation(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
  const float u = 1.f - t;
  return u * u * u * p0 + 3.f * u * u * t * p1 + 3.f * u * t * t * p2 + t * t * t * p3;
}

float Bezier::GetApproximateLength(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, int resolution) {
  float length = 0.f;
  Vec3 last = p0;
  for (int piece = 1; piece <= resolution; ++piece) {
    const Vec3 next = BezierPathCalculation(p0, p1, p2, p3, static_cast<float>(piece) / resolution);
    length += Distance(last, next);
    last = next;
  }
  return length;
}

// With loop, a further segment joins the last point to the first: 4 points give 4 segments instead
// of 3. The cast precedes the subtraction, so an empty curve gives 0, not a wrapped size.
int Bezier::SegmentCount() const { return std::max(static_cast<int>(controlPoints.size()) - (loop ? 0 : 1), 0); }

Vec3 Bezier::PositionAt(int segment, float t) const {
  const Point& from = controlPoints.at(segment);
  const Point& to = EndOf(segment);
  return BezierPathCalculation(from.position, from.outTangentHandle, to.inTangentHandle, to.position, t);
}

std::optional<Mat4> Bezier::LocalEvaluate(int segment, float t) const {
  if (segment < 0 || segment >= SegmentCount()) return std::nullopt;
  return ComposeMatrix(PositionAt(segment, t),
                       Lerp(controlPoints[segment].OutRotation(), EndOf(segment).InRotation(), t));
}

std::optional<Mat4> Bezier::Evaluate(int segment, float t) const {
  const auto local = LocalEvaluate(segment, t);
  return local ? std::optional(object()->WorldMatrix() * *local) : std::nullopt;
}

// With resolution 20, piece 45 is step 5 of segment 2 and spans t from 0.25 to 0.3. The float step
// keeps the divisions fractional.
float Bezier::PieceLength(int piece, int resolution) const {
  const int segment = piece / resolution;
  const float step = piece % resolution;
  return Distance(PositionAt(segment, step / resolution), PositionAt(segment, (step + 1) / resolution));
}

float Bezier::GetApproximateLength(int resolution) const {
  float length = 0;
  for (int piece = 0; piece < SegmentCount() * resolution; ++piece) length += PieceLength(piece, resolution);
  return length;
}

Mat4 Bezier::GetPoint(float distance, int resolution) const {
  for (int piece = 0; piece < SegmentCount() * resolution; ++piece) {
    const float length = PieceLength(piece, resolution);
    // Here distance is what remains after the pieces already passed. With pieces 2 and 3 long, a
    // distance of 4 leaves 2, two thirds into the second.
    if (distance <= length) {
      return *LocalEvaluate(piece / resolution, (piece % resolution + InverseLerp(0.f, length, distance)) / resolution);
    }
    distance -= length;
  }
  // Rounding can push the last frame of GetPoints just past the summed length, which ends here. A
  // curve without segments gives the identity.
  return LocalEvaluate(SegmentCount() - 1, 1.f).value_or(Mat4(1.f));
}

std::vector<Mat4> Bezier::GetPoints(int count, int resolution) const {
  const float spacing = GetApproximateLength(resolution) / std::max(count - 1, 1);
  std::vector<Mat4> frames;
  for (int i = 0; i < count; ++i) frames.push_back(GetPoint(spacing * i, resolution));
  return frames;
}

ENGINE_DESCRIBE(BezierLineRenderer) { FIELD(segmentCount); }

void BezierLineRenderer::Rebuild() {
  const auto curve = Get<Bezier>();
  const auto line = Get<LineRenderer>();
  line->worldSpace = false;
  line->loop = curve->loop;
  line->points.clear();
  const int pieces = std::max(segmentCount, 1);
  for (int segment = 0; segment < curve->SegmentCount(); ++segment) {
    for (int k = 0; k <= pieces; ++k)
      line->points.push_back(curve->PositionAt(segment, static_cast<float>(k) / pieces));
  }
}

}  // namespace qz
