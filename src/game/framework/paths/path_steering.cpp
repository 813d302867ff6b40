/*
 * Turns a goal into a move direction for an actor, once per update. FollowPath and
 * GoToTargetPosition choose the goal, SteerTowards asks FindCorners for the way and sets the
 * direction, and the returned corners tell whether the goal can be reached. Path queries warp the
 * shared agent to the actor's position, so even the const queries move it.
 */
#include "game/framework/paths/path_steering.h"

#include "engine/navigation/nav_agent.h"
#include "engine/physics/physics.h"
#include "game/framework/paths/poly_path.h"

namespace qz {

namespace {

constexpr float kSamePlace = 0.01f;

/// The ground under a point, or the point itself over nothing.
Vec3 Grounded(Vec3 point) {
  const auto ground = Physics::Raycast(point, kDown);
  return ground ? ground->point : point;
}

}  // namespace

std::optional<std::vector<Vec3>> FindCorners(Ref<NavAgent> agent, Vec3 from, Vec3 to) {
  if (!agent || !agent->IsOnMesh()) return std::nullopt;
  NavPath path;
  // A failed search must end as an empty list, since callers read a missing one as "no mesh, walk
  // straight".
  if (!agent->Warp(from) || !agent->FindPath(to, path)) path.corners.clear();
  return std::move(path.corners);
}

size_t IndexOfNearest(const std::vector<Vec3>& points, Vec3 position) {
  return std::ranges::min_element(points, {}, [&](Vec3 point) { return Distance(point, position); }) - points.begin();
}

ENGINE_DESCRIBE(SteeringBehaviour) { FIELD(navMeshAgent); }

void SteeringBehaviour::Disable() {
  Base::Disable();
  actor->SetMoveDirection(kZero);
}

std::optional<std::vector<Vec3>> SteeringBehaviour::SteerTowards(Vec3 goal) {
  const Vec3 here = actor->GetPosition();
  const auto corners = FindCorners(navMeshAgent, here, goal);
  // Corner 0 is taken as the start, so the actor heads for corner 1, or straight for the goal when
  // there is no such corner. A gap of 5 gives a move of length 1, a gap of 0.4 one of 0.4.
  const Vec3 move = ClampLength((corners && corners->size() > 1 ? (*corners)[1] : goal) - here, 1.f);
  canRun = Length(move) > 0.1f;
  actor->SetMoveDirection(move);
  return corners;
}

ENGINE_DESCRIBE(FollowPath) {
  REQUIRED(movingPath);
  FIELD(targetReachThreshold);
  FIELD(loop);
}

void FollowPath::Enable() {
  Base::Enable();
  UpdateTargetPosition();
}

bool FollowPath::ReachCurrentTarget() const {
  return Distance(Grounded(actor->GetPosition()), Grounded(targetPosition)) < targetReachThreshold;
}

void FollowPath::UpdateTargetPosition() {
  std::vector<Vec3> points = movingPath->GetWorldPosition();
  if (points.empty()) return;
  std::ranges::transform(points, points.begin(), Grounded);
  const Vec3 here = Grounded(actor->GetPosition());
  size_t index = IndexOfNearest(points, here);
  // A nearest point already reached passes the target on to the next. Of 4 points, reaching index
  // 3 gives 4, which becomes 0 with loop and otherwise stays 3.
  if (Distance(points[index], here) < targetReachThreshold) ++index;
  targetPosition = points[loop ? index % points.size() : std::min(index, points.size() - 1)];
}

void FollowPath::Update() {
  if (ReachCurrentTarget()) UpdateTargetPosition();
  const auto corners = SteerTowards(targetPosition);
  // Without a mesh the actor walks straight, which counts as found; a way that stops short of the
  // target does not.
  foundPath = !corners || (!corners->empty() && Distance(corners->back(), targetPosition) < kSamePlace);
}

ENGINE_DESCRIBE(GoToTargetPosition) {
  REQUIRED(targetPosition);
  FIELD(reachThreshold);
}

Vec3 GoToTargetPosition::TargetPosition() const { return Grounded(targetPosition->Position()); }

bool GoToTargetPosition::EndsAtTarget(const std::vector<Vec3>& corners) const {
  // The ray starts a little above the corner, so that a corner level with the ground still has
  // ground below it.
  const auto ground = corners.empty() ? std::nullopt : Physics::Raycast(corners.back() + kUp * 0.1f, kDown);
  return ground && Distance(ground->point, TargetPosition()) < kSamePlace;
}

void GoToTargetPosition::Update() {
  const auto corners = SteerTowards(TargetPosition());
  pathFound = !corners || (corners->size() > 1 && EndsAtTarget(*corners));
  reached = Distance(Grounded(actor->GetPosition()), TargetPosition()) < reachThreshold;
}

bool GoToTargetPosition::IsClearPathFound() const {
  if (!navMeshAgent || !navMeshAgent->IsEnabled()) return false;
  const auto corners = FindCorners(navMeshAgent, actor->GetPosition(), TargetPosition());
  return !corners || EndsAtTarget(*corners);
}

Vec3 GoToTargetPosition::GetNavMeshEndPoint() const {
  if (!navMeshAgent || !actor) return kZero;
  const auto corners = FindCorners(navMeshAgent, actor->GetPosition(), TargetPosition());
  return corners && !corners->empty() ? corners->back() : actor->GetPosition();
}

}  // namespace qz
