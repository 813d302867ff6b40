#pragma once

#include <functional>
#include <memory>

#include "engine/render/gl/handle.h"
#include "engine/render/texture/bitmap.h"

namespace engine::gl {

/// How a target's scene buffer smooths the edges of what is drawn.
enum class Smoothing {
  None,
  Samples,  ///< Four samples a pixel: the finest, at twice the cost of a frame on a software driver.
  Filter,   ///< `FilterEdges` as the scene is resolved.
};

/// A texture to draw into, behind a scene buffer with depth that is made on first use.
class Target {
 public:
  /// Needs GL. The texture starts clear. Targets that `shareScene` draw into the same depth buffer as the others of
  /// their size that do, for only the picture being drawn needs it: a screen of small pictures then holds one. Each
  /// keeps its own multisampled colour, so that its picture can wait there to be resolved while others are drawn.
  Target(Vec2i size, Smoothing smoothing, bool shareScene = false);

  Vec2i size() const { return size_; }

  /// Draws go to the scene buffer, until `Resolve` brings them into the texture. A shared buffer holds what another
  /// target drew into it last, and its depth lasts only until then: unless the caller `covers` every pixel anew, the
  /// target then takes buffers of its own, which start from its picture as last resolved.
  void BindScene(bool covers = false);
  void Resolve() const;
  /// Resolves when the texture is next read: bound, read back or drawn over. A software driver draws a scene while
  /// the program goes on, but stops the program until it is done when the scene is resolved, so the program can
  /// draw other pictures in the meantime. Keeps the bound target.
  void ResolveLater();
  /// Resolves now if `ResolveLater` is waiting. Keeps the bound target and state.
  void ResolvePending() const;
  /// Draws go straight to the texture, without depth.
  void BindFlat() const;

  void BindTexture(int unit) const;
  /// Draws `picture`'s texture over the whole of this one, filtered where the sizes differ, and leaves this one
  /// bound flat.
  void DrawStretched(const Target& picture);
  /// Copies the texture to the window, with its bottom left at `corner`, on black.
  void Present(Vec2i corner) const;
  Bitmap Read() const;

  /// The buffers that targets of one size take turns in.
  struct SharedScene;

 private:
  /// Shared, or else its own.
  void MakeScene(bool shared);

  Vec2i size_;
  Smoothing smoothing_;
  bool sharesScene_;
  Handle texture_, flat_, scene_, sceneColor_, sceneDepth_;  ///< `sceneColor_` is a texture when filtered.
  std::shared_ptr<SharedScene> shared_;                      ///< In place of the depth, while set.
  mutable bool resolvePending_ = false;
};

/// A depth texture, for `sampler2DShadow`. It may hold several maps side by side.
class DepthTarget {
 public:
  explicit DepthTarget(Vec2i size);

  Vec2i size() const { return size_; }
  void Bind() const;
  /// Binds it with draws and clears held to the square of `side` at `corner`, runs `draw`, and lets go of the hold.
  void DrawInPart(Vec2i corner, int side, const std::function<void()>& draw) const;
  void BindTexture(int unit) const;

 private:
  Vec2i size_;
  Handle texture_, framebuffer_;
};

/// The texture unit on which textures are made, so that those of a draw under way stay bound.
inline constexpr int kScratchUnit = 7;

/// The pixels of the texture bound to the active unit, which has four premultiplied channels.
Bitmap ReadBoundTexture(Vec2i size);

}  // namespace engine::gl
