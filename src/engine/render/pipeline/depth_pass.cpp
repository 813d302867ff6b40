/*
 * Gathers the running renderers into a draw list of their own and has a ListPainter draw its
 * opaque geometry as depth into the texture, which is then resolved.
 */
#include "engine/render/pipeline/depth_pass.h"

#include "engine/render/camera.h"
#include "engine/render/gl/context.h"
#include "engine/render/gl/state.h"
#include "engine/render/gl/target.h"
#include "engine/render/pipeline/list_painter.h"
#include "engine/render/renderer.h"
#include "engine/render/texture/render_texture.h"

namespace engine {

void DrawDepth(const Camera& camera, std::span<const Ref<Renderer>> renderers, RenderTexture& texture,
               DepthEncoding encoding) {
  if (!gl::HasContext()) return;
  DrawList list(camera.CurrentView());
  for (const Ref<Renderer>& renderer : renderers) {
    if (renderer && renderer->IsRunning()) renderer->Submit(list);
  }
  const bool withNormals = encoding == DepthEncoding::DepthNormals;
  const gl::StateScope scope;
  texture.target().BindScene(true);
  // With normals, an empty pixel reads as a surface that faces the camera at the far clip.
  gl::Clear(withNormals ? Color{0.5f, 0.5f, 1.f, 1.f} : kClear);
  ListPainter(list).DrawDepth(camera.farClip, withNormals);
  texture.target().Resolve();
}

}  // namespace engine
