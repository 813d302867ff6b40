/*
 * Turns placed glyphs and inline sprites into textured quads. A glyph is drawn once per layer from
 * the same distance field: a layer moves the threshold to grow the shape, widens the transition to
 * blur it, and shifts it by an offset. Quads are worked out in ems around the pen and scaled to
 * canvas units last, so one atlas entry serves all text sizes.
 */
#include "engine/text/shaping/text_mesh.h"

#include "engine/core/run_state.h"
#include "engine/render/texture/sprite.h"
#include "engine/text/shaping/glyph_atlas.h"
#include "engine/text/shaping/typeface.h"
#include "engine/text/text_style.h"
#include "engine/ui/drawing/ui_mesh.h"

namespace engine {
namespace {

constexpr float kItalicSlant = 0.2f;
constexpr float kFakeBoldness = 0.015f;  // Ems.
constexpr float kSmoothingRoom = 0.06f;  // Ems kept around the ink: a pixel of the smallest text.
// The field falls by 0.5, from the edge to its outer border, over kReach ems.
constexpr float kDistancePerEm = 0.5f / GlyphAtlas::kReach;

/// One drawing of a glyph. Lengths are in ems.
struct Layer {
  Color top;
  Color bottom;
  float grow = 0.f;
  float blur = 0.f;
  Vec2 offset;
};

Rect Inset(const Rect& rect, Vec2 by) { return Rect::FromMinMax(rect.Min() + by, rect.Max() - by); }

void AddGlyph(UiMesh& mesh, const TextLayout::PlacedItem& placed, const TextStyle& style, const Layer& layer) {
  const TextLayout::Item& item = *placed.item;
  if (!item.face || placed.size <= 0.f) return;
  const GlyphAtlas::Entry& glyph = PerRun<GlyphAtlas>().Find(*item.face, item.glyph);
  if (!glyph.texture) return;

  // Thickens the regular face only when the style has no bold one, as the glyph would otherwise be
  // bold twice.
  const float boldness = placed.character->bold && !style.bold ? kFakeBoldness : 0.f;
  // Staying at 0.9 of the reach keeps the threshold at 0.05 or more. At 0 the whole quad would
  // count as ink.
  const float grow = std::min(layer.grow + boldness, GlyphAtlas::kReach * 0.9f);
  // Every pixel costs, so leave out the part of the field that this layer does not reach.
  const Vec2 unused(std::max(0.f, GlyphAtlas::kReach - grow - layer.blur - kSmoothingRoom));
  // The texture rectangle shrinks by the same share as the bounds, so the glyph keeps its place
  // and scale.
  UiQuad quad = MakeQuad(Inset(glyph.bounds, unused), Inset(glyph.uv, unused * glyph.uv.Size() / glyph.bounds.Size()),
                         {.edge = 0.5f - grow * kDistancePerEm, .softness = layer.blur * kDistancePerEm});

  // The offset was scaled by the unshrunk size, so only the shrink factor is applied here. A
  // character size of zero has already returned above.
  const Vec2 origin = placed.pen + item.offset * (placed.size / placed.character->size);
  for (UiVertex& vertex : quad) {
    // The position must still be in ems from the baseline here: 0 takes the bottom colour and the
    // height of the capitals the top one.
    vertex.color = Lerp(layer.bottom, layer.top, vertex.position.y / item.face->capHeight());
    // Slanting before the offset and the pen are added leaves the baseline in place, and shadow
    // and outline lean exactly like the face.
    if (placed.character->italic) vertex.position.x += vertex.position.y * kItalicSlant;
    vertex.position = origin + (vertex.position + layer.offset) * placed.size;
  }
  mesh.Add({UiShade::Glyph, glyph.texture}, quad);
}

}  // namespace

void AddGlyphs(UiMesh& mesh, std::span<const TextLayout::PlacedItem> items, const TextStyle& style, Color color) {
  const auto colorOf = [color](const TextLayout::PlacedItem& placed) {
    const std::optional<Color>& tagged = placed.character->color;
    return tagged ? tagged->WithAlpha(tagged->a * color.a) : color;
  };
  const auto addBacking = [&](Color ink, float blur, Vec2 offset) {
    for (const TextLayout::PlacedItem& placed : items) {
      // The backing takes the glyph's opacity but not its hue, so it fades together with the text
      // and with a tag's alpha.
      const Color faded = ink.WithAlpha(ink.a * colorOf(placed).a);
      // The shadow grows by the outline too, as it is cast by the outlined shape.
      AddGlyph(mesh, placed, style, {faded, faded, style.outline, blur, offset});
    }
  };

  if (style.shadow != Vec2(0.f) || style.shadowBlur > 0.f)
    addBacking(style.shadowColor, style.shadowBlur, style.shadow);
  if (style.outline > 0.f) addBacking(style.outlineColor, 0.f, {});
  for (const TextLayout::PlacedItem& placed : items) {
    AddGlyph(mesh, placed, style, {colorOf(placed) * style.top, colorOf(placed) * style.bottom});
  }
}

void AddInlineSprites(UiMesh& mesh, std::span<const TextLayout::PlacedItem> items, const StyledText& text,
                      const TextStyle& style, float alpha, float pixelsPerUnit) {
  for (const TextLayout::PlacedItem& placed : items) {
    if (placed.character->sprite < 0) continue;
    const Ref<Sprite> sprite = style.FindSprite(text.sprites[placed.character->sprite]);
    if (!sprite) continue;

    const float side = placed.size * kInlineSpriteSize;
    // The longer side fills the square: a sprite of 100 by 50 in a square of 42 becomes 42 by 21,
    // centred below.
    const Vec2 size = sprite->size() * (side / std::max(sprite->size().x, sprite->size().y));
    const Vec2 center = placed.pen + Vec2(side / 2.f, placed.size * kInlineSpriteMiddle);
    const SpriteImage image = sprite->ImageFor(size * pixelsPerUnit);
    mesh.AddRect({UiShade::Picture, image.texture}, Rect::FromMinMax(center - size / 2.f, center + size / 2.f),
                 image.uv, {.color = kWhite.WithAlpha(alpha)});
  }
}

}  // namespace engine
