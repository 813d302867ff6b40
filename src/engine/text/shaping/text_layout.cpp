/*
 * Shapes a styled text once into a list of items with advances, then breaks that list into lines
 * as often as a box asks for it. The constructor picks a face per character and shapes runs of
 * equal face and size. Measuring, fitting and placing all go through the same line breaking, so a
 * text placed with the wrap and scale it was fitted with breaks at the same points. Items refer to
 * characters by index, and both lists stay fixed after construction, which the cached answers rely
 * on.
 */
#include "engine/text/shaping/text_layout.h"

#include <algorithm>

#include "engine/text/shaping/typeface.h"

namespace engine {
namespace {

constexpr char32_t kMissingGlyph = U'\u25A1';
constexpr float kSlack = 0.01f;  // A box made from a measured size must hold the text despite rounding.

/// Joiners, direction marks and variation selectors.
bool IsInvisible(char32_t code) {
  return (code >= 0x200B && code <= 0x200F) || (code >= 0x2028 && code <= 0x202E) ||
         (code >= 0x2060 && code <= 0x206F) || (code >= 0xFE00 && code <= 0xFE0F) || code == 0xFEFF;
}

const Typeface& ChooseFace(StyledCharacter& character, const TextSetting& setting) {
  const Typeface& wanted = character.bold && setting.bold ? *setting.bold : *setting.regular;
  if (wanted.Has(character.code)) return wanted;
  const Typeface& spare = setting.fallback ? *setting.fallback : wanted;
  // The code itself is replaced, so that shaping sees a character the spare face has. The question
  // mark is the last resort and is not checked.
  if (!spare.Has(character.code)) character.code = spare.Has(kMissingGlyph) ? kMissingGlyph : U'?';
  return spare;
}

}  // namespace

TextLayout::TextLayout(StyledText text, const TextSetting& setting)
    : text_(std::move(text)), lineHeight_(setting.lineHeight) {
  std::vector<StyledCharacter>& characters = text_.characters;
  std::vector<const Typeface*> faces;
  for (StyledCharacter& character : characters) {
    const bool isGlyph = character.sprite < 0 && character.code != '\n' && !IsInvisible(character.code);
    // A null face marks what is not shaped: sprites, line breaks and invisible characters. Each of
    // them gets an item of its own below.
    faces.push_back(isGlyph ? &ChooseFace(character, setting) : nullptr);
  }

  for (size_t begin = 0, end = 1; begin < characters.size(); begin = end++) {
    const StyledCharacter& first = characters[begin];
    if (faces[begin]) {
      while (end < characters.size() && faces[end] == faces[begin] && characters[end].size == first.size) ++end;
      // Only face and size end a run. A change of colour does not, so the shaper still sees
      // neighbours of different colours together.
      AddRun(*faces[begin], begin, end, setting.letterSpacing);
    } else {
      const float middle = first.sprite >= 0 ? kInlineSpriteMiddle : setting.regular->capHeight() / 2.f;
      // A line break has no advance but does have a middle, so that an empty line gets its height
      // in FillLine.
      items_.push_back({.character = static_cast<int>(begin),
                        .advance = first.sprite >= 0 ? first.size * kInlineSpriteSize : 0.f,
                        .middle = first.rise + first.size * middle});
    }
  }
}

void TextLayout::AddRun(const Typeface& face, size_t begin, size_t end, float letterSpacing) {
  std::u32string codes;
  for (size_t i = begin; i < end; ++i) codes += text_.characters[i].code;
  for (const ShapedGlyph& shaped : face.Shape(codes)) {
    // The shaper counts from the start of the run, and glyphs need not match characters one to
    // one, so the index is mapped back to the whole text.
    const int index = static_cast<int>(begin) + shaped.character;
    const StyledCharacter& character = text_.characters[index];
    const float spacing = shaped.advance > 0.f ? letterSpacing : 0.f;  // Accents take no room of their own.
    // A space keeps its advance but has no face, so nothing is drawn for it. Half of the letter
    // spacing goes before each glyph through the offset.
    items_.push_back({.face = character.code == ' ' ? nullptr : &face,
                      .glyph = shaped.glyph,
                      .character = index,
                      .advance = (shaped.advance + spacing) * character.size,
                      .offset = (shaped.offset + Vec2(spacing / 2.f, 0.f)) * character.size,
                      .middle = character.rise + face.capHeight() * character.size / 2.f});
  }
}

TextLayout::Line TextLayout::FillLine(size_t begin, float width) const {
  Line line{begin, begin};
  Line atLastGap;
  float pen = 0.f;
  for (size_t i = begin; i < items_.size(); ++i) {
    const Item& item = items_[i];
    const StyledCharacter& character = text_.characters[item.character];
    const bool blank = character.code == ' ' || character.code == '\n';
    // The check on line.width lets the first visible item in even when it is wider than the box.
    // Each line thus takes at least one item, without which BreakLines would never end.
    if (!blank && line.width > 0.f && pen + item.advance > width + kSlack) {
      // With advances of 10 and a width of 45, "ab cd" overflows at d, and the line returned ends
      // behind the space with a width of 20. Without a gap, atLastGap.end is still 0 and the word
      // is split.
      if (atLastGap.end > begin) return atLastGap;
      line.splitsWord = true;
      return line;
    }

    pen += item.advance;
    line.end = i + 1;
    // Blanks move the pen but not the width, so trailing spaces neither overflow nor shift aligned
    // text.
    if (!blank) line.width = pen;
    const float halfHeight = character.size * (character.sprite >= 0 ? kInlineSpriteSize : lineHeight_) / 2.f;
    // The line height is centred on the capitals: a size of 10 with a middle of 3.5 and a line
    // height of 1.2 gives an ascent of 9.5 and a descent of 2.5.
    line.ascent = std::max(line.ascent, item.middle + halfHeight);
    line.descent = std::max(line.descent, halfHeight - item.middle);
    if (character.code == '\n') break;
    const bool hyphen = character.code == '-' && i > begin && items_[i - 1].face;  // Not a minus sign.
    if ((blank && line.width > 0.f) || hyphen) atLastGap = line;
  }
  return line;
}

std::vector<TextLayout::Line> TextLayout::BreakLines(float width) const {
  std::vector<Line> lines;
  for (size_t next = 0; next < items_.size(); next = lines.back().end) lines.push_back(FillLine(next, width));
  return lines;
}

Vec2 TextLayout::SizeOf(std::span<const Line> lines) {
  Vec2 size(0.f);
  for (const Line& line : lines) size = Vec2(std::max(size.x, line.width), size.y + line.ascent + line.descent);
  return size;
}

Vec2 TextLayout::Measure(float width) const {
  if (!measured_ || measured_->width != width) measured_ = Measured{width, SizeOf(BreakLines(width))};
  return measured_->size;
}

float TextLayout::ScaleToFit(Vec2 box, bool wrap, float least) const {
  // Besides saving work, this guards FindScaleToFit, which reads the first character.
  if (items_.empty()) return 1.f;
  if (fitted_ && fitted_->box == box && fitted_->wrap == wrap && fitted_->least == least) return fitted_->scale;
  fitted_ = Fitted{box, wrap, least, FindScaleToFit(box, wrap, least)};
  return fitted_->scale;
}

float TextLayout::FindScaleToFit(Vec2 box, bool wrap, float least) const {
  // The leading above the first line and below the last holds no ink, so it may stick out.
  const Vec2 leading(0.f, std::max(0.f, lineHeight_ - 1.f) * text_.characters.front().size);
  const auto fits = [&](float scale) {
    // Shrinking the text equals widening the box: 200 units at a scale of 0.5 break like 400 at
    // full size.
    const std::vector<Line> lines = BreakLines(wrap ? box.x / scale : kInfinity);
    const Vec2 size = (SizeOf(lines) - leading) * scale;
    return size.x <= box.x + kSlack && size.y <= box.y + kSlack && std::ranges::none_of(lines, &Line::splitsWord);
  };
  if (least >= 1.f || fits(1.f)) return 1.f;

  float tooLarge = 1.f;
  // Each step halves the interval: from 0.5 to 1 it ends about 0.002 wide. The lower end moves
  // only to scales that fit, but the given least is never tested and comes back even if the text
  // is still too large.
  for (int step = 0; step < 8; ++step) {
    const float middle = (least + tooLarge) / 2.f;
    (fits(middle) ? least : tooLarge) = middle;
  }
  return least;
}

std::vector<TextLayout::PlacedItem> TextLayout::Place(const Rect& box, Vec2 alignment, bool wrap, float scale) const {
  const std::vector<Line> lines = BreakLines(wrap ? box.width / scale : kInfinity);
  const float height = SizeOf(lines).y * scale;
  // The y axis points up, so this is the top edge of the block, from which the lines go down.
  float y = box.y + (box.height - height) * alignment.y + height;

  std::vector<PlacedItem> placed;
  placed.reserve(items_.size());
  for (const Line& line : lines) {
    y -= line.ascent * scale;
    float x = box.x + (box.width - line.width * scale) * alignment.x;
    for (size_t i = line.begin; i < line.end; ++i) {
      const Item& item = items_[i];
      const StyledCharacter& character = text_.characters[item.character];
      placed.push_back({&item, &character, Vec2(x, y + character.rise * scale), character.size * scale});
      x += item.advance * scale;
    }
    y -= line.descent * scale;
  }
  return placed;
}

}  // namespace engine
