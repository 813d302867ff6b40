/*
 * Answers casts and overlap questions about the scene and holds its gravity and layer pairs. A
 * cast is checked and normalized by `WayOf`, finds candidate solids through the trees, and tests
 * each with `Filter` and then `CastAt`; what the caller's function returns can shorten the rest of
 * the search. An overlap makes its shape on the stack, gathers solids by their boxes and then
 * tests the shapes themselves. Searches go through `CurrentSimulation`, which syncs the scene
 * first, while the settings are read and written without that. Lists are sorted before they are
 * returned, so their order does not depend on the trees.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <bit>

#include "engine/core/log.h"
#include "engine/physics/binding/checks.h"
#include "engine/physics/binding/scene_link.h"
#include "engine/physics/binding/solids_by_layer.h"
#include "engine/physics/collision/box_shape.h"
#include "engine/physics/collision/capsule_shape.h"
#include "engine/physics/collision/separation.h"
#include "engine/physics/simulation/simulation.h"
#include "engine/physics/simulation/solid.h"

namespace engine {
namespace {

using physics::Aabb;
using physics::IsUsable;
using physics::Pose;
using physics::SceneLink;
using physics::Solid;
using physics::Sweep;

struct Filter {
  bool Accepts(const Solid& solid) const {
    // This must be asked before `CastAt` or `Overlap`, which use the shape without looking whether
    // there is one.
    return solid.shape && layers.Contains(solid.layer) && (!solid.trigger || triggers == Triggers::Include);
  }

  LayerMask layers;
  Triggers triggers;
};

bool Accept(bool usable, std::string_view what) {
  if (!usable) LogWarning("Physics: refused an unusable {}", what);
  return usable;
}

const physics::Simulation& CurrentSimulation() {
  SceneLink& link = SceneLink::Get();
  // Syncing has to come before anything is read from the trees or the layers' lists.
  link.Sync();
  return link.simulation();
}

bool Nearer(const CastHit& a, const CastHit& b) {
  // Equal distances are settled by instance id, so two walls in one plane give the same answer
  // whatever order the trees yield them in.
  return std::pair(a.distance, a.collider->InstanceId()) < std::pair(b.distance, b.collider->InstanceId());
}

std::optional<CastHit> CastAt(const Solid& solid, const Sweep& sweep) {
  const Pose& pose = solid.pose;
  // The sweep is brought into the solid's own space, where its shape is defined. A pose only moves
  // and turns, so the length, the radius and the distance found mean the same in both.
  const auto hit = solid.shape->Cast(
      {pose.ToLocal(sweep.origin), pose.DirectionToLocal(sweep.direction), sweep.length, sweep.radius});
  if (!hit) return std::nullopt;
  // Distance zero means that the sweep starts in touch with the solid. A ray ignores such a solid;
  // a sphere reports it, with no real point and a normal straight back along the way.
  if (hit->distance == 0.f) {
    if (sweep.radius == 0.f) return std::nullopt;
    return CastHit{solid.owner, {}, kZero, -sweep.direction, 0.f};
  }
  const Vec3 normal = pose.rotation * hit->normal;
  // The distance is that of the sphere's centre, so the point lies one radius further, against the
  // normal. With radius 0.5 toward a wall at x = 5, the centre stops at 4.5 and the point is 4.5 +
  // 0.5 = 5.
  const Vec3 point = sweep.origin + sweep.direction * hit->distance - normal * sweep.radius;
  return CastHit{solid.owner, {}, point, normal, hit->distance};
}

/// A cast's way, checked and made ready for the trees: none when it is refused or has no direction.
struct Way {
  // Its length may shrink during a search, and `Entry` reads it anew for each box.
  Sweep sweep;
  // One over the direction, axis by axis, so that `Entry` multiplies instead of dividing.
  Vec3 slope;
  float margin;

  /// Where the way enters a box grown by the radius, if it does before it ends; infinity if it does not.
  float Entry(const Aabb& node) const {
    const Vec3 toMin = (node.min - margin - sweep.origin) * slope, toMax = (node.max + margin - sweep.origin) * slope;
    const Vec3 in = glm::min(toMin, toMax), out = glm::max(toMin, toMax);
    // The way is inside the box once it has entered on all three axes and until it leaves on the
    // first. Along X from 0, a box from 4 to 6 with margin 0.5 is entered at 3.5 and left at 6.5:
    // a length of 10 gives 3.5, a length of 3 gives infinity. The 0 covers a start inside the box.
    const float enters = std::max({in.x, in.y, in.z, 0.f});
    return enters <= std::min({out.x, out.y, out.z, sweep.length}) ? enters : kInfinity;
  }
};

std::optional<Way> WayOf(Sweep sweep) {
  const bool usable = IsUsable(sweep.origin) && IsUsable(sweep.direction) && physics::IsUsableSize(sweep.radius);
  // An infinite length is allowed, NaN is not. A zero direction, by contrast, gives no way without
  // a warning.
  if (!Accept(usable && !std::isnan(sweep.length), "cast")) return std::nullopt;
  sweep.direction = Normalized(sweep.direction);
  if (sweep.direction == kZero) return std::nullopt;
  Vec3 slope;
  // A component near zero gets a huge slope instead of an infinite one, since an origin exactly on
  // a box's face would make zero times infinity, which is NaN. Its sign does not matter, as
  // `Entry` sorts the two faces.
  for (int i = 0; i < 3; ++i) slope[i] = std::abs(sweep.direction[i]) > 1e-12f ? 1.f / sweep.direction[i] : 1e12f;
  // The small extra keeps flat boxes from having no thickness at all for a ray.
  return Way{sweep, slope, sweep.radius + physics::kSmallestSize};
}

/// Calls `found(hit)`, which answers how far the search still has to go. The hits have no body yet: finding it costs
/// a walk up the tree, so only the hits that are kept are given one.
template <class Found>
void CastThrough(Sweep sweep, const Filter& filter, const Found& found) {
  std::optional<Way> way = WayOf(sweep);
  if (!way) return;
  const auto entry = [&](const Aabb& node) { return way->Entry(node); };
  CurrentSimulation().SearchAlong(entry, way->sweep.length, filter.layers, [&](const Solid& solid) {
    if (!filter.Accepts(solid)) return;
    // The length can only shrink, so a `found` that returns infinity leaves the search as it is.
    // `entry` refers to this same `way`, so boxes beyond the new length are passed over.
    if (const auto hit = CastAt(solid, way->sweep)) way->sweep.length = std::min(way->sweep.length, found(*hit));
  });
}

/// Below this many solids on its layers, a search reads the layers' lists rather than walk the tree.
constexpr size_t kFewSolids = 32;

/// Calls `visit` for each solid on the filter's layers whose leaf meets `box`, as `Simulation::SearchBox` does.
template <class Visitor>
void SearchBoxOnLayers(const physics::Aabb& box, const Filter& filter, const Visitor& visit) {
  // This comes before the lists are read, because it syncs the scene.
  const physics::Simulation& simulation = CurrentSimulation();
  const physics::SolidsByLayer& lists = physics::SolidsByLayer::Get();
  // 32 solids are still read from the lists; 33 go to the tree.
  if (lists.CountOn(filter.layers) > kFewSolids) return simulation.SearchBox(box, filter.layers, visit);
  // Each round clears the lowest set bit: 1010 in binary visits layer 1, then layer 3.
  for (uint32_t bits = filter.layers.bits; bits; bits &= bits - 1) {
    for (const Solid* solid : lists.On(std::countr_zero(bits))) {
      // A solid without a leaf is in no tree, so the tree search would not find it either.
      if (!solid->leaf) continue;
      const btDbvtVolume& leaf = solid->leaf->volume;
      if (physics::Aabb{physics::FromBullet(leaf.Mins()), physics::FromBullet(leaf.Maxs())}.Overlaps(box))
        visit(*solid);
    }
  }
}

/// Writes into `found`, in the room it has, the colliders that `shape` at `pose` overlaps, oldest first.
void Overlapping(std::vector<Ref<Collider>>& found, const physics::Shape* shape, const Pose& pose, const Filter& filter,
                 size_t enough = SIZE_MAX) {
  // Emptied before the check, so a refused question leaves no old answers behind.
  found.clear();
  // A null shape is how `SphereOf` and `BoxOf` pass on an unusable size, and the warning for it is
  // given here.
  if (!Accept(shape && IsUsable(pose.position) && IsUsable(pose.rotation), "overlap")) return;
  SearchBoxOnLayers(shape->bounds().At(pose), filter, [&](const Solid& solid) {
    // `enough` does not end the walk, but once it is reached the costly shape test is skipped for
    // the solids that remain.
    if (found.size() < enough && filter.Accepts(solid) && physics::Overlap(*shape, pose, *solid.shape, solid.pose)) {
      found.push_back(solid.owner);
    }
  });
  std::ranges::sort(found, {}, [](const Ref<Collider>& collider) { return collider->InstanceId(); });
}

std::vector<Ref<Collider>> Overlapping(const physics::Shape* shape, const Pose& pose, const Filter& filter) {
  std::vector<Ref<Collider>> found;
  Overlapping(found, shape, pose, filter);
  return found;
}

/// Whether `shape` at `pose` overlaps anything, in a list kept from the last such question.
bool OverlapsAny(const physics::Shape* shape, const Pose& pose, const Filter& filter) {
  // The list keeps its room between calls, so repeated checks need not allocate. It is emptied
  // again before returning, so as not to hold on to colliders.
  thread_local std::vector<Ref<Collider>> found;
  Overlapping(found, shape, pose, filter, 1);
  const bool any = !found.empty();
  found.clear();
  return any;
}

/// A query's sphere, made where it is needed: a fight asks for many, in the middle of its steps. None when the radius
/// is unusable.
std::optional<physics::CapsuleShape> SphereOf(float radius) {
  if (!IsUsable(radius)) return std::nullopt;
  // A capsule with no length between its ends is a sphere. A radius of zero or less is raised to
  // the smallest size here, whereas a cast refuses a negative one.
  return std::optional<physics::CapsuleShape>(std::in_place, std::max(radius, physics::kSmallestSize), 0.f);
}

/// A query's box, made where it is needed, as the sphere is. None when the size is unusable.
std::optional<physics::BoxShape> BoxOf(Vec3 halfExtents) {
  if (!IsUsable(halfExtents)) return std::nullopt;
  // Signs are dropped and flat sides thickened: (-1, 2, 0) becomes 1 by 2 by the smallest size.
  return std::optional<physics::BoxShape>(std::in_place, glm::max(glm::abs(halfExtents), physics::kSmallestSize));
}

}  // namespace

Vec3 Physics::Gravity() { return SceneLink::Get().simulation().gravity; }

void Physics::SetGravity(Vec3 gravity) {
  if (Accept(IsUsable(gravity), "gravity")) SceneLink::Get().simulation().gravity = gravity;
}

bool Physics::LayersCollide(int a, int b) { return SceneLink::Get().simulation().layerPartners.at(a).Contains(b); }

void Physics::SetLayersCollide(int a, int b, bool collide) {
  // Both layers are checked first, because they index the table below.
  if (!Accept(LayerMask::All().Contains(a) && LayerMask::All().Contains(b), "layer")) return;
  auto& partners = SceneLink::Get().simulation().layerPartners;
  // Both directions are written, so the table stays symmetric: for 3 and 5, layer 3 gains or loses
  // 5 and layer 5 the same for 3.
  for (const auto& [layer, other] : {std::pair(a, b), std::pair(b, a)}) {
    partners[layer] = collide ? partners[layer] | LayerMask::Of(other) : partners[layer] & ~LayerMask::Of(other);
  }
}

std::optional<CastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers,
                                        Triggers triggers) {
  // A ray is a sphere of radius zero. `CastAt` goes by that zero to ignore solids the ray starts
  // in.
  return SphereCast(origin, 0.f, direction, maxDistance, layers, triggers);
}

std::vector<CastHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers,
                                         Triggers triggers) {
  return SphereCastAll(origin, 0.f, direction, maxDistance, layers, triggers);
}

std::optional<CastHit> Physics::Linecast(Vec3 from, Vec3 to, LayerMask layers, Triggers triggers) {
  // The direction need not have unit length, since `WayOf` normalizes it and the distance is
  // passed apart. Two equal points have no direction and hit nothing.
  return Raycast(from, to - from, Distance(from, to), layers, triggers);
}

std::optional<CastHit> Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                           LayerMask layers, Triggers triggers) {
  std::optional<CastHit> nearest;
  CastThrough({origin, direction, maxDistance, radius}, {layers, triggers}, [&](const CastHit& hit) {
    if (!nearest || Nearer(hit, *nearest)) nearest = hit;
    // Returning the nearest distance narrows the search: after a hit at 8 and one at 3, boxes
    // entered beyond 3 are skipped.
    return nearest->distance;
  });
  if (nearest) nearest->body = nearest->collider->Body();
  return nearest;
}

std::vector<CastHit> Physics::SphereCastAll(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                            LayerMask layers, Triggers triggers) {
  std::vector<CastHit> hits;
  SphereCastAll(hits, origin, radius, direction, maxDistance, layers, triggers);
  return hits;
}

void Physics::RaycastAll(std::vector<CastHit>& hits, Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers,
                         Triggers triggers) {
  SphereCastAll(hits, origin, 0.f, direction, maxDistance, layers, triggers);
}

void Physics::SphereCastAll(std::vector<CastHit>& hits, Vec3 origin, float radius, Vec3 direction, float maxDistance,
                            LayerMask layers, Triggers triggers) {
  hits.clear();
  CastThrough({origin, direction, maxDistance, radius}, {layers, triggers}, [&](const CastHit& hit) {
    hits.push_back(hit);
    // Every hit is wanted, so none may shorten the search.
    return kInfinity;
  });
  std::ranges::sort(hits, Nearer);
  for (CastHit& hit : hits) hit.body = hit.collider->Body();
}

bool Physics::RaycastAny(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers, Triggers triggers,
                         const std::function<bool(const CastHit&)>& counts) {
  bool any = false;
  // A length below every box's entry ends the search.
  CastThrough({origin, direction, maxDistance, 0.f}, {layers, triggers}, [&](const CastHit& hit) {
    // `counts` sees hits in the order the search meets them, not by distance, and their `body` is
    // still empty.
    any = counts(hit);
    return any ? -1.f : kInfinity;
  });
  return any;
}

void Physics::SphereCastAll(std::vector<CastHit>& hits, Vec3 origin, float radius, Vec3 direction, float maxDistance,
                            LayerMask layers, Triggers triggers, KeptCast& kept) {
  hits.clear();
  const std::optional<Way> way = WayOf({origin, direction, maxDistance, radius});
  if (!way) return;
  const Sweep& sweep = way->sweep;
  // The stored direction is the normalized one, so (0, 0, 1) and (0, 0, 5) are the same way. The
  // comparison is exact: the slightest move of the origin drops all that was kept.
  const bool sameWay = kept.origin_ == sweep.origin && kept.direction_ == sweep.direction &&
                       kept.length_ == sweep.length && kept.radius_ == sweep.radius && kept.layers_ == layers &&
                       kept.triggers_ == triggers;
  if (!sameWay) {
    kept.trees_.clear();
    kept.origin_ = sweep.origin;
    kept.direction_ = sweep.direction;
    kept.length_ = sweep.length;
    kept.radius_ = sweep.radius;
    kept.layers_ = layers;
    kept.triggers_ = triggers;
  }
  const Filter filter{layers, triggers};
  const auto entry = [&](const Aabb& node) { return way->Entry(node); };
  // Each tree's hits stand for as long as nothing in it has changed; the rest are looked for again. No hit shortens
  // the search, so the trees can be searched apart and their hits put together.
  CurrentSimulation().EachTree(layers, [&](const physics::BoundsTree<Solid>& tree, int number, uint64_t version) {
    auto memo = std::ranges::find(kept.trees_, number, &KeptCast::Tree::number);
    if (memo == kept.trees_.end()) {
      // A version that differs from the current one sends a new entry through the search below:
      // for a tree at version 7 it stores 8.
      kept.trees_.push_back({number, version + 1, {}});
      // Adding may have moved the list's contents, so the iterator is taken again.
      memo = kept.trees_.end() - 1;
    }
    if (memo->version != version) {
      memo->version = version;
      memo->hits.clear();
      // Unlike in `CastThrough`, the length stays fixed, so what is kept for a tree does not
      // depend on hits in the others.
      tree.SearchAlong(tree.RootEntry(entry), entry, sweep.length, [&](const Solid& solid) {
        if (!filter.Accepts(solid)) return;
        if (const auto hit = CastAt(solid, sweep)) memo->hits.push_back(*hit);
      });
    }
    hits.insert(hits.end(), memo->hits.begin(), memo->hits.end());
  });
  std::ranges::sort(hits, Nearer);
  // Bodies are looked up on the copies at each call; the kept hits stay without one.
  for (CastHit& hit : hits) hit.body = hit.collider->Body();
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers, Triggers triggers) {
  // The sphere lives in this call's frame and only its address is passed on, so it must outlast
  // the search.
  const auto sphere = SphereOf(radius);
  return Overlapping(sphere ? &*sphere : nullptr, {center}, {layers, triggers});
}

void Physics::OverlapSphere(std::vector<Ref<Collider>>& found, Vec3 center, float radius, LayerMask layers,
                            Triggers triggers) {
  const auto sphere = SphereOf(radius);
  // The caller's list is refilled in place, so one kept between calls spares allocations.
  Overlapping(found, sphere ? &*sphere : nullptr, {center}, {layers, triggers});
}

std::vector<Ref<Collider>> Physics::OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask layers,
                                               Triggers triggers) {
  const auto box = BoxOf(halfExtents);
  return Overlapping(box ? &*box : nullptr, {center, rotation}, {layers, triggers});
}

bool Physics::CheckSphere(Vec3 center, float radius, LayerMask layers, Triggers triggers) {
  const auto sphere = SphereOf(radius);
  // One overlap is enough for the answer, so no order or full list is worked out.
  return OverlapsAny(sphere ? &*sphere : nullptr, {center}, {layers, triggers});
}

bool Physics::CheckBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask layers, Triggers triggers) {
  const auto box = BoxOf(halfExtents);
  // The rotation is checked with the position in `Overlapping`; if either is unusable, the answer
  // is false.
  return OverlapsAny(box ? &*box : nullptr, {center, rotation}, {layers, triggers});
}

}  // namespace engine
