#include "engine/physics/simulation/solver.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/physics/simulation/body.h"
#include "engine/physics/simulation/link.h"
#include "engine/physics/simulation/solid.h"

namespace engine::physics {
namespace {

constexpr float kStep = Time::kPhysicsStep;
constexpr int kVelocitySweeps = 10;
constexpr int kMoveSweeps = 8;
constexpr int kPositionSweeps = 6;

constexpr float kTopSpeed = 1000.f;
/// Overlap that is left alone, so that resting contacts do not flicker.
constexpr float kSlop = 0.003f;
constexpr float kShareOfOverlapUndone = 0.6f;
constexpr float kLongestNudge = 0.25f;
/// How readily a moved body turns to get out of an overlap.
constexpr float kMovedTurnShare = 0.03f;
/// The cosine of 50 degrees. Anything steeper stops a move like an upright wall, instead of leading it upward.
constexpr float kSteepestSlope = 0.64f;

bool IsMoved(const Body& body) { return body.HasMove() || body.carriedTo; }

Pose MoveTarget(const Body& body) {
  const Pose base = body.carriedTo.value_or(body.pose);
  return {base.position + body.shift.value_or(kZero), body.heading.value_or(base.rotation)};
}

/// The uppermost moved body that `body` is mounted on, unless it has a move of its own.
Body* FindLeader(Body& body) {
  constexpr int kLongestChain = 64;
  Body* leader = nullptr;
  Body* at = &body;
  for (int depth = 0; depth < kLongestChain && !at->kinematic; ++depth) {
    if (IsMoved(*at)) leader = at;
    if (at->HasMove() || !at->mount) break;
    at = at->mount->connected;
  }
  return leader;
}

Mass MassOf(const Body& body) { return {body.Centre(), 1.f / body.mass, body.InverseInertia()}; }

Vec3 Perpendicular(Vec3 normal) { return Normalized(Cross(normal, std::abs(normal.x) < 0.7f ? kRight : kUp)); }

}  // namespace

Solver::Solver() {
  // Room for a busy battle's contacts from the start: a list that grows takes memory in the middle of a step.
  constexpr size_t kRowsAtFirst = 1024;
  rows_.reserve(kRowsAtFirst);
  laterRows_.reserve(kRowsAtFirst);
  bracingRows_.reserve(kRowsAtFirst);
  presses_.reserve(kRowsAtFirst / 4);
  frictions_.reserve(kRowsAtFirst / 4);
  // And for its bodies, which come and go with the shells and pieces of a fight.
  constexpr size_t kSlotsAtFirst = 256;
  slots_.reserve(kSlotsAtFirst);
  masses_.reserve(kSlotsAtFirst);
  velocities_.reserve(kSlotsAtFirst);
  moveMasses_.reserve(kSlotsAtFirst);
  moves_.reserve(kSlotsAtFirst);
  nudges_.reserve(kSlotsAtFirst);
  unsettled_.reserve(kSlotsAtFirst);
}

int Solver::AddSlot(const Mass& mass, const Twist& twist) {
  const int slot = static_cast<int>(slots_.size());
  slots_.push_back({slot, 0.f, twist});
  masses_.push_back(mass);
  velocities_.push_back(twist);
  moveMasses_.push_back(mass);
  moves_.emplace_back();
  return slot;
}

int Solver::AddMover(const Path& path) {
  const int slot = AddSlot({path.from.position}, TwistBetween(path.from, path.to, kZero, kStep));
  slots_[slot].rise = std::max(velocities_[slot].linear.y, 0.f);
  velocities_[slot].linear.y -= slots_[slot].rise;
  return slot;
}

void Solver::Begin(std::span<Body* const> bodies, std::span<Link* const> links, Vec3 gravity) {
  bodies_ = bodies;
  links_ = links;
  slots_.clear();
  masses_.clear();
  velocities_.clear();
  moveMasses_.clear();
  moves_.clear();
  AddSlot({}, {});

  for (Body* body : bodies) body->mount = nullptr;
  for (const Link* link : links) {
    if (link->connected && !link->body->mount) link->body->mount = link;
  }
  for (Body* body : bodies) {
    body->start = body->pose;
    body->leader = FindLeader(*body);
    body->kinematic ? BeginKinematic(*body) : BeginDynamic(*body, gravity);
    if (body->leader == body) BeginMove(*body);
  }
  for (Body* body : bodies) {
    if (body->kinematic) continue;
    Slot& slot = slots_[body->slot];
    body->unhindered = Advance(body->pose, masses_[body->slot].centre, velocities_[body->slot], kStep);
    if (body->leader) {
      slot.leader = body->leader->slot;
      const Twist& move = moves_[slot.leader];
      Mass& whole = moveMasses_[slot.leader];
      if (body->leader != body) whole.inverseMass = 1.f / (1.f / whole.inverseMass + body->mass);
      body->unhindered = Advance(body->unhindered, whole.centre, move, kStep);
      slot.approach.linear += move.At(masses_[body->slot].centre - whole.centre);
      slot.approach.angular += move.angular;
    }
    body->turn = Length(slot.approach.angular) * kStep;
  }
}

void Solver::Join(Body& body, std::span<Body* const> bodies, Vec3 gravity) {
  bodies_ = bodies;
  body.mount = nullptr;
  body.leader = nullptr;
  body.start = body.pose;
  BeginDynamic(body, gravity);
  body.unhindered = Advance(body.pose, masses_[body.slot].centre, velocities_[body.slot], kStep);
  body.turn = Length(slots_[body.slot].approach.angular) * kStep;
}

void Solver::BeginKinematic(Body& body) {
  body.unhindered = MoveTarget(body);
  if (IsJump(body.pose, body.unhindered)) body.pose = body.unhindered;
  body.slot = AddSlot({body.pose.position}, TwistBetween(body.pose, body.unhindered, kZero, kStep));
}

void Solver::BeginDynamic(Body& body, Vec3 gravity) {
  const auto slowed = [](Vec3 speed, float drag, float top) {
    return ClampLength(speed * std::max(1.f - drag * kStep, 0.f), top);
  };
  const Vec3 fall = body.useGravity ? gravity * kStep : kZero;
  Twist& velocity = body.velocity;
  velocity.linear = slowed(velocity.linear + body.velocityChange.linear + fall, body.drag, kTopSpeed);
  velocity.angular = slowed(velocity.angular + body.velocityChange.angular, body.angularDrag,
                            body.freezeRotation ? 0.f : body.maxAngularVelocity);
  body.slot = AddSlot(MassOf(body), velocity);
}

void Solver::BeginMove(Body& body) {
  const int slot = body.slot;
  moves_[slot] = TwistBetween(body.pose, MoveTarget(body), body.localCentre, kStep);
  // Pushes off its centre do not turn it: it stops at a wall instead of rearing up on it.
  moveMasses_[slot].SetInverseInertia(glm::mat3(0.f));
  // Held to a heading on a slope, a body would gather spin that it never gets to act out. So while it touches
  // something, spin shows as one step's jolt and is then spent.
  if (body.heading && body.touching) {
    moves_[slot].angular += Vec3(velocities_[slot].angular);
    slots_[slot].approach.angular = velocities_[slot].angular = kZero;
    masses_[slot].SetInverseInertia(glm::mat3(0.f));
  }
}

void Solver::Finish(std::span<Pair> pairs, std::span<Manifold> manifolds) {
  SolveVelocities(pairs, manifolds);
  SolveMoves();
  Report();
  Integrate();
  SolvePositions();
}

void Solver::AddContact(Pair& pair, Manifold& manifold) {
  const int a = pair.a->slot, b = pair.b->slot;
  const Vec3 centreA = masses_[a].centre, centreB = masses_[b].centre;
  const int firstPressing = static_cast<int>(rows_.size());

  const float nearest = std::ranges::min(manifold.Points(), {}, &ManifoldPoint::distance).distance;
  Vec3 middleA(0.f), middleB(0.f);
  float touchingCount = 0.f;
  for (ManifoldPoint& point : manifold.Points()) {
    presses_.push_back({&pair, &point, rows_.size()});
    Row& row = rows_.emplace_back(a, b, manifold.normal, point.onA - centreA, point.onB - centreB);
    row.lower = 0.f;
    row.target = -std::max(point.distance, 0.f) / kStep;
    row.impulse = point.impulse;
    row.memory = &point.impulse;
    row.Prepare(masses_);
    if (point.distance > nearest + kSkin) continue;
    middleA += point.onA;
    middleB += point.onB;
    ++touchingCount;
  }
  middleA /= touchingCount;
  middleB /= touchingCount;

  // Friction acts once, in the middle of the patch.
  const Vec3 armA = middleA - centreA, armB = middleB - centreB;
  const Vec3 sliding = ProjectOnPlane(velocities_[a].At(armA) - velocities_[b].At(armB), manifold.normal);
  const Vec3 along = LengthSquared(sliding) > 1e-4f ? Normalized(sliding) : Perpendicular(manifold.normal);
  const Vec3 across = Cross(manifold.normal, along);
  // A parent that carries a rider does the floor's work; friction would carry it a second time.
  const auto carries = [&](const Solid& floor, const Solid& rider) {
    return masses_[floor.slot].inverseMass == 0.f && rider.body->leader && rider.body->leader->carriedTo;
  };
  frictions_.emplace_back(&manifold, rows_.size());
  const auto addFriction = [&](Row& row, float grip, float impulse) {
    if (carries(*pair.b, *pair.a)) row.b = kFixedSlot;
    if (carries(*pair.a, *pair.b)) row.a = kFixedSlot;
    row.grip = grip;
    row.firstPressing = firstPressing;
    row.pressingCount = static_cast<int>(manifold.count);
    row.impulse = impulse;
    row.Prepare(masses_);
  };
  const float grip = (pair.a->friction + pair.b->friction) / 2.f;
  const float patchRadius = touchingCount > 1.f ? Distance(manifold.points[0].onA, middleA) / 2.f : 0.f;
  addFriction(rows_.emplace_back(a, b, along, armA, armB), grip, Dot(manifold.friction.linear, along));
  addFriction(rows_.emplace_back(a, b, across, armA, armB), grip, Dot(manifold.friction.linear, across));
  rows_.back().boundsAsBefore = true;
  addFriction(rows_.emplace_back(a, b, manifold.normal), grip * patchRadius,
              Dot(manifold.friction.angular, manifold.normal));
}

void Solver::SolveVelocities(std::span<Pair> pairs, std::span<Manifold> manifolds) {
  rows_.clear();
  presses_.clear();
  frictions_.clear();
  for (Link* link : links_) {
    if (HasRows(*link)) AppendRows(*link, LinkPass::Velocity, masses_, rows_);
  }
  jointRowCount_ = rows_.size();
  for (Pair& pair : pairs) {
    if (pair.still) continue;
    for (Manifold& manifold : manifolds.subspan(pair.firstManifold, pair.manifoldCount)) AddContact(pair, manifold);
  }

  Solve(rows_, velocities_, kVelocitySweeps, unsettled_);
  // The later passes start from nothing, so only this one's impulses are kept.
  for (const Row& row : rows_) {
    if (row.memory) *row.memory = row.impulse;
  }

  for (const auto& [manifold, first] : frictions_) {
    const Row &along = rows_[first], &across = rows_[first + 1], &twist = rows_[first + 2];
    manifold->friction = {along.linear * along.impulse + across.linear * across.impulse,
                          twist.angularA * twist.impulse};
  }
}

void Solver::SolveMoves() {
  laterRows_.clear();
  // The same demand on what the moves add, addressed to the leaders, with the room that the first pass left. Returns
  // the speed that the first pass left.
  const auto restate = [&](const Row& first, bool isWall) {
    Row& row = laterRows_.emplace_back(first);
    const float speed = row.Speed(velocities_);
    const float room = row.target - speed;
    row.target = row.lower == 0.f ? std::min(room, 0.f) : row.upper == 0.f ? std::max(room, 0.f) : 0.f;
    const int a = slots_[row.a].leader, b = slots_[row.b].leader;
    row.angularA += Cross(masses_[row.a].centre - masses_[a].centre, row.linear);
    row.angularB += Cross(masses_[row.b].centre - masses_[b].centre, row.linear);
    row.a = a;
    row.b = b;
    if (isWall) {
      row.linear.y = 0.f;
      row.angularA *= kUp;
      row.angularB *= kUp;
    }
    row.impulse = 0.f;
    row.Prepare(moveMasses_);
    if (a == b) row.mass = 0.f;
    return speed;
  };
  for (const Row& row : std::span(rows_).first(jointRowCount_)) {
    if (row.softness == 0.f && slots_[row.a].leader != slots_[row.b].leader) restate(row, false);
  }
  for (Press& press : presses_) {
    press.moveRow = laterRows_.size();
    press.speed = restate(rows_[press.row], std::abs(rows_[press.row].linear.y) < kSteepestSlope);
  }

  if (!Solve(laterRows_, moves_, kMoveSweeps, unsettled_)) Brace();

  for (Press& press : presses_) {
    press.speed += laterRows_[press.moveRow].Speed(moves_);
    press.impulse = rows_[press.row].impulse + laterRows_[press.moveRow].impulse;
  }
}

// Settles what the moves' sweeps left undone.
void Solver::Brace() {
  bracingRows_ = laterRows_;
  const auto solveAgain = [&] {
    for (Row& row : bracingRows_) {
      row.impulse = 0.f;
      if (row.a != row.b) row.Prepare(moveMasses_);
    }
    return Solve(bracingRows_, moves_, 2 * kMoveSweeps, unsettled_);
  };
  // A wall's answer passes through a light body to a heavy one too slowly, so go on as if all weighed the same.
  for (Mass& mass : moveMasses_) {
    if (mass.inverseMass > 0.f) mass = {mass.centre, 1.f, mass.InverseInertia() / mass.inverseMass};
  }
  if (solveAgain()) return;
  // Something is wedged and has no room for its turn.
  for (const Body* body : bodies_) {
    if (body->leader == body) moveMasses_[body->slot].SetInverseInertia(body->InverseInertia() * body->mass);
  }
  solveAgain();
}

void Solver::Report() {
  for (auto first = presses_.begin(); first != presses_.end();) {
    Pair& pair = *first->pair;
    const auto end = std::find_if(first, presses_.end(), [&](const Press& press) { return press.pair != &pair; });
    const std::span<const Press> presses(first, end);
    first = end;

    const Press& hardest = *std::ranges::max_element(
        presses, {}, [](const Press& press) { return std::pair(press.impulse, -press.point->distance); });
    if (hardest.impulse == 0.f && hardest.point->distance >= kSkin) continue;
    const Row& row = rows_[hardest.row];
    pair.now = Meeting::Contact;
    pair.normal = row.linear;
    pair.point = pair.impulse = kZero;
    // A gap may be closing in this step; the slower of the two is already where they will meet.
    const bool onA = LengthSquared(slots_[row.a].approach.linear) < LengthSquared(slots_[row.b].approach.linear);
    float patchCount = 0.f;
    for (const Press& press : presses) {
      pair.impulse += rows_[press.row].linear * press.impulse;
      if (std::abs(press.point->distance - hardest.point->distance) > kSkin) continue;
      pair.point += onA ? press.point->onA : press.point->onB;
      ++patchCount;
    }
    pair.point /= patchCount;
    pair.relativeVelocity = slots_[row.b].approach.At(hardest.point->onB - masses_[row.b].centre) -
                            slots_[row.a].approach.At(hardest.point->onA - masses_[row.a].centre);
    // The step that closes the gap takes only part of the blow. Count the rest, or a crash would seem soft by chance.
    if (pair.before != Meeting::Contact && hardest.impulse > 0.f) {
      const Row& moveRow = laterRows_[hardest.moveRow];
      pair.impulse += pair.normal * (std::max(-hardest.speed, 0.f) / (moveRow.pushA + moveRow.pushB));
    }
  }
}

void Solver::Integrate() {
  for (Body* body : bodies_) {
    const int slot = body->slot;
    if (body->kinematic) {
      body->pose = body->unhindered;
    } else if (body->leader) {
      const int leader = slots_[slot].leader;
      const Twist& base = velocities_[leader];
      const Vec3 pivot = masses_[leader].centre + base.linear * kStep;
      const Pose own = Advance(body->pose, masses_[slot].centre, velocities_[slot], kStep);
      body->pose = Advance(own, pivot, moves_[leader], kStep);
      // A spinning blade keeps spinning about its axle when the axle is turned.
      const Quat turn = RotationOf(moves_[leader].angular * kStep);
      body->velocity = {base.linear + turn * (velocities_[slot].linear - base.linear),
                        base.angular + turn * (velocities_[slot].angular - base.angular)};
    } else {
      body->velocity = {velocities_[slot].linear + moves_[slot].linear,
                        velocities_[slot].angular + moves_[slot].angular};
      body->pose = Advance(body->pose, masses_[slot].centre, body->velocity, kStep);
    }
  }
}

void Solver::SolvePositions() {
  for (const Body* body : bodies_) {
    if (body->kinematic) continue;
    masses_[body->slot] = MassOf(*body);
    if (body->leader == body) {
      masses_[body->slot].SetInverseInertia(masses_[body->slot].InverseInertia() * kMovedTurnShare);
    }
  }
  laterRows_.clear();
  for (const Press& press : presses_) {
    Row& row = laterRows_.emplace_back(rows_[press.row]);
    const float gap = press.point->distance + press.speed * kStep + kSlop;
    const float nudge = gap > 0.f ? -gap : std::min(-gap * kShareOfOverlapUndone, kLongestNudge);
    row.target = nudge / kStep + (slots_[row.b].rise - slots_[row.a].rise) * row.linear.y;
    row.impulse = 0.f;
    row.Prepare(masses_);
  }
  // Joints come last: when not everything can be had, an overlap looks better than a weapon off its mount.
  for (Link* link : links_) {
    if (HasRows(*link)) AppendRows(*link, LinkPass::Position, masses_, laterRows_);
  }

  nudges_.assign(slots_.size(), {});
  Solve(laterRows_, nudges_, kPositionSweeps, unsettled_);
  for (Body* body : bodies_) {
    if (!body->kinematic) body->pose = Advance(body->pose, masses_[body->slot].centre, nudges_[body->slot], kStep);
  }
}

}  // namespace engine::physics
