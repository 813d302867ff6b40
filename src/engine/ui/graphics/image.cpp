/*
 * Builds the quads of a sprite, a shape or a plain rectangle, whole or partly filled. IsMeshStale
 * runs before BuildMesh and leaves the sprite's current texture and coordinates in builtPaint_ and
 * builtUv_, from which the sprite's quads are made. A partial fill builds the whole image in a
 * scratch mesh and clips that by half planes. FilledArea and the straight fill share LinearSpanIn,
 * so both measure the same reach.
 */
#include "engine/ui/graphics/image.h"

#include "engine/core/reflection/describe.h"
#include "engine/render/texture/sprite.h"
#include "engine/ui/graphics/ui_material.h"

namespace engine {

ENGINE_DESCRIBE(Image) {
  NODE_KEY("image");
  SHORT_FORM(sprite);
  FIELD_AS(sprite_, "sprite");
  FIELD_AS(shape_, "shape");
  FIELD_AS(mode_, "mode");
  FIELD_AS(spriteScale_, "spriteScale");
  FIELD_AS(fill_, "fill");
  FIELD_AS(fillAmount_, "fillAmount");
  FIELD_AS(fillStart_, "fillStart");
  FIELD_AS(fillArc_, "fillArc");
  ACTION(SetSprite);
  ACTION(SetFillAmount);
}

namespace {

constexpr Rect kWholeTexture{0.f, 0.f, 1.f, 1.f};

Rect Centered(Vec2 center, Vec2 size) { return Rect::FromMinMax(center - size / 2.f, center + size / 2.f); }

/// The part of `whole` between two shares of its size.
Rect PartOf(const Rect& whole, Vec2 from, Vec2 to) {
  return Rect::FromMinMax(whole.Min() + whole.Size() * from, whole.Min() + whole.Size() * to);
}

void AddSlices(UiMesh& mesh, const UiPaint& paint, const Rect& area, const Rect& uv, const Sprite& sprite, float scale,
               Color color) {
  const Vec2 low(sprite.border().x, sprite.border().y), high(sprite.border().z, sprite.border().w);
  // Borders that would overlap shrink together, so that corners stay round.
  const Vec2 room = area.Size() / glm::max(low + high, Vec2(0.001f));
  // Borders of 20 and 20 in an area 30 wide leave room for 0.75, so at scale 1 each is drawn 15
  // wide, and the borders of the other axis shrink alike.
  scale = std::min({scale, room.x, room.y});
  const Vec2 at[] = {area.Min(), area.Min() + low * scale, area.Max() - high * scale, area.Max()};
  // Measured against the sprite's own size and without `scale`, since scaling moves the cuts on
  // the screen but not in the texture.
  const Vec2 share[] = {Vec2(0.f), low / sprite.size(), 1.f - high / sprite.size(), Vec2(1.f)};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      mesh.AddRect(paint, Rect::FromMinMax({at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}),
                   PartOf(uv, {share[x].x, share[y].y}, {share[x + 1].x, share[y + 1].y}), {.color = color});
    }
  }
}

/// The direction at an angle clockwise from the top.
Vec2 ClockHand(float degrees) { return {std::sin(degrees * kDegToRad), std::cos(degrees * kDegToRad)}; }

}  // namespace

void Image::SetSprite(Ref<Sprite> sprite) {
  if (std::exchange(sprite_, sprite) != sprite) MarkMeshDirty();
}

void Image::SetShape(std::optional<Shape> shape) {
  shape_ = shape;
  MarkMeshDirty();
}

void Image::SetMode(ImageMode mode) {
  mode_ = mode;
  MarkMeshDirty();
}

void Image::SetFill(ImageFill fill) {
  fill_ = fill;
  MarkMeshDirty();
}

void Image::SetFillAmount(float amount) {
  // NaN fails the comparison and so becomes 0.
  amount = amount > 0.f ? std::min(amount, 1.f) : 0.f;
  if (std::exchange(fillAmount_, amount) != amount) MarkMeshDirty();
}

void Image::UseSpriteSize() {
  if (sprite_) rect()->SetSize(sprite_->size());
}

void Image::AfterRead() {
  Base::AfterRead();
  // Reading content writes the field directly, so the value goes through the setter to be brought
  // into range.
  SetFillAmount(fillAmount_);
}

