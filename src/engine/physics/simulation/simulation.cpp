#include "engine/physics/simulation/simulation.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/physics/collision/bullet_memory.h"
#include "engine/physics/simulation/body.h"
#include "engine/physics/simulation/link.h"
#include "engine/physics/simulation/solid.h"

namespace engine::physics {
namespace {

/// How far a solid can move before the tree has to change.
constexpr float kRoomInTree = 0.7f;
/// Slower than this, in units and radians a second, a body is resting: it only trembles in the solver's last bits.
constexpr float kSleepSpeed = 0.01f;
constexpr float kSleepTurn = 0.02f;

bool IsDynamic(const Solid& solid) { return solid.body && !solid.body->kinematic; }
bool IsAsleep(const Solid& solid) { return solid.body && solid.body->asleep; }
/// Goes somewhere in this step, and so wakes a sleeper that it comes near: a body that is awake, or anything moved.
bool Stirs(const Solid& solid) { return solid.slot != kFixedSlot && !solid.trigger; }
std::pair<const Body*, const Body*> InOrder(const Body* a, const Body* b) { return std::minmax(a, b, std::less()); }

/// The first of `items` whose `measure` is least, and that measure; each is measured once.
template <class Item, class Measure>
std::pair<Item*, float> Nearest(std::span<Item> items, const Measure& measure) {
  Item* nearest = nullptr;
  float least = kInfinity;
  for (Item& item : items) {
    const float at = measure(item);
    if (!nearest || at < least) {
      nearest = &item;
      least = at;
    }
  }
  return {nearest, least};
}

/// Starting from the last step's impulses is what lets things come to rest.
void Inherit(Manifold& manifold, std::span<const Manifold> last) {
  constexpr float kSamePlace = 0.5f;
  const auto [same, apart] = Nearest(last, [&](const Manifold& other) {
    return Dot(other.normal, manifold.normal) > 0.99f ? Distance(other.points[0].onA, manifold.points[0].onA)
                                                      : kInfinity;
  });
  if (!same || apart == kInfinity) return;
  bool inherited = false;
  for (const ManifoldPoint& old : same->Points()) {
    if (old.distance > kSkin) continue;
    const auto [nearest, away] =
        Nearest(manifold.Points(), [&](const ManifoldPoint& point) { return Distance(point.onA, old.onA); });
    if (away > kSamePlace) continue;
    nearest->impulse += old.impulse;
    inherited = true;
  }
  if (inherited) manifold.friction = same->friction;
}

}  // namespace

Simulation::Simulation() {
  KeepCollisionMemory();
  layerPartners.fill(LayerMask::All());
  // Room for a busy battle's pairs and contacts from the start: a list that grows takes memory in the middle of a
  // step. The lists of this step and the last swap places, so both need it.
  constexpr size_t kPairsAtFirst = 1024;
  for (auto* pairs : {&pairs_, &lastPairs_}) pairs->reserve(kPairsAtFirst);
  near_.reserve(kPairsAtFirst);
  for (auto* manifolds : {&manifolds_, &lastManifolds_}) manifolds->reserve(kPairsAtFirst / 2);
  // And for the bodies and the jointed ones: how many take part can grow in a step that makes no object or component,
  // as one switched off comes back on.
  constexpr size_t kBodiesAtFirst = 256;
  awake_.reserve(kBodiesAtFirst);
  jointed_.reserve(kBodiesAtFirst);
}

void Simulation::Place(Solid& solid) {
  if (IsDynamic(solid)) return PlaceSolid(solid);
  // What stands still may have been under a sleeper. A short move is a path in the next step, which wakes whatever it
  // comes near; a jump, a new shape or a solid taken out of reach is not. Where it lands, its pairs are new.
  const Aabb before = solid.bounds;
  const bool placed = solid.hasPath && solid.leaf;
  PlaceSolid(solid);
  const bool quiet = placed && solid.leaf &&
                     (solid.pose == solid.path.to ? solid.bounds == before : !IsJump(solid.path.to, solid.pose));
  if (!quiet) WakePartnersOf(solid);
}

void Simulation::WakePartnersOf(const Solid& solid) {
  for (const Pair& pair : pairs_) {
    if (pair.a != &solid && pair.b != &solid) continue;
    if (Body* body = (pair.a == &solid ? pair.b : pair.a)->body) body->Disturb();
  }
}

void Simulation::PlaceSolid(Solid& solid) {
  ++solid.placings;
  solid.pose = solid.body ? solid.body->pose.ToWorld(solid.local) : solid.local;
  solid.bounds = solid.shape ? solid.shape->bounds().At(solid.pose) : Aabb::Around(solid.pose.position, kZero);
  if (solid.shape && (!solid.body || solid.body->detectCollisions)) {
    if (solid.scenery != !solid.body || solid.treeLayer != solid.layer) {
      TakeLeaf(solid);
      solid.scenery = !solid.body;
      solid.treeLayer = solid.layer;
    }
    PlaceLeaf(solid, solid.bounds);
  } else {
    TakeLeaf(solid);
    solid.hasPath = false;
  }
}

void Simulation::Relayer(Solid& solid) {
  if (!solid.leaf || solid.treeLayer == solid.layer) return;
  WakePartnersOf(solid);
  TakeLeaf(solid);
  solid.treeLayer = solid.layer;
  PlaceLeaf(solid, solid.bounds);
}

// Every change to what a search can find passes here: a solid's pose, shape, layer and trigger flag change only with
// its leaf placed again or taken, at the latest when the scene link brings the simulation up to date for a query.
void Simulation::PlaceLeaf(Solid& solid, const Aabb& bounds) {
  TreeOf(solid).Place(solid.leaf, solid, bounds, kRoomInTree);
  occupied_[solid.scenery] |= LayerMask::Of(solid.treeLayer);
  ++versions_[solid.scenery][solid.treeLayer];
}

void Simulation::TakeLeaf(Solid& solid) {
  BoundsTree<Solid>& tree = TreeOf(solid);
  if (solid.leaf) {
    ++versions_[solid.scenery][solid.treeLayer];
    ++solid.placings;
  }
  tree.Remove(solid.leaf);
  if (tree.IsEmpty()) occupied_[solid.scenery] &= ~LayerMask::Of(solid.treeLayer);
}

void Simulation::Remove(Solid& solid) {
  WakePartnersOf(solid);
  TakeLeaf(solid);
  solid.hasPath = false;
  std::erase_if(pairs_, [&](const Pair& pair) { return pair.a == &solid || pair.b == &solid; });
}

void Simulation::Step(std::span<Body* const> bodies, std::span<Solid* const> solids, std::span<Link* const> links) {
  jointed_.clear();
  for (const Link* link : links) {
    if (link->connected && !link->collide) jointed_.push_back(InOrder(link->body, link->connected));
  }
  std::ranges::sort(jointed_);

  // Who sleeps through this step, as far as is known before the search.
  if (gravity != lastGravity_) wakeAll_ = true;
  lastGravity_ = gravity;
  for (const Link* link : links) {
    for (Body* body : {link->body, link->connected}) {
      if (body) body->Disturb();
    }
  }
  awake_.clear();
  awake_.reserve(bodies.size());  // The solver holds a view of it, which must not move when a sleeper wakes.
  for (Body* body : bodies) {
    if (body->asleep &&
        (wakeAll_ || body->kinematic || body->HasMove() || body->carriedTo ||
         body->velocityChange != body->restingPush || body->velocity != Twist{} || body->pose != body->start)) {
      body->Disturb();
    }
    if (!body->asleep) awake_.push_back(body);
  }
  wakeAll_ = false;

  solver_.Begin(awake_, links, gravity);
  for (Solid* solid : solids) {
    if (solid->leaf) PlanPath(*solid);
  }
  FindPairs(solids);
  while (WakeNearMovers(solids)) {
    pairs_.swap(lastPairs_);  // Search again from the last step's.
    FindPairs(solids);
  }
  FindContacts();
  solver_.Finish(pairs_, manifolds_);

  for (Body* body : awake_) {
    body->lastStepVelocity = (body->pose.position - body->start.position) / Time::kPhysicsStep;
    body->touching = false;
  }
  for (Solid* solid : solids) {
    if (IsAsleep(*solid)) continue;
    if (solid->body || solid->slot != kFixedSlot) PlaceSolid(*solid);
    solid->path.to = solid->pose;
  }
  for (const Pair& pair : pairs_) {
    for (const Solid* solid : {pair.a, pair.b}) {
      if (solid->body && pair.now == Meeting::Contact) solid->body->touching = true;
    }
  }
  FindTriggerOverlaps();
  Settle();
  // Only the trees that hold leaves: most layers have none, and an empty tree has nothing to tidy.
  for (int scenery = 0; scenery < 2; ++scenery) {
    for (uint32_t bits = occupied_[scenery].bits; bits; bits &= bits - 1) {
      trees_[scenery][std::countr_zero(bits)].Tidy();
    }
  }
}

bool Simulation::WakeNearMovers(std::span<Solid* const> solids) {
  bool woke = false;
  for (const Pair& pair : pairs_) {
    if (!pair.near) continue;
    for (const auto& [one, other] : {std::pair(pair.a, pair.b), std::pair(pair.b, pair.a)}) {
      // Something new near it, that can push: placed there, made, or found again after a change of layers.
      if (!IsAsleep(*one) || other->trigger || (!Stirs(*other) && pair.known)) continue;
      Body& body = *one->body;
      body.Disturb();
      awake_.push_back(&body);
      solver_.Join(body, awake_, gravity);
      woke = true;
    }
  }
  if (!woke) return false;
  for (Solid* solid : solids) {
    if (solid->leaf && solid->body && solid->slot == kFixedSlot && IsDynamic(*solid) && !solid->body->asleep) {
      PlanPath(*solid);
    }
  }
  return true;
}

void Simulation::Settle() {
  for (Body* body : awake_) {
    body->driven = body->driven || body->HasMove();
    const bool still = !body->kinematic && !body->driven && body->touching && !body->carriedTo &&
                       LengthSquared(body->velocity.linear) < kSleepSpeed * kSleepSpeed &&
                       LengthSquared(body->velocity.angular) < kSleepTurn * kSleepTurn;
    body->restingSteps = still ? body->restingSteps + 1 : 0;
  }
  // A body sleeps only beside what stands still, or sleeps, or falls asleep with it: one that has rested long enough
  // but meets something else holds back the others that meet it.
  const auto ready = [](const Solid& solid) {
    return IsDynamic(solid) && !solid.body->asleep && solid.body->restingSteps >= kStepsToSleep;
  };
  const auto standsStill = [&](const Solid& solid) {
    return IsDynamic(solid) ? solid.body->asleep || ready(solid) : solid.slot == kFixedSlot;
  };
  for (bool held = true; held;) {
    held = false;
    for (const Pair& pair : pairs_) {
      if (pair.a->trigger || pair.b->trigger) continue;
      for (const auto& [one, other] : {std::pair(pair.a, pair.b), std::pair(pair.b, pair.a)}) {
        if (!ready(*one) || standsStill(*other)) continue;
        one->body->restingSteps = kStepsToSleep - 1;
        held = true;
      }
    }
  }
  for (Body* body : awake_) {
    if (body->restingSteps < kStepsToSleep) continue;
    body->asleep = true;
    body->velocity = {};
    body->lastStepVelocity = kZero;
    body->restingPush = body->velocityChange;
    body->start = body->pose;
  }
}

void Simulation::PlanPath(Solid& solid) {
  const Body* body = solid.body;
  // Scenery that stood still in the last step and has not been placed since stands still in this one.
  if (!body && solid.plannedStill == solid.placings && solid.path.shape == solid.shape.get()) return;
  if (body && body->asleep) {
    solid.path = {solid.shape.get(), solid.pose, solid.pose, 0.f, false};
    solid.slot = kFixedSlot;
    solid.hasPath = true;
    return;
  }
  const Pose to = body ? body->unhindered.ToWorld(solid.local) : solid.pose;
  Path& path = solid.path;
  if (IsDynamic(solid)) {
    path = {solid.shape.get(), solid.pose, to, body->turn, body->continuous || body->leader};
    solid.slot = body->slot;
  } else {
    // Whatever code or a tween did to it since the last step happens during this one.
    const Pose from = solid.hasPath ? path.to : solid.pose;
    path = {solid.shape.get(), to, to, 0.f, body && body->continuous};
    solid.slot = kFixedSlot;
    if (from != to && !IsJump(from, to)) {
      path.from = from;
      path.turn = Length(TurnOf(to.rotation * Inverse(from.rotation)));
      solid.slot = solver_.AddMover(path);
    }
  }
  solid.hasPath = true;
  if (!body && solid.slot == kFixedSlot) {
    solid.plannedStill = solid.placings;
    return;
  }
  // A dynamic solid starts where the last step, or a placing since, left it, and its bounds with it. The pair search
  // reads these bounds; its leaf stays where it is, as nothing searches the trees within the step, and the step's end
  // places it where it stops.
  const Aabb& bounds = solid.shape->bounds();
  ++solid.placings;
  solid.bounds = (IsDynamic(solid) ? solid.bounds : bounds.At(path.from)).Joined(bounds.At(path.to));
}

bool Simulation::MayMeet(const Solid& a, const Solid& b) const {
  if (a.body == b.body || !(a.trigger || b.trigger || IsDynamic(a) || IsDynamic(b))) return false;
  const bool layersMeet = (layerPartners[a.layer] & ~a.excludedLayers).Contains(b.layer);
  if (!layersMeet || b.excludedLayers.Contains(a.layer) || std::ranges::binary_search(a.ignored, b.id)) return false;
  return !a.body || !b.body || !std::ranges::binary_search(jointed_, InOrder(a.body, b.body));
}

void Simulation::FindPairs(std::span<Solid* const> solids) {
  near_.clear();
  // Each pair is tested from the side of a body: the one with the lower id when both have one.
  const auto consider = [&](Solid& one, Solid& other) {
    if (!one.body && !other.body) return;
    const bool oneAsks = one.body && (!other.body || one.id < other.id);
    Solid& asking = oneAsks ? one : other;
    Solid& asked = oneAsks ? other : one;
    if (!asked.bounds.Overlaps(asking.bounds.Grown(kSkin)) || !MayMeet(asking, asked)) return;
    const auto [a, b] = asking.id < asked.id ? std::pair(&asking, &asked) : std::pair(&asked, &asking);
    near_.push_back({static_cast<uint64_t>(a->id) << 32 | static_cast<uint32_t>(b->id), a, b});
  };
  sweep_.Search(solids, kSkin, layerPartners, consider);
  std::ranges::sort(near_, {}, &NearPair::key);

  // Both lists are in key order: merge them, keeping what the last step knew of pairs that met in it.
  pairs_.swap(lastPairs_);
  pairs_.clear();
  const auto carry = [&](Pair& pair, const Pair& last) {
    pair.before = last.now;
    pair.firstManifold = last.firstManifold;
    pair.manifoldCount = last.manifoldCount;
    pair.point = last.point;
    pair.normal = last.normal;
    pair.impulseBefore = last.impulse;
    pair.relativeVelocityBefore = last.relativeVelocity;
  };
  // Made in place: a pair is large, and most of it is filled in later.
  const auto add = [&](uint64_t key, Solid* a, Solid* b) -> Pair& {
    Pair& pair = pairs_.emplace_back();
    pair.key = key;
    pair.a = a;
    pair.b = b;
    return pair;
  };
  auto last = lastPairs_.cbegin();
  const auto carryWhile = [&](const auto& before) {
    for (; last != lastPairs_.cend() && before(last->key); ++last) {
      if (last->now == Meeting::None) continue;
      Pair& pair = add(last->key, last->a, last->b);
      pair.near = false;
      pair.known = true;
      carry(pair, *last);
    }
  };
  for (const NearPair& near : near_) {
    carryWhile([&](uint64_t key) { return key < near.key; });
    Pair& pair = add(near.key, near.a, near.b);
    if (last != lastPairs_.cend() && last->key == near.key) {
      pair.known = true;
      if (last->now != Meeting::None) carry(pair, *last);
      ++last;
    }
  }
  carryWhile([](uint64_t) { return true; });
}

void Simulation::FindContacts() {
  manifolds_.swap(lastManifolds_);
  manifolds_.clear();
  for (Pair& pair : pairs_) {
    const auto last = std::span(lastManifolds_).subspan(pair.firstManifold, pair.manifoldCount);
    pair.firstManifold = manifolds_.size();
    const bool solid = !pair.a->trigger && !pair.b->trigger;
    // A sleeper against what stands still meets it as it did, and keeps what it knew for when it wakes.
    pair.still = solid && pair.near && (IsAsleep(*pair.a) || IsAsleep(*pair.b)) && !Stirs(*pair.a) && !Stirs(*pair.b);
    if (pair.still) {
      manifolds_.insert(manifolds_.end(), last.begin(), last.end());
      pair.manifoldCount = last.size();
      pair.now = pair.before;
      pair.impulse = pair.impulseBefore;
      pair.relativeVelocity = pair.relativeVelocityBefore;
      continue;
    }
    if (pair.near && solid) FindManifolds(pair.a->path, pair.b->path, manifolds_);
    pair.manifoldCount = manifolds_.size() - pair.firstManifold;
    for (Manifold& manifold : std::span(manifolds_).subspan(pair.firstManifold)) Inherit(manifold, last);
  }
}

void Simulation::FindTriggerOverlaps() {
  for (Pair& pair : pairs_) {
    if (pair.near && (pair.a->trigger || pair.b->trigger) && (!hears || hears(*pair.a) || hears(*pair.b)) &&
        OverlapOnTheWay(pair.a->path, pair.b->path)) {
      pair.now = Meeting::Trigger;
    }
  }
}

}  // namespace engine::physics
