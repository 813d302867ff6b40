#pragma once

#include <span>

#include "engine/text/shaping/text_layout.h"

namespace engine {

class TextStyle;
class UiMesh;

/// Adds the shadows of all glyphs, then their outlines, then their faces, so that no outline covers a neighbour.
void AddGlyphs(UiMesh& mesh, std::span<const TextLayout::PlacedItem> items, const TextStyle& style, Color color);

/// Sprites keep their own colours. One that is unknown leaves a gap.
void AddInlineSprites(UiMesh& mesh, std::span<const TextLayout::PlacedItem> items, const StyledText& text,
                      const TextStyle& style, float alpha, float pixelsPerUnit);

}  // namespace engine
