/*
 * Lends waypoints out of idle_ and tracks the borrowed ones in out_, moving a point from one list
 * to the other as it changes hands.
 */
#include "game/stage/navigation/normal_point_pool.h"

#include <algorithm>

#include "game/stage/navigation/normal_point.h"

namespace qz {

Ref<NormalPoint> NormalPointPool::Get(Vec3 position) {
  // An idle point may have been destroyed meanwhile, and must not be lent.
  std::erase_if(idle_, [](const Ref<NormalPoint>& point) { return !point; });
  Ref<NormalPoint> point;
  if (!idle_.empty()) {
    point = idle_.back();
    idle_.pop_back();
  } else {
    const Ref<SceneObject> holder = SceneObject::Create("TempPoint", parent_);
    point = holder->Add<NormalPoint>();
  }
  // Moved before it is activated, so it does not become active at its last borrower's place.
  point->object()->SetPosition(position);
  point->object()->SetActive(true);
  out_.push_back(point);
  return point;
}

void NormalPointPool::Release(const Ref<NormalPoint>& point) {
  const auto it = std::find(out_.begin(), out_.end(), point);
  // A second release of the same point stops here, which keeps it from entering idle_ twice.
  if (!point || it == out_.end()) return;
  out_.erase(it);
  point->object()->SetActive(false);
  idle_.push_back(point);
}

// Destroyed points stay in idle_ until the next Get, so the count leaves them out.
int NormalPointPool::CountInactive() const {
  return static_cast<int>(std::count_if(idle_.begin(), idle_.end(), [](const auto& point) { return bool(point); }));
}

}  // namespace qz
