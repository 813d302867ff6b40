/*
 * Draws pictures into textures by way of a scene buffer with depth. `BindScene` makes or picks the
 * buffers, `Resolve` brings the colour from them into the texture, and whatever reads the texture
 * first calls `ResolvePending`, so that a delayed resolve is done in time. Targets of one size and
 * sample count can take turns in one depth buffer, which notes who bound it last. The depth-only
 * target at the end has no scene buffer and is drawn into directly.
 */
#include "engine/render/gl/target.h"

#include <GLES3/gl3.h>

#include <map>

#include "engine/core/run_state.h"
#include "engine/render/gl/edge_filter.h"
#include "engine/render/gl/state.h"

namespace engine::gl {
namespace {

constexpr int kSamples = 4;  // The least that OpenGL ES 3 promises.

void BindTo(int unit, const Handle& texture) {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, texture.id());
}

Handle MakeTexture(GLenum format, Vec2i size) {
  Handle texture(Handle::Kind::Texture);
  // The texture stays bound and the scratch unit active on return; `DepthTarget` counts on this to
  // set its compare mode.
  BindTo(kScratchUnit, texture);
  glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

/// Leaves it bound.
Handle MakeFramebuffer(GLenum attachment, GLuint texture) {
  Handle framebuffer(Handle::Kind::Framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.id());
  glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, 0);
  return framebuffer;
}

Handle MakeRenderbuffer(GLenum format, Vec2i size, int samples) {
  Handle buffer(Handle::Kind::Renderbuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, buffer.id());
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  return buffer;
}

/// To the bound framebuffer.
void Attach(GLenum attachment, const Handle& buffer) {
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.id());
}

void BindWhole(const Handle& framebuffer, Vec2i size) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.id());
  glViewport(0, 0, size.x, size.y);
}

// Source and destination are the same size, as GL ES demands of a multisampled source, which must
// also keep `corner` at zero. The read binding stays on `from`.
void CopyColor(const Handle& from, Vec2i size, Vec2i corner) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from.id());
  glBlitFramebuffer(0, 0, size.x, size.y, corner.x, corner.y, corner.x + size.x, corner.y + size.y, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
}

}  // namespace

/// Kept while a target of the size holds it.
struct Target::SharedScene {
  Handle depth;
  // The last target to bind this as its scene. It is compared and not followed, so it does not
  // keep that target alive.
  const Target* drawnBy = nullptr;
};

namespace {

// Weak, so that the depth goes with the last target that holds it. The entry stays, and the next
// `MakeScene` for its key fills it again.
struct SharedScenes {
  std::map<std::tuple<int, int, int>, std::weak_ptr<Target::SharedScene>> bySizeAndSamples;
};

}  // namespace

Target::Target(Vec2i size, Smoothing smoothing, bool shareScene)
    : size_(size), smoothing_(smoothing), sharesScene_(shareScene), texture_(MakeTexture(GL_RGBA8, size)) {
  const StateScope scope;
  // Binds the new framebuffer, which the clear below then fills; the scope puts the caller's
  // target back.
  flat_ = MakeFramebuffer(GL_COLOR_ATTACHMENT0, texture_.id());
  Clear(kClear);
}

void Target::MakeScene(bool shared) {
  const int samples = smoothing_ == Smoothing::Samples ? kSamples : 0;
  // The filter reads one picture while it writes another, so the scene needs a texture apart from
  // `texture_`. Without smoothing, the scene draws straight into `texture_`.
  if (smoothing_ == Smoothing::Filter) sceneColor_ = MakeTexture(GL_RGBA8, size_);
  scene_ = MakeFramebuffer(GL_COLOR_ATTACHMENT0, smoothing_ == Smoothing::None     ? texture_.id()
                                                 : smoothing_ == Smoothing::Filter ? sceneColor_.id()
                                                                                   : 0);
  shared_ = nullptr;
  // Kept if it is already there, so a change from shared to own depth does not make the colour
  // again.
  if (samples > 0 && !sceneColor_) sceneColor_ = MakeRenderbuffer(GL_RGBA8, size_, samples);
  if (shared) {
    // Unsmoothed and filtered targets both ask for 0 samples, so they can share a depth, while
    // multisampled ones share under 4. All attachments of a framebuffer must have the same sample
    // count.
    std::weak_ptr<SharedScene>& kept = PerRun<SharedScenes>().bySizeAndSamples[{size_.x, size_.y, samples}];
    shared_ = kept.lock();
    // The depth tests false when its context is gone, even if a target still holds the struct.
    if (!shared_ || !shared_->depth) {
      shared_ = std::make_shared<SharedScene>();
      shared_->depth = MakeRenderbuffer(GL_DEPTH_COMPONENT24, size_, samples);
      kept = shared_;
    }
  } else {
    sceneDepth_ = MakeRenderbuffer(GL_DEPTH_COMPONENT24, size_, samples);
  }
  if (samples > 0) Attach(GL_COLOR_ATTACHMENT0, sceneColor_);
  Attach(GL_DEPTH_ATTACHMENT, shared_ ? shared_->depth : sceneDepth_);
}

