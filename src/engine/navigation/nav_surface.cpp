/*
 * Gathers the colliders and volumes on and below a surface's object into one `nav::Geometry`, in
 * that object's space, and makes a `nav::Ground` from it. `Gather` walks the tree, handing each
 * child the rules its parent ended up with; `Build` joins the bounds and checks the settings
 * before making the ground. Being listed in `nav::World` is what has `Fresh` build a surface and
 * cut obstacles into it.
 */
#include "engine/navigation/nav_surface.h"

#include "engine/core/log.h"
#include "engine/core/reflection/describe.h"
#include "engine/navigation/nav_modifier.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/navigation/nav_world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace engine {

ENGINE_DESCRIBE(NavSurface) {
  FIELD(area);
  FIELD(layers);
  FIELD(agentRadius);
  FIELD(agentHeight);
  FIELD(maxStep);
  FIELD(maxSlope);
  FIELD(cellSize);
  ACTION(Build);
}

NavSurface::NavSurface() = default;

// Defined here because the header only declares `nav::Ground`, and deleting `ground_` needs the
// whole type.
NavSurface::~NavSurface() = default;

std::vector<Ref<NavSurface>> NavSurface::All() { return nav::World::Get().surfaces; }

void NavSurface::Build() {
  // Set before anything can fail, as `World::Fresh` builds each surface that lacks it: an empty or
  // refused one would otherwise be tried again every frame.
  wasBuilt_ = true;
  ground_.reset();
  nav::World::Get().Invalidate();

  nav::Geometry geometry;
  Gather(*object(), {area}, geometry);
  if (geometry.pieces.empty()) return;
  geometry.bounds = geometry.pieces.front().bounds;
  for (const nav::Piece& piece : geometry.pieces) geometry.bounds.Encapsulate(piece.bounds);
  geometry.bounds.size += 0.1f;  // No face may lie exactly on the rim, or between two layers of cells.
  try {
    // Checked again because the fields can change after loading. What it throws is logged below,
    // and `ground_` stays null.
    AfterRead();
    ground_ = std::make_unique<nav::Ground>(object(), geometry,
                                            nav::Walker{agentRadius, agentHeight, maxStep, maxSlope, cellSize});
  } catch (const std::runtime_error& error) {
    LogError("{}: {}", object()->Path(), error.what());
  }
}

void NavSurface::AfterRead() {
  const auto require = [](const char* field, float value, float least, float most) {
    // Written so that NaN, which fails both comparisons, is refused.
    if (value >= least && value <= most) return;
    throw std::runtime_error(fmt::format("'{}' must be from {} to {}", field, least, most));
  };
  require("cellSize", cellSize, 0.05f, 2.f);
  // Rests on `cellSize` having passed: at 0.3 the radius may be up to 9.6.
  require("agentRadius", agentRadius, 0.f, 32.f * cellSize);
  require("agentHeight", agentHeight, 0.3f, 20.f);
  require("maxStep", maxStep, 0.f, agentHeight);
  require("maxSlope", maxSlope, 1.f, 85.f);
}

void NavSurface::OnEnable() {
  nav::World::Get().surfaces.push_back(this);
  nav::World::Get().Invalidate();
}

// Builds now, while the scene is loading, rather than in the middle of the first fight.
void NavSurface::OnStart() { nav::World::Fresh(); }

void NavSurface::OnDisable() {
  std::erase(nav::World::Get().surfaces, Ref(this));
  nav::World::Get().Invalidate();
}

void NavSurface::Gather(const SceneObject& node, Rules rules, nav::Geometry& geometry) const {
  const bool isOwn = object() == &node;
  if (!isOwn && (!node.IsActiveSelf() || node.Get<NavSurface>())) return;

  // What moves or can be switched would leave its mark for good. A modifier can vouch for a kinematic body.
  const Ref<RigidBody> body = isOwn ? nullptr : node.Get<RigidBody>();
  if (body || node.Get<NavObstacle>()) rules.exclude = true;
  if (const auto modifier = node.Get<NavModifier>(); modifier && modifier->IsEnabled()) {
    // Replaces what was inherited instead of adding to it, so a modifier under an excluded object
    // can let its colliders in again. Without an area of its own it falls back to the surface's,
    // not its parent's.
    rules = {modifier->area.value_or(area), modifier->exclude || (body && !body->IsKinematic())};
  }

  for (const Ref<Collider>& collider : node.GetAll<Collider>()) {
    if (rules.exclude || !collider->IsEnabled() || collider->IsTrigger() || !layers.Contains(node.layer())) continue;
    std::vector<Vec3> corners;
    collider->AppendWorldTriangles(corners);
    if (corners.empty()) continue;
    nav::Piece piece{.corners = ToLocal(std::move(corners)), .area = rules.area, .isConvex = collider->IsConvex()};
    piece.bounds = {piece.corners.front()};
    for (const Vec3& corner : piece.corners) piece.bounds.Encapsulate(corner);
    geometry.pieces.push_back(std::move(piece));
  }
  for (const Ref<NavVolume>& volume : node.GetAll<NavVolume>()) {
    // Neither `exclude` nor `layers` keeps a volume out.
    if (!volume->IsEnabled()) continue;
    geometry.zones.push_back(
        {nav::Prism::Around(ToLocal(CornersOf(node, {volume->center, volume->size})), 0.f), volume->area});
  }
  for (const Ref<SceneObject>& child : node.Children()) Gather(*child, rules, geometry);
}

std::vector<Vec3> NavSurface::ToLocal(std::vector<Vec3> points) const {
  for (Vec3& point : points) point = nav::Ground::ToLocal(*object(), point);
  return points;
}

}  // namespace engine
