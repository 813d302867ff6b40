/*
 * Lays out a string when first asked, and derives its measures, caret places and mesh from that
 * one layout. Layout keeps the parsed text, and FitScale gives the factor by which drawing shrinks
 * it, so the mesh, the caret and the shown rectangle agree. Setters that change a field end in
 * Invalidate, which drops the cached results and marks mesh and layout dirty.
 */
#include "engine/text/text.h"

#include <cstring>

#include "engine/core/reflection/describe.h"
#include "engine/core/run_state.h"
#include "engine/text/markup.h"
#include "engine/text/shaping/text_layout.h"
#include "engine/text/shaping/text_mesh.h"
#include "engine/text/text_style.h"

namespace engine {
namespace {

/// What the texts of a run share.
struct TextEvents {
  Event<Ref<Text>> onAnyChanged;
};

}  // namespace

ENGINE_DESCRIBE(Text) {
  FIELD_AS(text_, "text");
  FIELD_AS(style_, "style");
  FIELD_AS(size_, "size");
  FIELD_AS(minSize_, "minSize");
  FIELD_AS(align_, "align");
  FIELD_AS(wrap_, "wrap");
  FIELD_AS(shrink_, "shrink");
  FIELD_AS(tags_, "tags");
  FIELD_AS(spacing_, "letterSpacing");
  SHORT_FORM(text);
  NODE_KEY("text");
  ACTION(SetText);
  ACTION(SetFontSize);
}

Text::Text() { SetBlocks(false); }

Text::~Text() = default;

void Text::SetText(std::string text) {
  // This also stops a listener that sets the same text again from raising the event without end.
  if (text == text_) return;
  text_ = std::move(text);
  Invalidate();
  // Comes after Invalidate, so a listener that measures this text gets the new layout.
  OnAnyChanged().Raise(this);
}

std::string Text::PlainText() const { return tags_ ? StripMarkup(text_) : text_; }

Event<Ref<Text>>& Text::OnAnyChanged() { return PerRun<TextEvents>().onAnyChanged; }

Ref<TextStyle> Text::style() const { return style_ ? style_ : TextStyle::Default(); }

float Text::ShownSize() const {
  float smallest = kInfinity;
  for (const StyledCharacter& character : Layout().text().characters) {
    const bool blank = character.code == U' ' || character.code == U'\n' || character.code == U'\t';
    // Inline sprites and blanks do not count; when nothing else is left, size_ stands in. Letters
    // of 40 and 20 at a fit scale of 0.5 give 10.
    if (character.sprite < 0 && !blank) smallest = std::min(smallest, character.size);
  }
  return (smallest < kInfinity ? smallest : size_) * FitScale();
}

Vec2 Text::PreferredSize(float width) const { return Layout().Measure(width); }

Rect Text::ShownRect() const {
  const Rect box = rect()->LocalRect();
  if (!shownDue_ && std::memcmp(&box, &shownIn_, sizeof box) == 0) return shown_;
  const float scale = FitScale();
  const Vec2 size = glm::min(Layout().Measure(Wraps() ? box.width / scale : kInfinity) * scale, box.Size());
  const Vec2 at = box.Min() + (box.Size() - size) * alignment();
  shownIn_ = box;
  shown_ = {at.x, at.y, size.x, size.y};
  shownDue_ = false;
  return shown_;
}

Vec2 Text::CaretPosition(int character) const {
  const Rect box = rect()->LocalRect();
  const float scale = FitScale();
  const float halfLine = size_ * scale * style()->lineHeight / 2.f;
  // The place for a text without items: half a line inside the box. In a box 100 high with a half
  // line of 20, top alignment gives 20 + 60 = 80.
  Vec2 caret = box.Min() + Vec2(0.f, halfLine) + (box.Size() - Vec2(0.f, 2.f * halfLine)) * alignment();
  for (const TextLayout::PlacedItem& placed : Layout().Place(box, alignment(), Wraps(), scale)) {
    caret = placed.pen + Vec2(0.f, (placed.item->middle - placed.character->rise) * scale);
    // Stops before adding the advance, so the caret stands in front of that item; if none matches,
    // it ends behind the last one.
    if (placed.item->character >= character) break;
    caret.x += placed.item->advance * scale;
  }
  return caret;
}

LayoutSize Text::Measure(UiAxis axis) {
  // The height of wrapped text depends on its width, so the width must be settled before the
  // vertical axis is measured.
  const float width = axis == kVertical && Wraps() ? rect()->width() : kInfinity;
  return {.min = 0.f, .preferred = PreferredSize(width)[axis]};
}

void Text::BuildMesh(UiMesh& mesh) {
  const TextLayout& layout = Layout();
  const auto items = layout.Place(rect()->LocalRect(), alignment(), Wraps(), FitScale());
  AddGlyphs(mesh, items, *style(), color());
  builtPixelsPerUnit_ = layout.text().sprites.empty() ? 0.f : pixelsPerUnit();
  AddInlineSprites(mesh, items, layout.text(), *style(), alpha(), builtPixelsPerUnit_);
}

// A mesh without inline sprites stored 0 and does not go stale when the canvas scale changes.
bool Text::IsMeshStale() { return builtPixelsPerUnit_ != 0.f && builtPixelsPerUnit_ != pixelsPerUnit(); }

void Text::AfterRead() {
  Base::AfterRead();
  // Reading fills the fields without passing through Change, so the caches are dropped here.
  layout_.reset();
  shownDue_ = true;
}

void Text::Invalidate() {
  layout_.reset();
  shownDue_ = true;
  MarkMeshDirty();
  MarkLayoutDirty();
}

// The reference lasts until the next Invalidate or AfterRead; do not hold it across a change.
const TextLayout& Text::Layout() const {
  if (!layout_) {
    // Negative sizes and NaN both fail the comparison and become 0.
    const float size = size_ > 0.f ? size_ : 0.f;
    TextSetting setting = style()->Setting();
    setting.letterSpacing += spacing_;
    layout_ = std::make_unique<TextLayout>(tags_ ? ParseMarkup(text_, size) : WithoutMarkup(text_, size), setting);
  }
  return *layout_;
}

bool Text::Wraps() const { return wrap_ && rect()->width() > 0.f; }

float Text::FitScale() const {
  // Written as a negation so that a NaN size also returns here.
  if (!shrink_ || !(size_ > minSize_)) return 1.f;
  // A side of no length sets no limit: the text then hangs on its pivot.
  const auto limit = [](float length) { return length > 0.f ? length : kInfinity; };
  const Vec2 box = rect()->size();
  // The last argument is the smallest scale allowed: size 44 with minimum 10 gives about 0.23. The
  // minimum counts as at least 1.
  return Layout().ScaleToFit({limit(box.x), limit(box.y)}, Wraps(), std::max(minSize_, 1.f) / size_);
}

}  // namespace engine
