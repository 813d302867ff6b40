// The geometric questions with which the states decide: gaps and obstacles behind the car, straight drives by physics
// and by the navigation mesh, and escapes from a cornered spot.
#include <algorithm>
#include <cmath>

#include "engine/physics/physics.h"
#include "game/ai/ai_bot_controller.h"
#include "game/boosters/collectable_item.h"
#include "game/robot/driving/car_physics.h"
#include "game/robot/navigation/nav_mesh_helper.h"
#include "game/robot/qz_robot.h"

namespace qz {

namespace {

/// Two points are one when nothing a float can tell lies between them.
bool Coincide(Vec3 a, Vec3 b) { return LengthSquared(a - b) < 1e-10f; }

// Guards the division: a vector too short to have a direction becomes zero, whose dot product with
// anything is 0.
Vec3 NormalizedOrZero(Vec3 v) {
  const float length = Length(v);
  return length > 1e-5f ? v / length : kZero;
}

}  // namespace

Vec3 AIBotController::OwnPoint() const { return qzRobot ? qzRobot->GetTargetPoint() : kZero; }

// A chassis stands on its pivot, which lies on the ground: rays from there would start inside the floor.
Vec3 AIBotController::Lift(Vec3 point) const {
  const Ref<qz::CarPhysics> car = CarPhysics();
  return car ? point + Vec3(0.f, car->LocalBounds().center.y, 0.f) : point;
}

// The empty mask is a neutral result: combined by ^ or & ~, it leaves the caller's mask unchanged.
LayerMask AIBotController::TargetRobotLayer() const {
  if (!target || target->GetPointType() != PointType::OpponentPoint) return {};
  const Ref<QZRobot> robot = target.As<QZRobot>();
  return robot ? LayerMask::Of(robot->RobotLayer()) : LayerMask{};
}

// Keeps the probe in the caller's member and makes it a child of the car, so it follows the car's
// movement and turning. Without a car there is no probe.
Ref<SceneObject> AIBotController::ProbePoint(Ref<SceneObject>& point, const char* name, float behind) {
  const Ref<qz::CarPhysics> car = CarPhysics();
  if (!car) return nullptr;
  // A new body after a respawn takes new probes.
  if (!point || point->Parent() != car->object()) {
    point = SceneObject::Create(name, car->object());
    point->SetLocalRotation(kNoRotation);
  }
  // Set on each call, since the car's bounds or the scale may differ from last time. Local -z
  // points behind the car.
  point->SetLocalPosition({0.f, 0.f, -behind});
  return point;
}

Ref<SceneObject> AIBotController::GapRaycastPoint() {
  const Ref<qz::CarPhysics> car = CarPhysics();
  const float length = car ? car->LocalBounds().Extents().z : 0.f;
  // Extents are half sizes, so twice the value is a full car length: a half length of 2 at scale 1
  // puts the probe 4 behind.
  return ProbePoint(gapRaycastPoint, "RaycastPoint-ReversingState_Gap", 2.f * length * gapRaycastPointScale);
}

Ref<SceneObject> AIBotController::ObstacleRaycastPoint() {
  const Ref<qz::CarPhysics> car = CarPhysics();
  const float length = car ? car->LocalBounds().Extents().z : 0.f;
  return ProbePoint(obstacleRaycastPoint, "RaycastPoint-ReversingState_Obstacle", length);
}

bool AIBotController::IsAnyGapDetected() {
  const Ref<qz::CarPhysics> car = CarPhysics();
  const Ref<SceneObject> probe = GapRaycastPoint();
  if (!car || !probe) return false;
  // The height comes from the car's pivot, not from the probe, which rises or sinks when the car
  // pitches. With the pivot at 0 and a lift of 0.5, the ray ends at -19.5.
  const Vec3 from = Lift(WithY(probe->Position(), car->object()->Position().y));
  return !Physics::Raycast(from, kDown, RaycastMaxDistance, car->RaycastMask(), Triggers::Ignore);
}

bool AIBotController::IsAnyObstacleDetected() {
  const Ref<qz::CarPhysics> car = CarPhysics();
  const Ref<SceneObject> probe = ObstacleRaycastPoint();
  if (!car || !probe) return false;
  const Vec3 from = Lift(car->object()->Position());
  // Both ends are lifted alike, so the ray runs parallel to the line from the car's pivot to the
  // probe and ends there; anything farther back goes unnoticed.
  const Vec3 offset = Lift(probe->Position()) - from;
  if (Length(offset) < 1e-5f) return false;
  const auto hit = Physics::Raycast(from, offset, Length(offset), allLayersIgnoreMyself ^ car->RaycastMask());
  return hit && !hit->collider->Get<CollectableItem>();
}

bool AIBotController::IsAbleToReach(INavigationPoint& point) {
  // A path can be found that stops short of the point, hence the second test. The member
  // navMeshPath is overwritten by each call.
  return navigation::FindPath(OwnPoint(), point.GetTargetPoint(), navMeshPath) && navMeshPath.IsComplete();
}

void AIBotController::Corridor(Vec3 from, Vec3 to, Vec3& center, Vec3& halfExtents, Quat& rotation) const {
  const Ref<qz::CarPhysics> car = CarPhysics();
  const Vec3 ext = car ? car->LocalBounds().Extents() : Vec3(0.5f);
  const Vec3 along = to - from;
  center = (from + to) * 0.5f;
  // The box turns only about the vertical, so its height has to cover a slope. From (0,0,0) to
  // (0,3,4) with ext.y 0.5, the half height is max(1, 1.5) = 1.5 and the half length 5 / 2 = 2.5.
  halfExtents = {ext.x, std::max(2.f * ext.y, std::abs(from.y - to.y) * 0.5f), Length(along) * 0.5f};
  const Vec3 level = WithY(along, 0.f);
  rotation = Length(level) > 1e-5f ? LookRotation(level, kUp) : kNoRotation;
}

bool AIBotController::IsOverlapAnyThing(Vec3 from, Vec3 to, LayerMask layers) {
  // Coinciding points count as blocked here but as reachable in the two callers below, which
  // therefore test for them first.
  if (Coincide(from, to)) return true;
  Vec3 center, half;
  Quat rotation;
  Corridor(from, to, center, half, rotation);
  return Physics::CheckBox(center, half, rotation, layers, Triggers::Ignore);
}

bool AIBotController::IsReachablePhysics(Vec3 from, Vec3 to) {
  if (Coincide(from, to)) return true;
  const Ref<qz::CarPhysics> car = CarPhysics();
  if (!car) return false;
  const LayerMask ground = car->RaycastMask();
  // The target robot's own layer is taken out, or its body at the end of the line would block the
  // drive.
  const LayerMask others = allLayersIgnoreMyself ^ TargetRobotLayer();
  if (IsOverlapAnyThing(from, to, others & ~ground)) return false;
  // Samples lie at tenths of the line, leaving out the start and including the end: 20 units are
  // probed every 2. The ray also sees layers other than ground, so an object lying on the ground
  // fails the sample.
  for (int i = 1; i <= MaxInterpolation; ++i) {
    const Vec3 p = Lift(from + (to - from) * (static_cast<float>(i) / MaxInterpolation));
    const auto hit = Physics::Raycast(p, kDown, RaycastMaxDistance, others, Triggers::Ignore);
    // A gap, or something other than the ground under the line.
    if (!hit || !ground.Contains(hit->collider->object()->layer())) return false;
  }
  return true;
}

bool AIBotController::IsReachableNavMesh(Vec3 from, Vec3 to, bool ignoreRobotTarget) {
  if (Coincide(from, to)) return true;
  LayerMask mask = allRobotLayersIgnoreMyself;
  // Needed when driving at the target robot itself, whose body would otherwise fill the end of the
  // corridor. Walls are not in this mask; the edge test on the mesh stands for them.
  if (ignoreRobotTarget) mask = mask & ~TargetRobotLayer();
  if (navigation::CastToEdge(from, to)) return false;
  return !IsOverlapAnyThing(from, to, mask);
}

bool AIBotController::IsInDangerousZone(std::vector<Vec3>& reachablePoints, float behindAngles) {
  const Ref<qz::CarPhysics> car = CarPhysics();
  reachablePoints.clear();
  if (!car) return false;
  // Counts the directions in the rear cone at steps of 30 degrees. For behindAngles 150 these are
  // 150, 180 and 210: 2 * round(30 / 30) + 1 = 3.
  const int expected = 2 * static_cast<int>(std::nearbyint((180.f - behindAngles) / 30.f)) + 1;
  if (!NavMeshHelper::TryGetReachablePointsFromSource(*car, reachablePoints, 30.f, 1.f)) return false;
  const Vec3 own = OwnPoint();
  const Vec3 forward = car->object()->Forward();
  const float threshold = std::cos(glm::radians(behindAngles));
  int behind = 0;
  for (const Vec3& point : reachablePoints) {
    const float dot = Dot(forward, NormalizedOrZero(point - own));
    // A smaller dot product means farther behind; for 150 degrees the threshold is about -0.866.
    // Directions on the cone's border are expected too, so rounding must not drop them.
    if (dot < threshold || Approximately(dot, threshold)) ++behind;
  }
  return behind < expected;
}

bool AIBotController::TryFindTheSafePoint(const std::vector<Vec3>& reachablePoints, Vec3& safePoint,
                                          std::optional<Vec3> preferred) {
  const Vec3 c = OwnPoint();
  struct Candidate {
    Vec3 point;
    int openness;
  };
  std::vector<Candidate> candidates;
  for (const Vec3& p : reachablePoints) {
    if (!IsReachableNavMesh(c, p, false)) continue;
    const Vec3 away = NormalizedOrZero(p - c);
    const int openness =
        NavMeshHelper::CalcNumOfReachablePoints(p, kNoRotation, SafePointCheckAngles, 5.f, [this, p, away](Vec3 q) {
          // Counts only probes that do not lead back towards the car: one at 120 degrees from the
          // escape direction gives -0.5 and is left out.
          return Dot(away, NormalizedOrZero(q - p)) >= 0.f && IsReachableNavMesh(p, q, false);
        });
    candidates.push_back({p, openness});
  }
  // Openness decides first, then distance. With openness 5, 7, 7 and squared distances 1, 9, 4,
  // the third point wins; without a preferred point the second does, because a stable sort keeps
  // the order of equals.
  std::ranges::stable_sort(candidates, [preferred](const Candidate& a, const Candidate& b) {
    if (a.openness != b.openness || !preferred) return a.openness > b.openness;
    return LengthSquared(a.point - *preferred) < LengthSquared(b.point - *preferred);
  });
  safePoint = candidates.empty() ? kZero : candidates.front().point;
  return !candidates.empty();
}

}  // namespace qz