void Image::BuildMesh(UiMesh& mesh) {
  const Rect area = rect()->LocalRect();
  // Leaving here also keeps an empty area out of the divisions in AddSprite, where a fitted sprite
  // would have size 0.
  if (area.width <= 0.f || area.height <= 0.f || (fill_ != ImageFill::None && fillAmount_ <= 0.f)) return;
  if (fill_ == ImageFill::Clockwise || fill_ == ImageFill::Anticlockwise) {
    AddRadialFill(mesh, area);
  } else if (fill_ != ImageFill::None && fillAmount_ < 1.f) {
    AddLinearFill(mesh, area);
  } else {
    AddWhole(mesh, area);
  }
}

bool Image::IsMeshStale() {
  // The sprite has an image for each size on the screen.
  Rect uv;
  // Depends on the rectangle, the mode and the drawing scale, so comparing the result catches a
  // new choice of image even though no setter ran.
  const UiPaint paint = sprite_ ? SpritePaint(uv) : UiPaint();
  const bool stale = paint != builtPaint_ || uv != builtUv_;
  builtPaint_ = paint;
  builtUv_ = uv;
  return stale;
}

// Needs a sprite when the mode is Auto, so callers check for one first.
ImageMode Image::ResolvedMode() const {
  // The shader samples a pattern by its effect coordinates and ignores uv, so the quad simply
  // covers the area.
  if (IsPattern()) return ImageMode::Stretch;
  if (mode_ != ImageMode::Auto) return mode_;
  return sprite_->border() != Vec4(0.f) ? ImageMode::Sliced : ImageMode::Fit;
}

bool Image::IsPattern() const { return material() && material()->effect == UiEffect::Pattern; }

Vec2 Image::SpriteSizeIn(const Rect& area) const {
  // At least 1 each way, so that the ratio never divides by zero.
  const Vec2 natural = glm::max(sprite_->size(), Vec2(1.f));
  const Vec2 ratio = area.Size() / natural;
  // A 100 by 50 sprite in a 200 by 200 area has ratios 2 and 4: Fit gives 200 by 100, Cover 400 by
  // 200.
  switch (ResolvedMode()) {
    case ImageMode::Fit:
      return natural * std::min(ratio.x, ratio.y);
    case ImageMode::Cover:
      return natural * std::max(ratio.x, ratio.y);
    case ImageMode::Sliced:
    case ImageMode::Tiled:
      return natural * std::max(spriteScale_, 0.01f);
    default:
      return area.Size();
  }
}

UiPaint Image::SpritePaint(Rect& uv) const {
  // Both repeat the picture by coordinates beyond 1, which needs a texture of its own that wraps.
  if (IsPattern() || mode_ == ImageMode::Tiled) {
    uv = kWholeTexture;
    return {UiShade::Picture, sprite_->AsTexture(TextureWrap::Repeat)};
  }
  // Canvas units times pixels per unit: the image is chosen for the size in pixels it will have on
  // the screen.
  const SpriteImage image = sprite_->ImageFor(SpriteSizeIn(rect()->LocalRect()) * pixelsPerUnit());
  uv = image.uv;
  return {UiShade::Picture, image.texture};
}

void Image::AddWhole(UiMesh& mesh, const Rect& area) {
  if (sprite_) {
    AddSprite(mesh, area);
  } else if (shape_) {
    shape_->AddTo(mesh, area, color());
  } else {
    mesh.AddRect({}, area, kWholeTexture, {.color = color()});
  }
}

void Image::AddSprite(UiMesh& mesh, const Rect& area) {
  const Vec2 size = SpriteSizeIn(area);
  // How much of the sprite fits in the area: above 1 it counts tiles, below 1 it is the share left
  // after cropping.
  const Vec2 shown = area.Size() / size;
  switch (ResolvedMode()) {
    case ImageMode::Sliced:
      return AddSlices(mesh, builtPaint_, area, builtUv_, *sprite_, spriteScale_, color());
    case ImageMode::Tiled:
      // A 64 unit tile in a 160 unit area runs to 2.5, starting with a whole tile at the bottom
      // left.
      return mesh.AddRect(builtPaint_, area, {0.f, 0.f, shown.x, shown.y}, {.color = color()});
    case ImageMode::Cover:
      // For a sprite drawn 400 by 200 in a 200 by 200 area, `shown` is (0.5, 1), which keeps the
      // middle from 0.25 to 0.75 across and the full height.
      return mesh.AddRect(builtPaint_, area, PartOf(builtUv_, 0.5f - shown / 2.f, 0.5f + shown / 2.f),
                          {.color = color()});
    default:
      return mesh.AddRect(builtPaint_, Centered(area.Center(), size), builtUv_, {.color = color()});
  }
}

