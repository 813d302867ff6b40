#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math/math.h"
#include "engine/text/markup.h"

namespace engine {

class Typeface;

/// The faces and spacing that a text is set in.
struct TextSetting {
  const Typeface* regular = nullptr;
  const Typeface* bold = nullptr;      ///< Optional.
  const Typeface* fallback = nullptr;  ///< Optional: for characters that the others lack.
  float letterSpacing = 0.f;           ///< In ems.
  float lineHeight = 1.2f;             ///< In ems.
};

/// A shaped text, which can be broken into lines for any box. It touches no texture, so it needs no graphics.
class TextLayout {
 public:
  /// A glyph, a sprite or a blank.
  struct Item {
    const Typeface* face = nullptr;  ///< Null unless it is a glyph.
    uint32_t glyph = 0;
    int character = 0;
    float advance = 0.f;
    Vec2 offset;
    float middle = 0.f;  ///< Of its capitals, above the line's baseline.
  };

  struct PlacedItem {
    const Item* item;
    const StyledCharacter* character;
    Vec2 pen;    ///< On the character's own baseline.
    float size;  ///< The em, after shrinking.
  };

  TextLayout() = default;
  TextLayout(StyledText text, const TextSetting& setting);

  const StyledText& text() const { return text_; }

  /// The block's size with lines no longer than `width`. The last answer is kept, as a text asks again each frame.
  Vec2 Measure(float width = kInfinity) const;
  /// The largest scale, from `least` to 1, at which the text fits `box`. Shrinking goes before splitting a word. The
  /// last answer is kept too.
  float ScaleToFit(Vec2 box, bool wrap, float least) const;
  /// `alignment` runs from (0, 0), left and bottom, to (1, 1). The result points into this layout.
  std::vector<PlacedItem> Place(const Rect& box, Vec2 alignment, bool wrap, float scale) const;

 private:
  struct Measured {
    float width;
    Vec2 size;
  };
  struct Fitted {
    Vec2 box;
    bool wrap;
    float least;
    float scale;
  };

  struct Line {
    size_t begin = 0;
    size_t end = 0;
    float width = 0.f;
    float ascent = 0.f;
    float descent = 0.f;
    bool splitsWord = false;
  };

  void AddRun(const Typeface& face, size_t begin, size_t end, float letterSpacing);
  float FindScaleToFit(Vec2 box, bool wrap, float least) const;
  std::vector<Line> BreakLines(float width) const;
  Line FillLine(size_t begin, float width) const;
  static Vec2 SizeOf(std::span<const Line> lines);

  StyledText text_;
  std::vector<Item> items_;
  float lineHeight_ = 1.2f;
  // Both depend on nothing but their arguments and what is above, which never changes once made.
  mutable std::optional<Measured> measured_;
  mutable std::optional<Fitted> fitted_;
};

/// An inline sprite is a square of this many ems, centred this many ems above the baseline.
inline constexpr float kInlineSpriteSize = 1.05f;
inline constexpr float kInlineSpriteMiddle = 0.35f;

}  // namespace engine
