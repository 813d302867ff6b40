#pragma once

#include <map>
#include <string>

#include "engine/content/on_demand.h"
#include "engine/core/ordered_map.h"
#include "engine/render/texture/texture.h"

namespace engine {

class Material;
class Model;
class SceneObject;

/// Where a sprite's pixels lie.
struct SpriteImage {
  Ref<Texture> texture;
  Rect uv{0.f, 0.f, 1.f, 1.f};
};

/// A picture for the interface or the world, sharp at any size. In content/sprites it is an SVG or PNG file, or a
/// rendering: `{model: parts/drill}`, `{template: robots/boss}`. See docs/rendering.md.
class Sprite : public Asset {
 public:
  static Ref<Sprite> FromTexture(Ref<Texture> texture);
  /// Throws when the text is no SVG picture.
  static Ref<Sprite> FromSvg(std::string text);
  /// A rendering of the model, made once in a run.
  static Ref<Sprite> OfModel(Ref<Model> model);
  /// A rendering of the meshes of a template or live object, as they are when it is first drawn.
  static Ref<Sprite> OfObject(Ref<SceneObject> object);
  /// The flag of a two-letter country code, in either case; empty when the system has none.
  static Ref<Sprite> Flag(std::string_view countryCode);

  /// Its natural size, in pixels of the interface's layout.
  Vec2 size() const { return size_; }
  /// The left, bottom, right and top margins that slicing does not stretch, in the unit of `size`.
  Vec4 border() const { return border_; }
  /// The point that sits on a world sprite's object, from (0, 0) at the bottom left to (1, 1).
  Vec2 pivot() const { return pivot_; }
  /// Its size in the world.
  Vec2 WorldSize() const { return size_ / pixelsPerUnit_; }

  /// The image to draw where the whole sprite would cover `screenPixels`. Small sprites share a texture. It stays
  /// valid for the run, and is cheap to ask for, also without GL.
  SpriteImage ImageFor(Vec2 screenPixels);
  /// A texture of its own with mipmaps, for the world and for tiling.
  Ref<Texture> AsTexture(TextureWrap wrap = TextureWrap::Clamp);
  /// Renderings need GL.
  Bitmap Paint(Vec2i pixels) const;

 private:
  ENGINE_TYPE(Sprite, Asset);
  void ReadFile(std::string_view ending, std::string bytes) override;
  void AfterRead() override;
  void OnDisable() override;
  void MeasureSvg();
  Vec2i PixelsWithLongSide(int side) const;
  Texture::Painter PainterFor(Vec2i pixels);
  bool IsPng() const { return !png_.empty() || !pngPath_.empty(); }

  // One of these is the source.
  std::string svg_;
  std::string png_;
  std::string pngPath_;  ///< A system's picture, read when it is painted.
  Ref<Texture> texture_;
  Ref<Model> model_;
  OnDemand<SceneObject> object_;  ///< Built when first painted: most portraits are never shown in a run.

  Vec2 size_{0.f};
  Vec4 border_{0.f};
  Vec2 pivot_{0.5f};
  float pixelsPerUnit_ = 100.f;
  Vec2 angle_{35.f, 24.f};  ///< A rendering's view: degrees round from the front towards +X, and up.
  float zoom_ = 1.f;
  std::optional<float> outline_;                      ///< A rendering's dark rim, as a share of its long side.
  OrderedMap<std::string, Ref<Material>> materials_;  ///< By slot name, like `paint_`.
  OrderedMap<std::string, Color> paint_;

  std::map<int, SpriteImage> imagesByLongSide_;
  std::map<TextureWrap, Ref<Texture>> ownTextures_;
};

}  // namespace engine
