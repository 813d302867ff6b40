/*
 * Files solid renderers by queue and, through a hook on the main camera, draws them into up to two
 * depth textures published under global names. Enabling the component or adding a renderer through
 * the action drops the passes and builds them again. The targets themselves are made at the first
 * draw, when the camera's size is known. Disabling and destruction take away the hook, the names
 * and the targets.
 */
#include "game/foundation/rendering/custom_depth_texture_renderer.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/pipeline/depth_pass.h"
#include "engine/render/renderer.h"
#include "engine/render/texture/render_texture.h"

namespace qz {

ENGINE_DESCRIBE(CustomDepthTextureRenderer) {
  FIELD(m_DepthTextureMode);
  FIELD(m_InitialRenderers).Note("Renderers in a queue above 2499 are left out.");
  ACTION(OnAddRenderer);
}

namespace {

// The shared material decides; the surface's queue stands in when there is no material.
int QueueOf(const Renderer& renderer) {
  const Ref<Material> material = renderer.SharedMaterial();
  return material ? material->Queue() : renderer.SurfaceOf().Queue();
}

}  // namespace

void CustomDepthTextureRenderer::OnCreate() {
  m_MainCamera = Camera::Main();
  // Only files the renderers. The passes are built in OnEnable.
  for (const Ref<Renderer>& renderer : m_InitialRenderers) AddRenderer(renderer);
}

void CustomDepthTextureRenderer::OnEnable() { UpdateCommandBuffers(); }
void CustomDepthTextureRenderer::OnDisable() { RemoveCommandBuffers(); }

void CustomDepthTextureRenderer::OnDestroy() {
  RemoveCommandBuffers();
  m_RenderersDictionary.clear();
}

void CustomDepthTextureRenderer::OnAddRenderer(Ref<Renderer> renderer) {
  AddRenderer(renderer);
  UpdateCommandBuffers();
}

void CustomDepthTextureRenderer::AddRenderer(Ref<Renderer> renderer) {
  if (!renderer) return;
  const int queue = QueueOf(*renderer);
  // The queue is read once, at registration: 2000 is filed and 3000 is dropped without a message.
  // A later change of material does not move a renderer to another list.
  if (queue > kLastOpaqueQueue) return;
  auto& list = m_RenderersDictionary[queue];
  list.push_back(renderer);
  // Each addition sorts the whole list again by the positions of that moment, but movement alone
  // does not reorder it. Equal depths keep their order of registration, and an empty reference
  // counts as z 0.
  std::ranges::stable_sort(list, {},
                           [](const Ref<Renderer>& each) { return each ? each->object()->Position().z : 0.f; });
}

std::vector<Ref<Renderer>> CustomDepthTextureRenderer::DrawOrder() const {
  std::vector<Ref<Renderer>> order;
  // The map iterates its keys in ascending order, so queue 2000 comes out before 2450 without a
  // sort.
  for (const auto& [queue, list] : m_RenderersDictionary) order.insert(order.end(), list.begin(), list.end());
  return order;
}

std::vector<std::string_view> CustomDepthTextureRenderer::AttachedPasses() const {
  std::vector<std::string_view> names;
  for (const auto& [mode, pass] : m_CommandBufferDictionary) names.push_back(pass.name);
  return names;
}

// A camera loaded with this component is not running yet when this is created, so it is looked for again here.
void CustomDepthTextureRenderer::UpdateCommandBuffers() {
  // Starting from nothing keeps the hook from being added twice and drops passes that the mode no
  // longer asks for.
  RemoveCommandBuffers();
  if (!m_MainCamera) m_MainCamera = Camera::Main();
  if (!m_MainCamera) return;
  // The flags are tested one by one, so a mode with both set builds two passes.
  if ((m_DepthTextureMode & CustomDepthTextureMode::Depth) != CustomDepthTextureMode::None) {
    m_CommandBufferDictionary[CustomDepthTextureMode::Depth] = {BufferUpdateDepthTextureName, DepthTextureName, false};
  }
  if ((m_DepthTextureMode & CustomDepthTextureMode::DepthNormals) != CustomDepthTextureMode::None) {
    m_CommandBufferDictionary[CustomDepthTextureMode::DepthNormals] = {BufferDepthNormalsTextureName,
                                                                       DepthNormalsTextureName, true};
  }
  // One hook serves both passes, as DrawPasses loops over them.
  if (!m_CommandBufferDictionary.empty()) m_MainCamera->onBeforeDraw.Add(this, &CustomDepthTextureRenderer::DrawPasses);
}

// The targets stay published until the passes are taken off the camera, so that every pass of the camera's drawing
// that samples them still finds them.
void CustomDepthTextureRenderer::RemoveCommandBuffers() {
  if (m_MainCamera) m_MainCamera->onBeforeDraw.Remove(this, &CustomDepthTextureRenderer::DrawPasses);
  for (auto& [mode, pass] : m_CommandBufferDictionary) {
    // Clears the name only while it still refers to this pass's target, so a texture that
    // something else has published there stays. This comes before the destruction, so the name is
    // not left on a destroyed target.
    if (GlobalTextures::Find(pass.textureName) == pass.target.get()) GlobalTextures::Set(pass.textureName, nullptr);
    if (pass.target) DestroyAsset(pass.target);
  }
  m_CommandBufferDictionary.clear();
}

void CustomDepthTextureRenderer::DrawPasses() {
  if (!m_MainCamera) return;
  const Vec2 pixels = m_MainCamera->PixelSize();
  // Fractions are cut off and each side is at least 1: 0.4 by 720.9 becomes 1 by 720.
  const Vec2i size(std::max(1, int(pixels.x)), std::max(1, int(pixels.y)));
  const std::vector<Ref<Renderer>> order = DrawOrder();
  for (auto& [mode, pass] : m_CommandBufferDictionary) {
    // A target is kept from draw to draw and replaced only when the camera's pixel size changes.
    if (!pass.target || pass.target->size() != size) {
      if (pass.target) DestroyAsset(pass.target);
      pass.target = RenderTexture::Create(size.x, size.y, false);
    }
    DrawDepth(*m_MainCamera, order, *pass.target, pass.normals ? DepthEncoding::DepthNormals : DepthEncoding::Depth);
    GlobalTextures::Set(pass.textureName, pass.target);
  }
}

}  // namespace qz
