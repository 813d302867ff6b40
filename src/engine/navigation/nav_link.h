#pragma once

#include "engine/navigation/nav_area.h"
#include "engine/scene/component.h"

namespace engine {

/// A straight way between two points that no mesh joins: across a gap, or onto a platform. It counts while it is
/// enabled and both ends are on a mesh. Its ends may change every frame.
class NavLink : public Component {
 public:
  Vec3 WorldStart() const { return ToWorld(start); }
  Vec3 WorldEnd() const { return ToWorld(end); }
  void SetWorldStart(Vec3 point) { start = ToLocal(point); }
  void SetWorldEnd(Vec3 point) { end = ToLocal(point); }

  // They move and turn with its object, but ignore its scale.
  Vec3 start{0.f, 0.f, -2.5f};
  Vec3 end{0.f, 0.f, 2.5f};
  bool twoWay = true;
  NavArea area;

 private:
  ENGINE_TYPE(NavLink, Component);
  void OnEnable() override;
  void OnDisable() override;

  Vec3 ToWorld(Vec3 point) const { return object()->Position() + object()->DirectionToWorld(point); }
  Vec3 ToLocal(Vec3 point) const { return object()->DirectionToLocal(point - object()->Position()); }
};

}  // namespace engine
