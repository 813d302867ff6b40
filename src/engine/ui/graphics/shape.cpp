#include "engine/ui/graphics/shape.h"

#include "engine/core/reflection/describe.h"
#include "engine/ui/anchor.h"

namespace engine {

ENGINE_DESCRIBE(Shape) {
  SHORT_FORM(radius);
  FIELD(radius);
  FIELD(gradient);
  FIELD(bottomColor);
  FIELD(gloss);
  FIELD(lip);
  FIELD(lipColor);
  FIELD(outline);
  FIELD(outlineColor);
  FIELD(hollow);
  FIELD(shadow);
  FIELD(shadowOffset);
  FIELD(shadowColor);
}

namespace {

/// Room around an edge for its smoothing: about a pixel on the smallest screens.
constexpr float kFringe = 2.f;

Rect Grown(const Rect& rect, float by) { return Insets{-by, -by, -by, -by}.Shrink(rect); }

/// Darkens and deepens. Plain multiplying would turn yellow to olive.
Color Shaded(Color color, float amount) {
  const auto shade = [amount](float channel) {
    return std::pow(Clamp01(channel), 1.f + 1.5f * amount) * (1.f - 0.65f * amount);
  };
  return {shade(color.r), shade(color.g), shade(color.b), color.a};
}

/// Lightens by how bright the colour already is, so that dark panels stay dark.
Color Lit(Color color, float amount) {
  const float brightness = std::max({color.r, color.g, color.b});
  return Lerp(color, kWhite.WithAlpha(color.a), 1.6f * amount * brightness);
}

/// One rounded rectangle of a shape. Pixels cost, so only the parts that can show are covered with quads.
struct Layer {
  Rect rect;
  float radius = 0.f;
  Color top, bottom;
  float blur = 0.f;
  float ring = 0.f;

  Rect Reach() const { return Grown(rect, blur / 2.f + kFringe); }

  void AddPart(UiMesh& mesh, const Rect& part) const {
    if (part.width <= 0.f || part.height <= 0.f || rect.width <= 0.f || rect.height <= 0.f) return;
    const Vec2 half = rect.Size() / 2.f;
    const float corner = Clamp(radius, 0.f, std::min(half.x, half.y));
    const Rect fromCenter = Rect::FromMinMax(part.Min() - rect.Center(), part.Max() - rect.Center());
    UiQuad quad = MakeQuad(part, fromCenter, {.edge = corner, .softness = blur, .ring = ring, .core = half - corner});
    for (UiVertex& vertex : quad) vertex.color = Lerp(bottom, top, (vertex.position.y - rect.y) / rect.height);
    mesh.Add({UiShade::Shape}, quad);
  }

  void Add(UiMesh& mesh) const { AddPart(mesh, Reach()); }

  void AddAround(UiMesh& mesh, const Rect& gap) const {
    const Rect all = Reach();
    const Rect hole = gap.Intersection(all);
    if (hole.width <= 0.f || hole.height <= 0.f) return Add(mesh);
    AddPart(mesh, Rect::FromMinMax(all.Min(), {all.Max().x, hole.y}));
    AddPart(mesh, Rect::FromMinMax({all.x, hole.Max().y}, all.Max()));
    AddPart(mesh, Rect::FromMinMax({all.x, hole.y}, {hole.x, hole.Max().y}));
    AddPart(mesh, Rect::FromMinMax({hole.Max().x, hole.y}, {all.Max().x, hole.Max().y}));
  }
};

/// The part of a rounded rectangle that is at least `depth` from its edge; empty when too small to be worth skipping.
Rect Interior(const Rect& rect, float radius, float depth) {
  constexpr float kCornerCut = 0.3f;  // 1 - cos 45°
  constexpr float kLeastArea = 80.f * 80.f;
  const Rect interior = Grown(rect, -(radius * kCornerCut + depth + kFringe));
  return interior.width > 0.f && interior.width * interior.height > kLeastArea ? interior : Rect();
}

}  // namespace

void Shape::AddTo(UiMesh& mesh, const Rect& rect, Color color) const {
  const float corner = Clamp(radius, 0.f, std::min(rect.width, rect.height) / 2.f);
  const auto faded = [&](Color own) { return own.WithAlpha(own.a * color.a); };

  if (shadow > 0.f) {
    const Rect cast = Rect::FromMinMax(rect.Min() + shadowOffset, rect.Max() + shadowOffset);
    const Layer layer{cast, corner + shadow / 2.f, faded(shadowColor), faded(shadowColor), 2.f * shadow};
    layer.AddAround(mesh, color.a >= 1.f && !hollow ? Interior(rect, corner, 0.f) : Rect());
  }

  if (!hollow) {
    // The body ends under the outline, or its smoothed edge would show around that.
    const float inset = std::min(outline / 2.f, kFringe);
    const Rect body = Grown(rect, -inset);
    const float bodyCorner = corner - inset;
    const float lipHeight = lip > 0.f ? lip + outline - inset : 0.f;
    if (lip > 0.f) {
      const Color shade = lipColor ? faded(*lipColor) : Shaded(bottomColor ? faded(*bottomColor) : color, 0.42f);
      // A ring, so that little of it shows through the face while the shape fades.
      const Layer layer{body, bodyCorner, shade, shade, 0.f, lipHeight + kFringe};
      Rect strip = layer.Reach();
      strip.height = std::min(strip.height, lipHeight + bodyCorner + 2.f * kFringe);
      layer.AddPart(mesh, strip);
    }

    const Rect face = Insets{.bottom = lipHeight}.Shrink(body);
    Layer{face, bodyCorner, bottomColor ? color : Lit(color, gradient),
          bottomColor ? faded(*bottomColor) : Shaded(color, gradient / 2.f)}
        .Add(mesh);

    if (gloss > 0.f) {
      const float gap = outline - inset + std::min(face.height * 0.06f, 8.f);
      const Rect sheen = Insets{gap, gap, gap, face.height / 2.f}.Shrink(face);
      Layer{sheen, bodyCorner - gap, faded(kWhite.WithAlpha(gloss)), faded(kWhite.WithAlpha(gloss * 0.2f))}.Add(mesh);
    }
  }

  if (outline > 0.f) {
    const Color shade = outlineColor ? faded(*outlineColor) : hollow ? color : Shaded(color, 1.1f);
    Layer{rect, corner, shade, shade, 0.f, outline}.AddAround(mesh, Interior(rect, corner, outline));
  }
}

}  // namespace engine