Image::LinearSpan Image::LinearSpanIn(const Rect& area) const {
  LinearSpan span;
  span.axis = fill_ == ImageFill::Right || fill_ == ImageFill::Left ? kHorizontal : kVertical;
  span.growth[span.axis] = fill_ == ImageFill::Right || fill_ == ImageFill::Up ? 1.f : -1.f;
  // A fitted sprite can leave empty margins. The fill runs over the picture alone, so that an
  // amount of 0.5 shows half of it: a sprite fitted 100 wide in an area of 300 reaches 50 units
  // from its own edge.
  const bool fitted = sprite_ && ResolvedMode() == ImageMode::Fit;
  const float full = (fitted ? SpriteSizeIn(area) : area.Size())[span.axis];
  span.start = area.Center() - span.growth * full / 2.f;
  span.length = full * fillAmount_;
  return span;
}

Rect Image::FilledArea() const {
  const Rect area = rect()->LocalRect();
  if (fill_ == ImageFill::None || fill_ == ImageFill::Clockwise || fill_ == ImageFill::Anticlockwise) return area;
  const auto [axis, growth, start, length] = LinearSpanIn(area);
  const Vec2 end = start + growth * length;
  Vec2 low = area.Min(), high = area.Max();
  // Left and Down grow towards smaller coordinates, so the start may be the higher end. The other
  // axis keeps the full extent.
  low[axis] = std::min(start[axis], end[axis]);
  high[axis] = std::max(start[axis], end[axis]);
  return Rect::FromMinMax(low, high);
}

void Image::AddLinearFill(UiMesh& mesh, const Rect& area) {
  const auto [axis, growth, start, length] = LinearSpanIn(area);
  // A shape keeps its round end, until it is too short to have two.
  Rect drawn = area;
  if (!sprite_ && shape_) {
    Vec2 size = area.Size();
    const float ends = std::min({2.f * shape_->radius, size.x, size.y});
    // With radius 20 and a length of 25, the shape is built 40 long, its shortest with both ends
    // round, and then cut at 25. From a length of 40 on it is built at that length and needs no
    // cut.
    size[axis] = std::max(length, ends);
    drawn = Centered(start + growth * size[axis] / 2.f, size);
    if (length >= ends) return AddWhole(mesh, drawn);
  }
  UiMesh whole;
  AddWhole(whole, drawn);
  // The normal points back against the growth, so the side already filled is the one kept.
  const HalfPlane filled = HalfPlane::Through(start + growth * length, -growth);
  mesh.AddClipped(whole, {&filled, 1});
}

void Image::AddRadialFill(UiMesh& mesh, const Rect& area) {
  const float sweep = Clamp(fillArc_, 0.f, 360.f) * fillAmount_;
  if (sweep >= 360.f) return AddWhole(mesh, area);
  UiMesh whole;
  AddWhole(whole, area);
  // Two half planes make a wedge of less than half a turn.
  const float first = fill_ == ImageFill::Clockwise ? fillStart_ : fillStart_ - sweep;
  const float middle = first + sweep / 2.f;
  // The sweep is below 360 here, so each half stays below 180, where the overlap of two half
  // planes is exactly the wedge.
  for (const auto& [from, to] : {std::pair(first, middle), std::pair(middle, first + sweep)}) {
    // Each normal points into the wedge. From 0 to 90 degrees they are (1, 0) and (0, 1), which
    // keep the quarter at the top right.
    const HalfPlane wedge[] = {HalfPlane::Through(area.Center(), ClockHand(from + 90.f)),
                               HalfPlane::Through(area.Center(), -ClockHand(to + 90.f))};
    mesh.AddClipped(whole, wedge);
  }
}

}  // namespace engine
