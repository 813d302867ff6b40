#pragma once

#include <map>
#include <vector>

#include "game/foundation/prelude.h"

namespace engine {
class Camera;
class Renderer;
class RenderTexture;
}  // namespace engine

namespace qz {

/// Which textures a `CustomDepthTextureRenderer` produces.
ENGINE_FLAGS(CustomDepthTextureMode, None = 0, Depth = 1, DepthNormals = 2);

/// Draws a chosen set of solid renderers into depth textures of its own before the main camera draws, so that
/// effects can read them as "_CustomCameraDepthTexture" and "_CustomCameraDepthNormalsTexture".
class CustomDepthTextureRenderer : public Component {
 public:
  static constexpr std::string_view ShadowCasterPassName = "ShadowCaster";
  static constexpr std::string_view BufferUpdateDepthTextureName = "UpdateDepthTexture";
  static constexpr std::string_view BufferDepthNormalsTextureName = "UpdateDepthNormalsTexture";
  static constexpr std::string_view DepthTextureName = "_CustomCameraDepthTexture";
  static constexpr std::string_view DepthNormalsTextureName = "_CustomCameraDepthNormalsTexture";
  /// Renderers in a queue above this (transparent ones) are not drawn.
  static constexpr int kLastOpaqueQueue = 2499;

  /// Registers it and builds the passes again.
  void OnAddRenderer(Ref<Renderer> renderer);

  /// The registered renderers in drawing order: queues ascending, and within one by world z as registered.
  std::vector<Ref<Renderer>> DrawOrder() const;
  /// The names of the passes now attached to the main camera.
  std::vector<std::string_view> AttachedPasses() const;

 private:
  ENGINE_TYPE(CustomDepthTextureRenderer, Component);

  /// A pass attached to the camera: what it draws into, and under which name it publishes that.
  struct Pass {
    std::string_view name;
    std::string_view textureName;
    bool normals = false;
    Ref<RenderTexture> target;
  };

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void AddRenderer(Ref<Renderer> renderer);
  void UpdateCommandBuffers();
  void RemoveCommandBuffers();
  void DrawPasses();

  CustomDepthTextureMode m_DepthTextureMode = CustomDepthTextureMode::None;
  std::vector<Ref<Renderer>> m_InitialRenderers;
  Ref<Camera> m_MainCamera;
  std::map<int, std::vector<Ref<Renderer>>> m_RenderersDictionary;
  std::map<CustomDepthTextureMode, Pass> m_CommandBufferDictionary;
};

}  // namespace qz
