/*
 * Scatters aim points through a target's solid boxes by rejection sampling and hands out one at
 * random. The points are drawn on the first request and kept in the target's own frame, so they
 * follow it as it moves and turns.
 */
#include "game/weapons/rockets/homing_position_generator.h"

#include "engine/core/math/random.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/physics/rigid_body.h"

namespace qz {

ENGINE_DESCRIBE(HomingPositionGenerator) { FIELD(isDrawGizmos); }

void HomingPositionGenerator::Initialize(float minDistance, int count) {
  // The filled optional marks the work as done, even with no points in it, so a target without
  // boxes is not searched again and later arguments change nothing.
  if (randomLocalPoints) return;
  randomLocalPoints.emplace();
  const Ref<RigidBody> ownBody = object()->Get<RigidBody>();
  std::vector<Ref<BoxCollider>> boxes;
  for (const Ref<BoxCollider>& box : object()->GetAllInChildren<BoxCollider>(Inactive::Include)) {
    if (!box->IsTrigger() && ownBody && box->Body() == ownBody) boxes.push_back(box);
  }
  if (boxes.empty()) return;
  std::vector<Vec3>& points = *randomLocalPoints;
  // Turns go round the boxes: with three of them, turns 0 to 3 use boxes 0, 1, 2 and 0. Both loops
  // are bounded, so crowded boxes may yield fewer than `count` points.
  for (int turn = 0; turn <= 100 && static_cast<int>(points.size()) < count; ++turn) {
    const BoxCollider& box = *boxes[turn % boxes.size()];
    const Vec3 half = box.size() * 0.5f;
    for (int draw = 0; draw < 100; ++draw) {
      const Vec3 inBox = box.center() + Vec3(Random().Range(-half.x, half.x), Random().Range(-half.y, half.y),
                                             Random().Range(-half.z, half.z));
      const Vec3 local = object()->PointToLocal(box.object()->PointToWorld(inBox));
      const bool apart = std::ranges::all_of(points, [&](Vec3 each) { return Length(each - local) >= minDistance; });
      if (!apart) continue;
      points.push_back(local);
      break;
    }
  }
}

Vec3 HomingPositionGenerator::GetRandomPoint() {
  Initialize(0.8f, 10);
  const std::vector<Vec3>& points = *randomLocalPoints;
  if (points.empty()) return kZero;
  return points[Random().Index(points.size())];
}

const std::vector<Vec3>& HomingPositionGenerator::Points() const {
  static const std::vector<Vec3> kNone;
  return randomLocalPoints ? *randomLocalPoints : kNone;
}

}  // namespace qz