void Target::BindScene(bool covers) {
  // Must come first: new draws would spoil a picture that still waits in the scene.
  ResolvePending();
  // If the buffers are usable and the depth is not another's, neither branch runs and nothing is
  // cleared. A caller that `covers` has to deal with the old depth itself.
  if (!scene_ || (shared_ && !shared_->depth)) {
    MakeScene(sharesScene_ && covers);
    Clear(kClear);
  } else if (shared_ && !covers && shared_->drawnBy != this) {
    MakeScene(false);
    BindWhole(scene_, size_);  // The copy covers the viewport.
    // Here the scene's colour is `texture_` itself, so the picture is already in place, and
    // copying it would read and write one texture at once.
    if (smoothing_ == Smoothing::None) {
      ClearDepth();
    } else {
      Clear(kClear);
      CopyPicture(texture_);
    }
  }
  if (shared_) shared_->drawnBy = this;
  BindWhole(scene_, size_);
}

void Target::Resolve() const {
  // Cleared before `BindFlat`, which calls `ResolvePending` and would otherwise come back here
  // without end.
  resolvePending_ = false;
  BindFlat();
  if (scene_ && smoothing_ == Smoothing::Samples) CopyColor(scene_, size_, {0, 0});
  if (scene_ && smoothing_ == Smoothing::Filter) FilterEdges(sceneColor_);
  // The copy left the scene bound for reading; this puts both bindings on the flat framebuffer.
  BindFlat();
}

void Target::ResolveLater() { resolvePending_ = scene_.id() != 0; }

void Target::ResolvePending() const {
  if (!resolvePending_) return;
  const StateScope scope;
  Resolve();
}

void Target::BindFlat() const {
  ResolvePending();
  BindWhole(flat_, size_);
}

void Target::BindTexture(int unit) const {
  ResolvePending();
  BindTo(unit, texture_);
}

void Target::DrawStretched(const Target& picture) {
  picture.ResolvePending();
  BindFlat();
  // Only the read side moves to `picture`; the draw side stays as `BindFlat` set it. The flat
  // framebuffers have one sample, so the blit may scale.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, picture.flat_.id());
  glBlitFramebuffer(0, 0, picture.size_.x, picture.size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  BindFlat();
}

void Target::Present(Vec2i corner) const {
  ResolvePending();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // Away from the corner the picture leaves a margin, which would show old content. At (0, 0)
  // nothing is cleared.
  if (corner != Vec2i(0)) Clear(kBlack);
  CopyColor(flat_, size_, corner);
}

Bitmap Target::Read() const {
  // Leaves the scratch unit active, which is the one that `ReadBoundTexture` asks for its texture.
  BindTexture(kScratchUnit);
  return ReadBoundTexture(size_);
}

DepthTarget::DepthTarget(Vec2i size) : size_(size), texture_(MakeTexture(GL_DEPTH_COMPONENT32F, size)) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  const StateScope scope;
  framebuffer_ = MakeFramebuffer(GL_DEPTH_ATTACHMENT, texture_.id());
  ClearDepth();
}

void DepthTarget::Bind() const { BindWhole(framebuffer_, size_); }

void DepthTarget::DrawInPart(Vec2i corner, int side, const std::function<void()>& draw) const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
  glViewport(corner.x, corner.y, side, side);
  // The viewport does not limit glClear, but the scissor does, so a clear in `draw` spares the
  // neighbouring maps.
  glScissor(corner.x, corner.y, side, side);
  glEnable(GL_SCISSOR_TEST);
  // A destructor, so that the scissor is switched off even if `draw` throws.
  struct LetGo {
    ~LetGo() { glDisable(GL_SCISSOR_TEST); }
  } letGo;
  draw();
}

void DepthTarget::BindTexture(int unit) const { BindTo(unit, texture_); }

Bitmap ReadBoundTexture(Vec2i size) {
  GLint texture = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
  const StateScope scope;
  // Declared after the scope, so it is deleted first, and the scope then binds the caller's
  // framebuffer again.
  const Handle framebuffer = MakeFramebuffer(GL_COLOR_ATTACHMENT0, texture);
  Bitmap pixels(size.x, size.y);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.bytes.data());
  pixels.Unpremultiply();
  return pixels;
}

}  // namespace engine::gl
