#pragma once

#include "engine/core/reflection/enum.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/shape.h"

namespace engine {

class Sprite;

/// How a sprite meets its rectangle. `Fit` keeps its proportions and shows all of it, `Cover` keeps them and crops;
/// `Auto` slices a sprite that has borders and fits any other.
ENGINE_ENUM(ImageMode, Auto, Fit, Cover, Stretch, Sliced, Tiled);

/// The way an image grows as its fill amount rises.
ENGINE_ENUM(ImageFill, None, Right, Left, Up, Down, Clockwise, Anticlockwise);

/// A sprite; without one, a shape; without either, a plain rectangle. Any of them can be partly filled.
/// Content: `image: icons/coin`, `image: {color: slate, shape: {radius: 28, lip: 10}}`.
class Image : public Graphic {
 public:
  Ref<Sprite> sprite() const { return sprite_; }
  void SetSprite(Ref<Sprite> sprite);
  const std::optional<Shape>& shape() const { return shape_; }
  void SetShape(std::optional<Shape> shape);
  ImageMode mode() const { return mode_; }
  void SetMode(ImageMode mode);

  ImageFill fill() const { return fill_; }
  void SetFill(ImageFill fill);
  float fillAmount() const { return fillAmount_; }
  /// Held within [0, 1]; NaN counts as 0. It shows only with a `fill`.
  void SetFillAmount(float amount);

  /// Gives the rectangle the sprite's natural size.
  void UseSpriteSize();

  /// Where a straight fill has reached, in the image's own space; the whole rectangle for a round fill or none. A
  /// `UiMask` on the same object cuts its children to this.
  Rect FilledArea() const;

 protected:
  /// A sprite that is neither sliced, tiled nor partly filled, and a plain rectangle, are one quad.
  void BuildMesh(UiMesh& mesh) override;
  bool IsMeshStale() override;
  void AfterRead() override;

 private:
  ENGINE_TYPE(Image, Graphic);

  ImageMode ResolvedMode() const;
  bool IsPattern() const;
  /// The size in canvas units that the whole sprite is drawn at.
  Vec2 SpriteSizeIn(const Rect& area) const;
  UiPaint SpritePaint(Rect& uv) const;
  void AddWhole(UiMesh& mesh, const Rect& area);
  void AddSprite(UiMesh& mesh, const Rect& area);
  /// The straight fill's axis, the way it grows, where it starts and how far it reaches.
  struct LinearSpan {
    int axis;
    Vec2 growth, start;
    float length;
  };
  LinearSpan LinearSpanIn(const Rect& area) const;
  void AddLinearFill(UiMesh& mesh, const Rect& area);
  void AddRadialFill(UiMesh& mesh, const Rect& area);

  Ref<Sprite> sprite_;
  std::optional<Shape> shape_;
  ImageMode mode_ = ImageMode::Auto;
  float spriteScale_ = 1.f;  ///< Of a sliced sprite's borders and of tiles.
  ImageFill fill_ = ImageFill::None;
  float fillAmount_ = 1.f;
  float fillStart_ = 0.f;  ///< Where a round fill starts: degrees clockwise from the top.
  float fillArc_ = 360.f;

  // What the mesh was built from.
  UiPaint builtPaint_;
  Rect builtUv_;
};

}  // namespace engine
