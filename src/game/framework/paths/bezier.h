#pragma once

#include "game/framework/paths/poly_path.h"

namespace qz {

/// A chain of cubic curves in its object's space. Twist handles give each place on it a whole orientation.
class Bezier : public Component {
 public:
  /// The handles are positions too, not offsets.
  struct Point {
    Quat InRotation() const { return LookRotation(position - inTangentHandle, inTangentTwistHandle - inTangentHandle); }
    Quat OutRotation() const {
      return LookRotation(outTangentHandle - position, outTangentTwistHandle - outTangentHandle);
    }

    Vec3 position;
    Vec3 inTangentHandle = kBack;
    Vec3 inTangentTwistHandle = kBack + kUp;
    Vec3 outTangentHandle = kForward;
    Vec3 outTangentTwistHandle = kForward + kUp;
    bool broken = false;  ///< Whether an editor moves the two handles apart; nothing else reads it.

    ENGINE_RECORD(Point);
  };

  static Vec3 BezierPathCalculation(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);
  /// One cubic as `resolution` straight pieces.
  static float GetApproximateLength(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, int resolution);

  int SegmentCount() const;
  Vec3 PositionAt(int segment, float t) const;
  /// The frame on a segment; none for a segment that the curve does not have.
  std::optional<Mat4> LocalEvaluate(int segment, float t) const;
  std::optional<Mat4> Evaluate(int segment, float t) const;

  // These measure each segment as `resolution` straight pieces, in the object's space.
  float GetApproximateLength(int resolution = 20) const;
  /// The frame at a distance along the curve, held within its ends.
  Mat4 GetPoint(float distance, int resolution = 20) const;
  /// Frames evenly spaced from end to end.
  std::vector<Mat4> GetPoints(int count, int resolution = 20) const;

  std::vector<Point> controlPoints{{kZero}, {kForward}};
  bool loop = false;

 private:
  ENGINE_TYPE(Bezier, Component);
  const Point& EndOf(int segment) const { return controlPoints.at((segment + 1) % controlPoints.size()); }
  float PieceLength(int piece, int resolution) const;
};

/// Draws the `Bezier` of its object with that object's line.
class BezierLineRenderer : public PathProduct {
 public:
  void Rebuild() override;

 private:
  ENGINE_TYPE(BezierLineRenderer, PathProduct);

  int segmentCount = 20;  ///< Straight pieces for each segment.
};

}  // namespace qz
