#pragma once

#include "game/foundation/prelude.h"

namespace qz {

/// A line through points in its object's space.
class PolyPath : public Component {
 public:
  struct Point {
    Vec3 position;
    Vec3 rotation;

    ENGINE_RECORD(Point);
  };

  std::vector<Vec3> GetLocalPositions() const;
  std::vector<Vec3> GetWorldPosition() const;

  std::vector<Point> points{{kZero}, {kForward}};

 private:
  ENGINE_TYPE(PolyPath, Component);
};

/// Something made from a path on the same object: once at the start, or in every frame with `autoUpdate`.
class PathProduct : public Component {
 public:
  virtual void Rebuild() = 0;

 private:
  ENGINE_TYPE(PathProduct, Component);
  void OnStart() override { Rebuild(); }
  void OnFrame() override;

  bool autoUpdate = false;
};

/// Draws the `PolyPath` of its object with that object's line.
class PolyPathLineRenderer : public PathProduct {
 public:
  void Rebuild() override;

 private:
  ENGINE_TYPE(PolyPathLineRenderer, PathProduct);
};

}  // namespace qz
