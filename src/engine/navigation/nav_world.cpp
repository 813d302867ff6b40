#include "engine/navigation/nav_world.h"

#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_surface.h"

namespace engine::nav {

World& World::Get() { return PerRun<World>(); }

const World& World::Fresh() {
  World& world = Get();
  if (world.checkedFrame_ == Time::FrameCount()) return world;
  for (const Ref<NavSurface>& surface : world.surfaces) {
    if (!surface->wasBuilt_) surface->Build();
    if (surface->ground_ && surface->ground_->Cut(world.obstacles)) ++world.revision_;
  }
  world.checkedFrame_ = Time::FrameCount();
  return world;
}

std::optional<Spot> World::Locate(Vec3 point, Vec3 reach, NavAreaMask areas, const Spot& guess) const {
  if (!IsUsable(point) || !(reach.x >= 0.f)) return std::nullopt;
  std::optional<Spot> nearest;
  for (const Ref<NavSurface>& surface : surfaces) {
    const nav::Ground* ground = surface->ground_.get();
    const auto spot =
        ground ? ground->Nearest(point, reach, areas, guess.ground == ground ? guess.polygon : 0) : std::nullopt;
    if (spot && (!nearest || Distance(spot->position, point) < Distance(nearest->position, point))) nearest = spot;
  }
  return nearest;
}

}  // namespace engine::nav
