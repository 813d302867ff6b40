#pragma once

#include "engine/navigation/nav_world.h"

namespace engine::nav {

/// The cheapest path over meshes and links, or the one that ends nearest to a goal that cannot be reached, into
/// `path`, in the room it has.
void PlanRoute(const World& world, const Spot& start, const Spot& goal, NavAreaMask areas, NavPath& path);

}  // namespace engine::nav
