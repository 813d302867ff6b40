/*
 * Keeps the world's `links` in step with what is enabled: a link enters on enable and is erased on
 * disable.
 */
#include "engine/navigation/nav_link.h"

#include "engine/core/reflection/describe.h"
#include "engine/navigation/nav_world.h"

namespace engine {

ENGINE_DESCRIBE(NavLink) {
  FIELD(start);
  FIELD(end);
  FIELD(twoWay);
  FIELD(area);
}

void NavLink::OnEnable() { nav::World::Get().links.push_back(this); }

void NavLink::OnDisable() { std::erase(nav::World::Get().links, Ref(this)); }

}  // namespace engine
