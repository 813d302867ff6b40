#pragma once

#include "game/foundation/prelude.h"

namespace qz {

class NormalPoint;

/// Temporary waypoints that computer drivers borrow for a manoeuvre and give back once they reach them. Points are
/// made under `parent` as they are first needed, and a returned point waits, inactive, for the next borrower.
class NormalPointPool {
 public:
  explicit NormalPointPool(Ref<SceneObject> parent) : parent_(std::move(parent)) {}

  /// An active point at `position`.
  Ref<NormalPoint> Get(Vec3 position);
  /// A point that is not out, or is gone, is ignored.
  void Release(const Ref<NormalPoint>& point);
  int CountInactive() const;
  /// The object that the points are made under.
  Ref<SceneObject> Holder() const { return parent_; }

 private:
  Ref<SceneObject> parent_;
  std::vector<Ref<NormalPoint>> idle_;
  std::vector<Ref<NormalPoint>> out_;
};

}  // namespace qz
