#pragma once

#include <memory>
#include <vector>

#include "engine/navigation/nav_area.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

namespace nav {
class Ground;
class World;
struct Geometry;
}  // namespace nav

/// Where robots can drive: a mesh made from the solid colliders on its object and below it, when it starts or is
/// first asked about. The mesh moves and turns with the object. A surface further down has a mesh of its own, which
/// only a `NavLink` joins to this one.
class NavSurface : public Component {
 public:
  NavSurface();
  ~NavSurface() override;

  /// The enabled ones.
  static std::vector<Ref<NavSurface>> All();

  /// Makes the mesh anew from the colliders as they are now.
  void Build();

  NavArea area;
  LayerMask layers = LayerMask::All();
  float agentRadius = 1.2f;  ///< The mesh keeps this far from walls and drops.
  float agentHeight = 2.f;
  float maxStep = 0.5f;
  float maxSlope = 40.f;  ///< Degrees.
  float cellSize = 0.3f;  ///< The finest detail. Halving it makes building four times slower.

 private:
  ENGINE_TYPE(NavSurface, Component);
  friend class nav::World;

  void AfterRead() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  /// What an object inherits from those above it.
  struct Rules {
    NavArea area;
    bool exclude = false;
  };
  void Gather(const SceneObject& node, Rules rules, nav::Geometry& geometry) const;
  std::vector<Vec3> ToLocal(std::vector<Vec3> points) const;

  bool wasBuilt_ = false;
  std::unique_ptr<nav::Ground> ground_;  ///< Null without any collider.
};

}  // namespace engine
