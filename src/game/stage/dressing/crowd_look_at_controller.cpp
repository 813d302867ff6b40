/*
 * Turns the renderers below this object towards the main camera, about the vertical only. The list
 * is gathered once, at creation, with inactive objects included; each due step then picks those
 * that are active and visible.
 */
#include "game/stage/dressing/crowd_look_at_controller.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/framework/view/main_camera_find_cache.h"
#include "game/stage/dressing/seat_controller.h"

namespace qz {

ENGINE_DESCRIBE(CrowdLookAtController) {}

void CrowdLookAtController::OnCreate() {
  m_Camera = MainCameraFindCache::Get();
  m_Crowds.clear();
  for (const Ref<Renderer>& renderer : object()->GetAllInChildren<Renderer>(Inactive::Include)) {
    if (renderer->object() != object()) m_Crowds.push_back(renderer);
  }
}

void CrowdLookAtController::OnFrame() {
  if (!pace_.Due()) return;
  // The lookup is repeated while there is no camera, so one that appears after creation is still
  // found.
  if (!m_Camera) m_Camera = MainCameraFindCache::Get();
  if (m_Crowds.empty() || !m_Camera) return;
  const Vec3 camera = m_Camera->object()->Position();
  for (const Ref<Renderer>& member : m_Crowds) {
    if (member && member->object()->IsActive() && member->IsVisible()) TurnYawTowards(member->object(), camera);
  }
}

}  // namespace qz
