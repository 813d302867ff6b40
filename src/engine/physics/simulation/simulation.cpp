#include "engine/physics/simulation/simulation.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/physics/simulation/body.h"
#include "engine/physics/simulation/link.h"
#include "engine/physics/simulation/solid.h"

namespace engine::physics {
namespace {

/// How far a solid can move before the tree has to change.
constexpr float kRoomInTree = 0.7f;

bool IsDynamic(const Solid& solid) { return solid.body && !solid.body->kinematic; }
std::pair<const Body*, const Body*> InOrder(const Body* a, const Body* b) { return std::minmax(a, b, std::less()); }

/// Starting from the last step's impulses is what lets things come to rest.
void Inherit(Manifold& manifold, std::span<const Manifold> last) {
  constexpr float kSamePlace = 0.5f;
  const auto distanceTo = [&](const Manifold& other) {
    return Dot(other.normal, manifold.normal) > 0.99f ? Distance(other.points[0].onA, manifold.points[0].onA)
                                                      : kInfinity;
  };
  const auto same = std::ranges::min_element(last, {}, distanceTo);
  if (same == last.end() || distanceTo(*same) == kInfinity) return;
  bool inherited = false;
  for (const ManifoldPoint& old : same->Points()) {
    const auto apart = [&](const ManifoldPoint& point) { return Distance(point.onA, old.onA); };
    ManifoldPoint& nearest = *std::ranges::min_element(manifold.Points(), {}, apart);
    if (old.distance > kSkin || apart(nearest) > kSamePlace) continue;
    nearest.impulse += old.impulse;
    inherited = true;
  }
  if (inherited) manifold.friction = same->friction;
}

}  // namespace

void Simulation::Place(Solid& solid) {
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
  TakeLeaf(solid);
  solid.treeLayer = solid.layer;
  PlaceLeaf(solid, solid.bounds);
}

void Simulation::PlaceLeaf(Solid& solid, const Aabb& bounds) {
  TreeOf(solid).Place(solid.leaf, solid, bounds, kRoomInTree);
  occupied_[solid.scenery] |= LayerMask::Of(solid.treeLayer);
}

void Simulation::TakeLeaf(Solid& solid) {
  BoundsTree<Solid>& tree = TreeOf(solid);
  tree.Remove(solid.leaf);
  if (tree.IsEmpty()) occupied_[solid.scenery] &= ~LayerMask::Of(solid.treeLayer);
}

void Simulation::Remove(Solid& solid) {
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

  solver_.Begin(bodies, links, gravity);
  for (Solid* solid : solids) {
    if (solid->leaf) PlanPath(*solid);
  }
  FindPairs(solids);
  FindContacts();
  solver_.Finish(pairs_, manifolds_);

  for (Body* body : bodies) {
    body->lastStepVelocity = (body->pose.position - body->start.position) / Time::kPhysicsStep;
    body->touching = false;
  }
  for (Solid* solid : solids) {
    if (solid->body || solid->slot != kFixedSlot) Place(*solid);
    solid->path.to = solid->pose;
  }
  for (const Pair& pair : pairs_) {
    for (const Solid* solid : {pair.a, pair.b}) {
      if (solid->body && pair.now == Meeting::Contact) solid->body->touching = true;
    }
  }
  FindTriggerOverlaps();
  for (auto& trees : trees_) {
    for (BoundsTree<Solid>& tree : trees) tree.Tidy();
  }
}

void Simulation::PlanPath(Solid& solid) {
  const Body* body = solid.body;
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
  if (!body && solid.slot == kFixedSlot) return;
  // A dynamic solid starts where the last step, or a placing since, left it, and its bounds with it.
  const Aabb& bounds = solid.shape->bounds();
  const Aabb swept = (IsDynamic(solid) ? solid.bounds : bounds.At(path.from)).Joined(bounds.At(path.to));
  PlaceLeaf(solid, swept);
  solid.bounds = swept;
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
  sweep_.Search(solids, kSkin, consider);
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
  };
  auto last = lastPairs_.cbegin();
  const auto carryWhile = [&](const auto& before) {
    for (; last != lastPairs_.cend() && before(last->key); ++last) {
      if (last->now != Meeting::None) carry(pairs_.emplace_back(Pair{last->key, last->a, last->b, false}), *last);
    }
  };
  for (const NearPair& near : near_) {
    carryWhile([&](uint64_t key) { return key < near.key; });
    Pair& pair = pairs_.emplace_back(Pair{near.key, near.a, near.b});
    if (last != lastPairs_.cend() && last->key == near.key) {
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
    if (pair.near && !pair.a->trigger && !pair.b->trigger) FindManifolds(pair.a->path, pair.b->path, manifolds_);
    pair.manifoldCount = manifolds_.size() - pair.firstManifold;
    for (Manifold& manifold : std::span(manifolds_).subspan(pair.firstManifold)) Inherit(manifold, last);
  }
}

void Simulation::FindTriggerOverlaps() {
  for (Pair& pair : pairs_) {
    if (pair.near && (pair.a->trigger || pair.b->trigger) && OverlapOnTheWay(pair.a->path, pair.b->path)) {
      pair.now = Meeting::Trigger;
    }
  }
}

}  // namespace engine::physics
