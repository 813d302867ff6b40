#pragma once

#include <functional>

#include "game/foundation/prelude.h"

namespace engine {
class Material;
class Mesh;
}  // namespace engine

namespace qz {

/// A garage room in the scene: its plain model, and the shell that dissolves in or out over it, taking the room's
/// furniture along.
class GarageModelHandle : public Component {
 public:
  void Show() { object()->SetActive(true); }
  void Hide() { object()->SetActive(false); }
  /// The shell comes in from nothing, then gives way to the plain model; `onCompleted` runs once for each shell
  /// material.
  void ShowDissolve(float duration, std::function<void()> onCompleted);
  /// The room melts away into its shell.
  void HideDissolve(float duration, std::function<void()> onCompleted);
  /// The shell's materials; the furniture takes copies of its own that dissolve with it.
  void SetMeshRenderer(std::vector<Ref<Material>> materials);
  Ref<Mesh> Renderer() const { return m_Renderer; }
  const std::vector<Ref<Material>>& DissolveMaterials() const { return m_DissolveMaterials; }
  const std::vector<Ref<Material>>& ObjectMaterials() const { return m_ObjectMaterials; }

 protected:
  void OnCreate() override;

 private:
  ENGINE_TYPE(GarageModelHandle, Component);
  void Dissolve(float to, float duration, bool showing, std::function<void()> onCompleted);

  Ref<SceneObject> m_DissolveObject;
  Ref<SceneObject> m_GarageObject;
  Ref<Mesh> m_Renderer;
  std::vector<Ref<Mesh>> m_ObjectRoomMeshrenderer;
  std::vector<Ref<Mesh>> m_ObjectRoomSkinedMeshrenderer;
  std::vector<Ref<Material>> m_DissolveMaterials;
  std::vector<Ref<Material>> m_ObjectMaterials;
};

}  // namespace qz
