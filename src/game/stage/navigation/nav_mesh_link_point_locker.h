#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class NavLink;
}

namespace qz {

/// Keeps the ends of a navigation link where they were in the world while the link's object moves or turns, so
/// that a link laid across a moving floor keeps joining the same two places. An end that is not locked moves along.
class NavMeshLinkPointLocker : public Component {
 private:
  ENGINE_TYPE(NavMeshLinkPointLocker, Component);
  void OnCreate() override;
  void OnFrame() override;

  bool m_LockStartPoint = false;
  bool m_LockEndPoint = false;
  Ref<engine::NavLink> m_NavMeshLink;
  Vec3 m_WorldStartPoint{};  ///< Captured when created.
  Vec3 m_WorldEndPoint{};
};

}  // namespace qz
