#pragma once

#include <optional>

#include "engine/navigation/nav_area.h"
#include "engine/scene/component.h"

// Both of these count while they are enabled, and a change takes effect when their surface is next built.
namespace engine {

/// Says how the colliders on its object and below it go into the mesh. The nearest one above a collider decides.
class NavModifier : public Component {
 public:
  bool exclude = false;         ///< They are neither ground nor in the way.
  std::optional<NavArea> area;  ///< In place of the surface's own.

 private:
  ENGINE_TYPE(NavModifier, Component);
};

/// Gives its area to all ground within a box.
class NavVolume : public Component {
 public:
  Vec3 center;
  Vec3 size{4.f};
  NavArea area = NavArea::NotWalkable();

 private:
  ENGINE_TYPE(NavVolume, Component);
};

}  // namespace engine
