#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/content/asset.h"
#include "engine/core/reflection/enum.h"
#include "engine/render/gl/handle.h"
#include "engine/render/texture/bitmap.h"

namespace engine {

ENGINE_ENUM(TextureWrap, Repeat, Clamp);
ENGINE_ENUM(TextureFilter, Point, Bilinear, Trilinear);

/// How a texture is read.
struct Sampling {
  TextureWrap wrap = TextureWrap::Clamp;
  TextureFilter filter = TextureFilter::Bilinear;
  bool mipmaps = false;
};

/// A picture for shaders: an SVG or PNG file in content/textures (which repeats), or one made at run time. (0, 0) is
/// its bottom left. Shaders read sRGB with *premultiplied* alpha, or a single channel in `.r`.
///
/// Nothing is painted or uploaded before it is first bound, so textures cost little, and work, without GL.
class Texture : public Asset {
 public:
  using Painter = std::function<Bitmap()>;

  /// Like every asset made at run time, these last until `DestroyAsset` or the end of the run.
  static Ref<Texture> Create(Bitmap pixels, Sampling sampling = {});
  /// All zero. `channels` is 4 or 1.
  static Ref<Texture> CreateBlank(Vec2i size, int channels = 4, Sampling sampling = {});
  static Ref<Texture> CreateLazily(Vec2i size, Painter paint, Sampling sampling = {});
  static Ref<Texture> White();

  int width() const { return size_.x; }
  int height() const { return size_.y; }
  Vec2i size() const { return size_; }

  /// Replaces the pixels from `corner` up and to the right; they must fit, and have the texture's channels.
  void Write(Vec2i corner, Bitmap pixels);
  void WriteLazily(Vec2i corner, Painter paint);

  /// A convex polygon, in texture coordinates and counter-clockwise, outside which every read of the texture gives
  /// clear at `texelsPerPixel` (its mipmaps spread what it holds); empty where that is not known, as before its first
  /// upload and until new pixels are, or when it reaches the edges. A blended quad need only cover this much of the
  /// texture.
  std::span<const Vec2> Outline(float texelsPerPixel) const;

  // Only while drawing.
  virtual void Bind(int unit = 0);
  /// Reads a texture of four channels back.
  Bitmap ReadPixels();

 protected:
  /// For the texture bound to `target`, once its pixels are in; with `makeMipmaps` false, its mipmaps are in too.
  void ApplySampling(unsigned target, bool makeMipmaps = true) const;

  Vec2i size_{1, 1};
  Sampling sampling_;

 private:
  ENGINE_TYPE(Texture, Asset);
  void ReadFile(std::string_view ending, std::string bytes) override;

  struct Patch {
    Vec2i corner;
    Painter paint;
  };

  void Upload(int unit);

  int channels_ = 4;
  std::vector<Patch> patches_;               ///< Not yet uploaded.
  std::vector<std::vector<Vec2>> outlines_;  ///< By mipmap level, from 0.
  gl::Handle storage_;
  Vec2i storedSize_{0};  ///< What `storage_` was made for.
  int storedLevels_ = 0;
};

/// Textures that any shader may read under a name, such as a depth pre-pass.
struct GlobalTextures {
  static void Set(std::string_view name, Ref<Texture> texture);
  static Ref<Texture> Find(std::string_view name);
};

}  // namespace engine
