#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class NavLink;
}

namespace qz {

class CollapsibleObject;

/// A raised area that drivers reach only once the bridges leading up to it have come down.
class HighGround : public Component {
 public:
  /// Whether every bridge is down; true without bridges.
  bool IsReachable() const;
  /// Where the first bridge still standing can be brought down; the zero vector when all are down.
  Vec3 GetAlternativeTargetPoint() const;

 private:
  ENGINE_TYPE(HighGround, Component);
  std::vector<Ref<CollapsibleObject>> m_CollapsibleBridges;
};

/// Keeps a navigation link's two ends on two objects, so that a way onto something that moves follows it.
class LinkingNavMeshSurface : public Component {
 public:
  void UpdateNavMeshLinkPoint();

 private:
  ENGINE_TYPE(LinkingNavMeshSurface, Component);
  void OnStart() override;
  void OnFrame() override { UpdateNavMeshLinkPoint(); }

  bool isDistanceLimit = false;  ///< Never longer than at the start.
  bool isAutoUpdate = true;      ///< Follow every frame; otherwise set once at the start.
  Ref<SceneObject> startPoint;
  Ref<SceneObject> endPoint;
  Ref<NavLink> navMeshLink;
  float maxDistance = 0.f;
};

}  // namespace qz
