/*
 * Lets a texture be drawn into through a GL target that is made when first asked for, so creating
 * one or reading it from content touches no GL. Binding, clearing and blitting all go through
 * target(), which fixes the size and smoothing at that moment. Clear and Blit change GL state
 * within a StateScope.
 */
#include "engine/render/texture/render_texture.h"

#include "engine/core/reflection/describe.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl/context.h"
#include "engine/render/gl/state.h"
#include "engine/render/gl/target.h"
#include "engine/render/materials/material.h"
#include "engine/render/pipeline/list_painter.h"

namespace engine {
namespace {

constexpr float kLongestSide = 4096.f;
/// A larger one is shown scaled down, which smooths it at a quarter of the cost.
constexpr int kLongestMultisampledSide = 1000;

}  // namespace

ENGINE_DESCRIBE(RenderTexture) {
  FIELD_AS(authoredSize_, "size");
  FIELD_AS(smooth_, "smooth");
}

// Defined here because the header only declares gl::Target, and destroying the unique_ptr needs
// the whole type.
RenderTexture::RenderTexture() = default;
RenderTexture::~RenderTexture() = default;

Ref<RenderTexture> RenderTexture::Create(int width, int height, bool smooth) {
  const Ref<RenderTexture> texture = CreateAsset<RenderTexture>();
  texture->authoredSize_ = Vec2(width, height);
  texture->smooth_ = smooth;
  // Sets `size_` from the authored size, which target() relies on.
  texture->AfterRead();
  return texture;
}

// The authored size stays as written, and only the size in use is held in range: 5000 by 0 becomes
// 4096 by 1.
void RenderTexture::AfterRead() { size_ = glm::clamp(authoredSize_, 1.f, kLongestSide); }

gl::Target& RenderTexture::target() {
  if (!target_) {
    // The longer side decides: 1000 by 600 is multisampled, 1001 by 600 is not.
    const bool multisampled = smooth_ && std::max(size_.x, size_.y) <= kLongestMultisampledSide;
    target_ = std::make_unique<gl::Target>(size_, multisampled ? gl::Smoothing::Samples : gl::Smoothing::None, true);
  }
  return *target_;
}

void RenderTexture::Bind(int unit) { target().BindTexture(unit); }

void RenderTexture::Clear(Color color) {
  if (!gl::HasContext()) return;
  const gl::StateScope scope;
  target().BindScene(true);
  gl::Clear(color);
  target().Resolve();
}

void RenderTexture::Blit(Ref<Texture> source, Ref<Material> material) {
  // GL leaves undefined what is read from a texture while it is being drawn into.
  if (!gl::HasContext() || source == this) return;
  // The surface is a local one, so the texture set next does not replace the material's own.
  Surface surface = material ? Surface(*material) : Surface();
  surface.texture = source;
  surface.onTop = true;
  const DrawVertex wholeTarget[] = {{{-1.f, -1.f, 0.f}, {0.f, 0.f}},
                                    {{-1.f, 1.f, 0.f}, {0.f, 1.f}},
                                    {{1.f, 1.f, 0.f}, {1.f, 1.f}},
                                    {{1.f, -1.f, 0.f}, {1.f, 0.f}}};
  DrawList list{View()};
  list.AddQuads(surface, wholeTarget);

  const gl::StateScope scope;
  target().BindFlat();
  ListPainter(list).DrawColor({}, {});
}

}  // namespace engine
