/*
 * Fits the pane and the upright to m_Length: a length of 3 scales the pane's x to 1.5 and puts the
 * bar at local z 3.
 */
#include "game/stage/dressing/tools/glass_pane.h"

namespace qz {

ENGINE_DESCRIBE(GlassPane) {
  FIELD(m_Length);
  FIELD(m_GlassPane);
  FIELD(m_VerticalBar);
  ACTION(UpdateSize);
}

void GlassPane::UpdateSize() {
  // Both parts are needed, so that neither is changed without the other.
  if (!m_GlassPane || !m_VerticalBar) return;
  const Vec3 scale = m_GlassPane->LocalScale();
  m_GlassPane->SetLocalScale(Vec3(m_Length * 0.5f, scale.y, scale.z));
  const Vec3 at = m_VerticalBar->LocalPosition();
  m_VerticalBar->SetLocalPosition(Vec3(at.x, at.y, m_Length));
}

}  // namespace qz
