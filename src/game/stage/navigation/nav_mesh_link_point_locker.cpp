#include "game/stage/navigation/nav_mesh_link_point_locker.h"

#include "engine/navigation/nav_link.h"

namespace qz {

ENGINE_DESCRIBE(NavMeshLinkPointLocker) {
  FIELD(m_LockStartPoint);
  FIELD(m_LockEndPoint);
  REQUIRED(m_NavMeshLink);
}

// The link keeps its ends in its object's space, turned but not scaled, which is the pose the ends are held in.
void NavMeshLinkPointLocker::OnCreate() {
  if (!m_NavMeshLink) return;
  m_WorldStartPoint = m_NavMeshLink->WorldStart();
  m_WorldEndPoint = m_NavMeshLink->WorldEnd();
}

void NavMeshLinkPointLocker::OnFrame() {
  if (!m_NavMeshLink) return;
  if (m_LockStartPoint) m_NavMeshLink->SetWorldStart(m_WorldStartPoint);
  if (m_LockEndPoint) m_NavMeshLink->SetWorldEnd(m_WorldEndPoint);
}

}  // namespace qz
