/*
 * Walks an object to its destination, one Step at a time, from OnPhysicsStep where a rigid body
 * carries it and from OnFrame otherwise. Each step finds the mesh underfoot, plans again if the
 * path is pending, old or out of date, passes the corners already reached, and then turns the
 * wanted velocity into a move that slides along the mesh. Links are crossed in a straight line
 * without the mesh. Agents see each other through the list in nav::World and read each other's
 * velocity_ and wanted_, so both must be zeroed when an agent gives up or is lost.
 */
#include "engine/navigation/nav_agent.h"

#include "engine/core/log.h"
#include "engine/core/reflection/describe.h"
#include "engine/core/time.h"
#include "engine/navigation/route_planner.h"
#include "engine/physics/rigid_body.h"

namespace engine {
namespace {

/// How far an agent looks for the mesh after a blow has thrown it off, or an obstacle has come down on it.
constexpr Vec3 kWayBack{10.f, nav::kFooting.y, 10.f};
/// Seconds between plans. Platforms, links and pushes change the best way without any mesh changing.
constexpr float kPlanInterval = 0.3f;
/// Seconds after which a body that is still on a link has been blocked or knocked off it.
constexpr float kLinkPatience = 4.f;
constexpr float kCloseEnough = 0.02f;

float LevelDistance(Vec3 a, Vec3 b) { return Length(WithY(a - b, 0.f)); }

// Tries close by first, helped by the guesses, and searches the wider box only if that fails.
std::optional<nav::Spot> FootingAt(Vec3 position, NavAreaMask areas, const nav::Spot& guess = {},
                                   unsigned nextGuess = 0) {
  const nav::World& world = nav::World::Fresh();
  const auto near = world.Locate(position, nav::kFooting, areas, guess, nextGuess);
  return near ? near : world.Locate(position, kWayBack, areas);
}

}  // namespace

ENGINE_DESCRIBE(NavAgent) {
  FIELD(speed);
  FIELD(acceleration);
  FIELD(turnSpeed);
  FIELD(stoppingDistance);
  FIELD(radius);
  FIELD(avoidance);
  FIELD(areas);
}

bool NavAgent::SetDestination(Vec3 point) {
  const char* fault = !IsRunning()            ? "is disabled"
                      : !nav::IsUsable(point) ? "was given no finite point"
                      : !TakesDestinations()  ? "is off the navigation mesh"
                                              : nullptr;
  if (fault) {
    LogWarning("The agent {} takes no destination: it {}", object()->Path(), fault);
    return false;
  }
  destination_ = point;
  // The old path stays until Plan replaces it, and an agent on a link finishes the link first.
  pending_ = true;
  return true;
}

bool NavAgent::TakesDestinations() const { return IsRunning() && (IsOnLink() || FootingAt(Position(), areas)); }

// stopped_ is left as it is, so a stopped agent stays stopped when it gets its next destination.
void NavAgent::ClearPath() {
  destination_.reset();
  path_ = {};
  pending_ = false;
  jamSeconds_ = retreatLeft_ = 0.f;
  velocity_ = wanted_ = kZero;
}

float NavAgent::RemainingDistance() const {
  if (pending_) return kInfinity;
  float remaining = 0.f;
  Vec3 from = Position();
  // Adds up the legs from where it stands: 3 to the next corner and 4 from there to the last make
  // 7. Heights are left out.
  for (size_t corner = nextCorner_; corner < path_.corners.size(); from = path_.corners[corner++]) {
    remaining += LevelDistance(from, path_.corners[corner]);
  }
  // Without this, an agent with a stopping distance of 0 would go on creeping after the last tiny
  // remainder.
  return remaining < kCloseEnough ? 0.f : remaining;
}

bool NavAgent::IsOnMesh() const { return IsRunning() && nav::World::Fresh().Locate(Position(), nav::kFooting, areas); }

bool NavAgent::Warp(Vec3 position) {
  if (!nav::IsUsable(position)) {
    LogWarning("The agent {} cannot warp to a point that is not finite", object()->Path());
    return false;
  }
  ClearPath();
  // Warping to where it already is must not disturb a body's motion.
  if (const Vec3 offset = position - Position(); !Approximately(offset, kZero)) {
    // The body may sit on a parent, so it is moved by the offset and carries the agent along to
    // the position.
    const Ref<RigidBody> body = GetInParents<RigidBody>();
    (body ? body->object() : object())->Move(offset);
  }
  return IsOnMesh();
}

bool NavAgent::FindPath(Vec3 to, NavPath& path) const { return navigation::FindPath(Position(), to, path, areas); }

std::optional<NavHit> NavAgent::CastToEdge(Vec3 to) const { return navigation::CastToEdge(Position(), to, areas); }

void NavAgent::OnEnable() { nav::World::Get().agents.push_back(this); }

void NavAgent::OnFrame() {
  // Step divides by the frame's time, so a frame of no length is skipped.
  if (destination_ && Time::Delta() > 0.f && !GetInParents<RigidBody>()) Step(nullptr);
}

void NavAgent::OnPhysicsStep() {
  if (!destination_) return;
  if (const Ref<RigidBody> body = GetInParents<RigidBody>()) Step(body);
}

void NavAgent::OnDisable() {
  ClearPath();
  std::erase(nav::World::Get().agents, Ref(this));
}

void NavAgent::Step(Ref<RigidBody> body) {
  const float seconds = Time::Delta();
  const Vec3 position = Position();
  // A stopped agent's plan does not age, so a halt on a link does not use up its patience.
  if (!stopped_) planAge_ += seconds;

  // On the mesh a plan is renewed every 0.3 seconds, so nearly all of an age above 4 was spent on
  // links. Dropping the path ends the link, and the code below plans afresh from the mesh.
  if (IsOnLink() && planAge_ > kLinkPatience) {
    path_ = {};
    pending_ = true;
  }
  if (IsOnLink()) {
    // Corners lie on the mesh, while the object rides above it.
    const Vec3 exit = path_.corners[nextCorner_] + kUp * rideHeight_;
    const Vec3 offset = stopped_ ? kZero : ClampLength(exit - position, speed * seconds);
    velocity_ = wanted_ = WithY(offset, 0.f) / seconds;
    // If the exit is the last corner, this goes one past the end, and RemainingDistance is then 0.
    if (!stopped_ && LevelDistance(position, exit) <= speed * seconds) ++nextCorner_;
    return Move(body, offset);
  }

  // Physics may have carried it on from where its move ended, or kept it where it was.
  const auto footing = FootingAt(position, areas, {footGround_, footPolygon_}, headingPolygon_);
  footGround_ = footing ? footing->ground : nullptr;
  footPolygon_ = headingPolygon_ = footing ? footing->polygon : 0;
  if (!footing) {  // In the air, or lost: physics has it until it is near a mesh again.
    // The destination and path are kept, so it goes on once it finds the mesh again.
    velocity_ = wanted_ = kZero;
    return;
  }
  rideHeight_ = position.y - footing->position.y;
  if (pending_ || planAge_ >= kPlanInterval || planRevision_ != nav::World::Get().revision()) Plan(*footing);
  PassCorners(*footing);

  wanted_ = WantedVelocity(position);
  // Comes before AvoidOthers, which steers by the wanted_ that this may replace.
  GiveWayIfJammed(position, seconds);
  // At an acceleration of 40 and steps of 0.02 seconds, the velocity changes by at most 0.8 a
  // step.
  velocity_ = MoveTowards(velocity_, wanted_ == kZero ? kZero : AvoidOthers(), acceleration * seconds);
  if (velocity_ == kZero) return;
  const nav::Spot reached = footing->ground->Slide(*footing, footing->position + velocity_ * seconds, areas);
  headingPolygon_ = reached.polygon;
  // Measured from the object and not from its footing, so an agent beside the mesh is drawn back
  // to it, no faster than it could walk.
  const Vec3 level = ClampLength(WithY(reached.position - position, 0.f), std::max(speed, Length(velocity_)) * seconds);
  // Rises and falls with the mesh, which keeps the ride height.
  Move(body, WithY(level, reached.position.y - footing->position.y));
}

void NavAgent::Plan(const nav::Spot& footing) {
  const nav::World& world = nav::World::Get();
  auto goal = world.Locate(*destination_, nav::kFooting, areas);
  if (!goal) goal = world.Locate(*destination_, nav::kAnywhere, areas);
  if (goal) {
    nav::PlanRoute(world, footing, *goal, areas, path_);
  } else {
    // An empty path leaves no distance to go, so the agent brakes, but it keeps its destination
    // and tries again at the next plan.
    path_ = NavPath();
  }
  // Corner 0 is the start of the path, so it heads for the next one if there is one.
  nextCorner_ = path_.corners.size() > 1 ? 1 : 0;
  planAge_ = 0.f;
  planRevision_ = world.revision();
  pending_ = false;
}

void NavAgent::PassCorners(const nav::Spot& footing) {
  // At least the length of one step, so that a fast agent does not overshoot a corner and turn
  // back: a speed of 8 over 0.02 seconds gives 0.16.
  const float stride = std::max(0.1f, Length(velocity_) * Time::Delta());
  while (nextCorner_ + 1 < std::ssize(path_.corners) && !IsOnLink()) {
    // The corner before a link is its entrance and must be reached. Other corners may be cut as
    // soon as the way to the one after is clear.
    const bool linkFollows = std::ranges::count(path_.linkEnds, nextCorner_ + 1) > 0;
    const bool isPassed = LevelDistance(footing.position, path_.corners[nextCorner_]) <= stride ||
                          (!linkFollows && footing.ground->IsClear(footing, path_.corners[nextCorner_ + 1], areas));
    if (!isPassed) return;
    ++nextCorner_;
  }
}

// linkEnds holds the indices of corners at the far ends of links, so it is on a link while it
// heads for one of them.
bool NavAgent::IsOnLink() const { return std::ranges::count(path_.linkEnds, nextCorner_) > 0; }

Vec3 NavAgent::WantedVelocity(Vec3 position) const {
  const float remaining = RemainingDistance();
  // With no corner left the remaining distance is 0, so this also returns before nextCorner_ is
  // used as an index.
  if (stopped_ || remaining <= stoppingDistance) return kZero;
  // Slow enough to halt, braking gently, a little inside the stopping distance.
  const float room = remaining - 0.8f * stoppingDistance;
  // With an acceleration of 40 and room of 0.4, the second bound is the root of 16, so 4. The
  // third covers at most half of what remains in one step, so it cannot overshoot.
  const float pace = std::min({speed, std::sqrt(acceleration * room), 0.5f * remaining / Time::Delta()});
  return pace * Normalized(WithY(path_.corners[nextCorner_] - position, 0.f));
}

// Avoidance cannot part two that meet in a passage for one. The younger backs off until the older is through.
void NavAgent::GiveWayIfJammed(Vec3 position, float seconds) {
  constexpr float kPatience = 0.6f, kRetreatSeconds = 0.8f;
  // At a speed of 8, getting more than 0.15 * 8 * 0.6 = 0.72 away from the jam point counts as
  // progress and restarts the clock.
  if (wanted_ == kZero || LevelDistance(position, jamPoint_) > 0.15f * speed * kPatience) {
    jamPoint_ = position;
    jamSeconds_ = 0.f;
  } else if ((jamSeconds_ += seconds) > kPatience && retreatLeft_ <= 0.f) {
    const auto& agents = nav::World::Get().agents;
    // The lower id counts as older, so of two that block each other only one yields. With radii of
    // 1.2, the other must be nearer than 1.6 * 2.4 = 3.84.
    const auto older = std::ranges::find_if(agents, [&](const Ref<NavAgent>& other) {
      return other->InstanceId() < InstanceId() && other->wanted_ != kZero &&
             Distance(other->Position(), position) < 1.6f * (radius + other->radius);
    });
    if (older != agents.end()) {
      // A little to one side, to be out of the way once there is room.
      retreat_ = AngleAxis(25.f, kUp) * Normalized(WithY(position - (*older)->Position(), 0.f));
      retreatLeft_ = kRetreatSeconds;
    }
  }
  if (retreatLeft_ <= 0.f) return;
  retreatLeft_ -= seconds;
  if (wanted_ != kZero) wanted_ = retreat_ * speed;
}

Vec3 NavAgent::AvoidOthers() const {
  const float pace = Length(wanted_);
  // Kept between calls: agents avoid each other every physics step.
  static std::vector<nav::Mover> others;
  // The buffer still holds the neighbours of the agent that called last.
  others.clear();
  const Vec3 here = Position();
  for (const Ref<NavAgent>& each : nav::World::Get().agents) {
    const NavAgent& other = *each;
    if (&other == this) continue;
    const Vec3 there = other.Position(), offset = there - here;
    // Skips agents on another floor.
    if (std::abs(offset.y) > nav::kFooting.y) continue;
    // Beyond this distance the two could not meet within kLookAhead, even head on.
    const float reach = radius + other.radius + (pace + Length(other.velocity_)) * nav::kLookAhead;
    if (Length(offset) > reach) continue;
    others.push_back({there, other.velocity_, other.wanted_, other.radius});
  }
  return nav::Avoid({here, velocity_, wanted_, radius}, pace, others, avoidance);
}

void NavAgent::Move(Ref<RigidBody> body, Vec3 offset) const {
  const Ref<SceneObject> mover = body ? body->object() : object();
  // It does not turn while it backs off, nor when it is too slow for its velocity to give a steady
  // direction.
  const bool turns = turnSpeed > 0.f && retreatLeft_ <= 0.f && Length(velocity_) > 0.1f;
  const Quat facing = RotateTowards(mover->Rotation(), LookRotation(velocity_), turnSpeed * Time::Delta());
  if (!body) return mover->SetPose(mover->Position() + offset, turns ? facing : mover->Rotation());
  body->MovePosition(mover->Position() + offset);
  if (turns) body->MoveRotation(facing);
}

}  // namespace engine
