#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Collider;
class NavModifier;
class NavSurface;
class RigidBody;
}  // namespace engine

namespace qz {

class ObstacleBreak;
class PulleyAnchor;

/// Something on a stage that gives way once what holds it up breaks.
class CollapsibleObject : public Component {
 public:
  ActionList<>& onCollapsed() { return m_OnCollapsedEvent; }
  virtual bool IsCollapsed() const = 0;
  /// Where the thing stands whose breaking brings this down.
  virtual Vec3 GetCollapsiblePoint() const = 0;

 protected:
  ActionList<> m_OnCollapsedEvent;

 private:
  ENGINE_TYPE(CollapsibleObject, Component);
};

/// A deck held up by breakable supports. Once they break it falls, and when it lands on the ground below it stays
/// there as a way that drivers may take.
class CollapsibleBridge : public CollapsibleObject {
 public:
  bool IsCollapsed() const override { return m_IsCollapsed; }
  /// Its pulley's anchor when it hangs from one, else the first support still standing; the zero vector when all are
  /// broken.
  Vec3 GetCollapsiblePoint() const override;
  std::vector<Ref<ObstacleBreak>> GetIntactObstacles() const;
  std::vector<Ref<ObstacleBreak>> GetBrokenObstacles() const;
  /// Breaks every support still standing, as if nobody had hit it.
  void ForceCollapse();

 private:
  ENGINE_TYPE(CollapsibleBridge, CollapsibleObject);
  void OnCreate() override;
  void OnContactEnter(const Contact& contact) override;

  std::vector<Ref<ObstacleBreak>> m_BreakableObstacles;
  std::vector<Ref<Collider>> m_LowerGroundColliders;  ///< Landing on one of these ends the fall.
  Ref<NavSurface> m_StageNavMeshSurface;              ///< Built again once the deck has landed.
  Ref<NavModifier> m_NavMeshModifier;                 ///< Gets the bridge's area when the deck lands.
  Ref<PulleyAnchor> m_PulleyAnchor;                   ///< Holds the deck up, when it hangs.
  Ref<RigidBody> m_Rigidbody;                         ///< The deck.
  bool m_IsCollapsed = false;
};

/// A scaffold that stands while the pulley anchor tied to it holds.
class CollapsibleScaffold : public CollapsibleObject {
 public:
  bool IsCollapsed() const override;
  Vec3 GetCollapsiblePoint() const override;

 private:
  ENGINE_TYPE(CollapsibleScaffold, CollapsibleObject);
  Ref<PulleyAnchor> m_PulleyAnchor;
};

}  // namespace qz
