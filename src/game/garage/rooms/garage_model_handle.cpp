/*
 * Fades a garage room in or out by tweening the dissolve value of its materials. Showing and
 * hiding share one routine that puts the shell in place of the plain model, then runs a tween for
 * each shell and furniture material. Only the shell's tweens report completion, and they do the
 * final swap. The furniture takes part once SetMeshRenderer has gathered its materials.
 */
#include "game/garage/rooms/garage_model_handle.h"

#include "engine/content/asset.h"
#include "engine/render/materials/material.h"
#include "engine/render/materials/surface.h"
#include "engine/render/mesh.h"
#include "engine/tween/tween.h"

namespace qz {

ENGINE_DESCRIBE(GarageModelHandle) {
  FIELD(m_DissolveObject);
  FIELD(m_GarageObject);
  FIELD(m_Renderer);
  FIELD(m_ObjectRoomMeshrenderer);
  FIELD(m_ObjectRoomSkinedMeshrenderer);
  FIELD(m_DissolveMaterials);
}

void GarageModelHandle::OnCreate() {
  // Materials set on the component win; the renderer's own are taken only when there are none.
  if (m_Renderer && m_DissolveMaterials.empty()) m_DissolveMaterials = m_Renderer->OwnMaterials();
}

namespace {

// Starts from the material's present value, so a fade begun halfway through another goes on from
// there.
Tween DissolveTo(const Ref<Material>& material, float to, float duration) {
  return tween::To(
      material, [material] { return material->GetFloat(engine::kDissolveProperty); },
      [material](float value) { material->SetFloat(engine::kDissolveProperty, value); }, to, duration);
}

}  // namespace

void GarageModelHandle::Dissolve(float to, float duration, bool showing, std::function<void()> onCompleted) {
  // A finished hide leaves the renderer off, so it must be turned on again before the shell can be
  // seen.
  if (showing && m_Renderer) m_Renderer->SetEnabled(true);
  if (m_DissolveObject) m_DissolveObject->SetActive(true);
  if (m_GarageObject) m_GarageObject->SetActive(false);
  // Coming in the shell grows upward; going out it melts downward.
  const Vec4 reverse = showing ? Vec4(0.f, 1.f, 0.f, 0.f) : Vec4(1.f, 0.f, 0.f, 0.f);
  for (const Ref<Material>& material : m_DissolveMaterials) {
    if (!material) continue;
    material->SetVector(engine::kReverseProperty, reverse);
    const Ref<GarageModelHandle> self = this;
    // Completion hangs on each shell material: with three of them the callback runs three times,
    // and with none it does not run at all.
    DissolveTo(material, to, duration).OnComplete(this, [self, showing, onCompleted] {
      if (onCompleted) onCompleted();
      // Checked after the callback, which may itself have removed the room.
      if (!self) return;
      if (showing) {
        if (self->m_GarageObject) self->m_GarageObject->SetActive(true);
        if (self->m_DissolveObject) self->m_DissolveObject->SetActive(false);
      } else if (self->m_Renderer) {
        self->m_Renderer->SetEnabled(false);
      }
    });
  }
  for (const Ref<Material>& material : m_ObjectMaterials) {
    // The furniture fades alongside without a completion of its own, so it adds no calls of the
    // callback.
    if (material) DissolveTo(material, to, duration);
  }
}

void GarageModelHandle::ShowDissolve(float duration, std::function<void()> onCompleted) {
  // 0 is the fully visible end of the dissolve and 1, used for hiding, the fully dissolved one.
  Dissolve(0.f, duration, true, std::move(onCompleted));
}

void GarageModelHandle::HideDissolve(float duration, std::function<void()> onCompleted) {
  Dissolve(1.f, duration, false, std::move(onCompleted));
}

void GarageModelHandle::SetMeshRenderer(std::vector<Ref<Material>> materials) {
  if (m_Renderer) m_Renderer->SetSharedMaterials(materials);
  m_DissolveMaterials = std::move(materials);
  // Emptied first, so a second call does not list the furniture's materials twice.
  m_ObjectMaterials.clear();
  for (const auto* list : {&m_ObjectRoomMeshrenderer, &m_ObjectRoomSkinedMeshrenderer}) {
    for (const Ref<Mesh>& mesh : *list) {
      if (!mesh) continue;
      for (const Ref<Material>& own : mesh->OwnMaterials()) m_ObjectMaterials.push_back(own);
    }
  }
}

}  // namespace qz
