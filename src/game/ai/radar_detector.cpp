/*
 * Answers which robots or colliders lie in a cone by a sphere search on physics layers, followed
 * by an angle test against the forward direction. The robot questions all go through one scan,
 * whose list is kept for the current game time and then filtered by skip list, team and distance.
 * Collider questions search afresh on each call. The on/off switch is shared by both, and a timed
 * return takes effect when somebody next asks, since no timer runs. Overloads without a position
 * look from the bound driver's car.
 */
#include "game/ai/radar_detector.h"

#include <algorithm>

#include "game/ai/ai_bot_controller.h"
#include "game/foundation/variables/basic_variables.h"
#include "game/robot/driving/car_physics.h"
#include "game/robot/qz_robot.h"

namespace qz {

ENGINE_DESCRIBE(RadarDetector) {
  FIELD(maxRadiusVar);
  FIELD(maxAnglesVar);
  FIELD(drawGizmos);
  FIELD(detectRobotWithinAreaColor);
  FIELD(notDetectRobotWithinAreaColor);
  FIELD(MaxRadius);
  FIELD(MaxAngle);
}

float RadarAngle(Vec3 from, Vec3 to) {
  const float lengths = Length(from) * Length(to);
  // Dividing by a length near zero would give an infinity or NaN, which no later comparison
  // handles sensibly.
  if (lengths < 1e-15f) return 0.f;
  // Rounding can push the cosine of parallel vectors slightly past 1, where acos gives NaN; the
  // clamp keeps it in range.
  return glm::degrees(std::acos(std::clamp(Dot(from, to) / lengths, -1.f, 1.f)));
}

namespace {

/// Of `robots`, the object of the nearest above the collider's object, or null. Walking up the objects and comparing
/// each with the robots' own costs far less than asking every component on the way whether it is one.
const SceneObject* RobotObjectAbove(const Collider& collider, std::span<const SceneObject* const> robots) {
  // The walk starts at the collider's own object, so a collider placed directly on a robot's root
  // is matched too.
  for (Ref<SceneObject> at = collider.object(); at; at = at->Parent()) {
    if (std::ranges::find(robots, at.get()) != robots.end()) return at.get();
  }
  return nullptr;
}

}  // namespace

void RadarDetector::Initialize(Ref<AIBotController> controller) {
  // Each authored variable is chosen on its own: with only the radius variable set, the angle
  // still comes from `MaxAngle`. The values are read once here, so a later change of a variable
  // needs another call.
  Initialize(controller, maxRadiusVar ? maxRadiusVar->value() : MaxRadius,
             maxAnglesVar ? maxAnglesVar->value() : MaxAngle, true);
}

void RadarDetector::Initialize(Ref<AIBotController> controller, float maxRadius, float maxAngle, bool isDrawGizmos) {
  if (!controller) return;
  botController = controller;
  MaxRadius = maxRadius;
  MaxAngle = maxAngle;
  drawGizmos = isDrawGizmos;
}

void RadarDetector::Refresh() const {
  // `enableAt` is cleared once applied; otherwise a past time would switch the radar back on at
  // the next question after someone turned it off.
  if (enableAt >= 0.f && Time::Now() >= enableAt) {
    isEnabled = true;
    enableAt = -1.f;
  }
}

bool RadarDetector::IsEnabled() const {
  Refresh();
  return isEnabled;
}

void RadarDetector::SetIsEnabled(bool enabled) {
  isEnabled = enabled;
  if (enabled) enableAt = -1.f;
}

void RadarDetector::DisableInDuration(float seconds) {
  isEnabled = false;
  // A negative duration counts as 0, so the next question already finds the radar on. A second
  // call replaces the earlier return time, even by a sooner one.
  enableAt = Time::Now() + std::max(seconds, 0.f);
}

RoutineHandle RadarDetector::StartRoutine(Routine routine) const {
  if (!botController) return {};
  return botController->Start(std::move(routine));
}

void RadarDetector::StopRoutine(const RoutineHandle& routine) const { routine.Stop(); }

// Leaves both outputs untouched when it fails, so callers must test the result before using them.
bool RadarDetector::CarPose(Vec3& center, Vec3& forward) const {
  const Ref<CarPhysics> car = botController ? botController->CarPhysics() : nullptr;
  if (!car) return false;
  center = car->object()->Position();
  forward = car->object()->Forward();
  return true;
}

const RadarDetector::RobotList* RadarDetector::ScanAllRobotsInDetectArea(Vec3 center, Vec3 forward) {
  if (!IsEnabled()) return nullptr;
  const float now = Time::Now();
  // Game time stands still within a tick, so later calls get the kept list. The initial -1 lets a
  // first scan at time 0 through. The pointer leads to the member itself, and the next real scan
  // rewrites what it shows.
  if (now <= lastTimeFetchRobotsInDetectArea) return &robotsInDetectArea;
  lastTimeFetchRobotsInDetectArea = now;
  robotsInDetectArea.clear();
  const Ref<QZRobot> own = botController ? botController->Robot() : nullptr;
  const std::vector<Ref<QZRobot>>& robots = QZRobot::allFightingRobots();
  scratch_.robotObjects.clear();
  for (const Ref<QZRobot>& robot : robots) {
    if (robot) scratch_.robotObjects.push_back(robot->object().get());
  }
  // Robots of a team share their layer, so each layer is searched once and its colliders are sorted out by robot, in
  // lists kept from scan to scan.
  size_t searched = 0;
  for (const Ref<QZRobot>& robot : robots) {
    if (!robot || robot->IsDead() || robot == own) continue;
    const int layer = robot->RobotLayer();
    const auto done = scratch_.layers.begin() + static_cast<std::ptrdiff_t>(searched);
    // Only the first `searched` entries belong to this scan. Later ones are left from earlier
    // scans and may carry the same layer number, so the search must stop at `done`. With robots on
    // layers 9, 10 and 9, two spheres are searched and the third robot reuses the first.
    auto hits = std::ranges::find(scratch_.layers.begin(), done, layer, &LayerHits::layer);
    if (hits == done) {
      if (searched == scratch_.layers.size()) scratch_.layers.emplace_back();
      // Taken from `begin()` again because `emplace_back` may have moved the vector and made
      // `hits` invalid.
      hits = scratch_.layers.begin() + static_cast<std::ptrdiff_t>(searched++);
      hits->layer = layer;
      Physics::OverlapSphere(hits->colliders, center, MaxRadius, LayerMask::Of(layer), Triggers::Ignore);
      hits->owners.clear();
      for (const Ref<Collider>& collider : hits->colliders) {
        // One owner is pushed for each collider, null included, so that an index into `owners` is
        // also the index into `colliders`.
        hits->owners.push_back(RobotObjectAbove(*collider, scratch_.robotObjects));
      }
    }
    const auto owner = std::ranges::find(hits->owners, robot->object().get());
    // No collider of this robot touched the sphere, so it is out of range.
    if (owner == hits->owners.end()) continue;
    const Ref<Collider>& collider = hits->colliders[owner - hits->owners.begin()];
    // `MaxAngle` spans the whole cone: 90 allows 45 degrees to either side. The angle is taken to
    // the position of the collider's object, the distance below to the collider's surface.
    if (RadarAngle(forward, collider->object()->Position() - center) > MaxAngle / 2.f) continue;
    robotsInDetectArea.push_back({robot, Length(collider->ClosestPoint(center) - center)});
  }
  // Drops the references to colliders but keeps the entries and their capacity for the next scan.
  for (LayerHits& hits : scratch_.layers) hits.colliders.clear();
  return &robotsInDetectArea;
}

const RadarDetector::RobotList* RadarDetector::ScanAllRobotsInDetectArea() {
  if (!IsEnabled()) return &robotsInDetectArea;
  Vec3 center, forward;
  if (!CarPose(center, forward)) return nullptr;
  return ScanAllRobotsInDetectArea(center, forward);
}

bool RadarDetector::TryScan(Vec3 center, Vec3 forward, Ref<QZRobot>& robot, std::span<const Ref<QZRobot>> robotsToSkip,
                            bool opponentsOnly) {
  robot = nullptr;
  // This overload gives null while the radar is off, so the search fails then instead of using an
  // old list.
  const RobotList* list = ScanAllRobotsInDetectArea(center, forward);
  if (!list) return false;
  const Ref<QZRobot> own = botController ? botController->Robot() : nullptr;
  float nearest = kInfinity;
  for (const RobotHit& hit : *list) {
    if (std::ranges::find(robotsToSkip, hit.robot) != robotsToSkip.end()) continue;
    // Without a bound robot there is no team to compare, and every robot still present counts as
    // an opponent.
    if (opponentsOnly && (!hit.robot || (own && hit.robot->TeamId() == own->TeamId()))) continue;
    // The strict comparison keeps the earlier entry of the list when two are equally near.
    if (hit.distance < nearest) {
      nearest = hit.distance;
      robot = hit.robot;
    }
  }
  return robot != nullptr;
}

bool RadarDetector::TryScanRobotInDetectArea(Vec3 center, Vec3 forward, Ref<QZRobot>& robot,
                                             std::span<const Ref<QZRobot>> robotsToSkip) {
  return TryScan(center, forward, robot, robotsToSkip, false);
}

bool RadarDetector::TryScanRobotInDetectArea(Ref<QZRobot>& robot, std::span<const Ref<QZRobot>> robotsToSkip) {
  Vec3 center, forward;
  // Cleared here as well, because a missing car skips `TryScan` and would leave the caller's old
  // robot in place.
  robot = nullptr;
  return CarPose(center, forward) && TryScan(center, forward, robot, robotsToSkip, false);
}

bool RadarDetector::TryScanOpponentRobotInDetectArea(Vec3 center, Vec3 forward, Ref<QZRobot>& robot,
                                                     std::span<const Ref<QZRobot>> robotsToSkip) {
  return TryScan(center, forward, robot, robotsToSkip, true);
}

bool RadarDetector::TryScanOpponentRobotInDetectArea(Ref<QZRobot>& robot, std::span<const Ref<QZRobot>> robotsToSkip) {
  Vec3 center, forward;
  robot = nullptr;
  return CarPose(center, forward) && TryScan(center, forward, robot, robotsToSkip, true);
}

bool RadarDetector::IsRobotInDetectArea(const QZRobot& robot) {
  // While the radar is off this asks the list of the last scan, so the answer can still be yes.
  const RobotList* list = ScanAllRobotsInDetectArea();
  if (!list) return false;
  return std::ranges::any_of(*list, [&robot](const RobotHit& hit) { return hit.robot.get() == &robot; });
}

std::optional<std::vector<RadarDetector::ColliderHit>> RadarDetector::ScanColliders(Vec3 center, Vec3 forward,
                                                                                    LayerMask layers,
                                                                                    Triggers triggers) const {
  // No value means the radar is off; an empty list means it looked and found nothing.
  if (!IsEnabled()) return std::nullopt;
  std::vector<ColliderHit> found;
  for (const Ref<Collider>& collider : Physics::OverlapSphere(center, MaxRadius, layers, triggers)) {
    if (RadarAngle(forward, collider->object()->Position() - center) > MaxAngle / 2.f) continue;
    found.push_back({collider, Length(collider->ClosestPoint(center) - center)});
  }
  return found;
}

}  // namespace qz
