/*
 * Describes fonts and text styles as content, and resolves a style into what laying out and
 * drawing a text ask of it: typefaces, spacing and inline sprites.
 */
#include "engine/text/text_style.h"

#include <charconv>

#include "engine/content/content.h"
#include "engine/core/reflection/describe.h"
#include "engine/render/texture/sprite.h"
#include "engine/text/shaping/text_layout.h"
#include "engine/text/shaping/typeface.h"

namespace engine {

ENGINE_DESCRIBE(Font) {
  FOLDER("fonts");
  FIELD_AS(file_, "file");
}

// face() dereferences this pointer, so it must not be called before the font has been read.
void Font::AfterRead() { face_ = std::make_shared<Typeface>(file_); }

ENGINE_DESCRIBE(TextStyle) {
  FOLDER("text_styles");
  REQUIRED(font);
  FIELD(bold);
  FIELD(fallback);
  FIELD(letterSpacing);
  FIELD(lineHeight);
  FIELD(top);
  FIELD(bottom);
  FIELD(outline);
  FIELD(outlineColor);
  FIELD(shadow);
  FIELD(shadowBlur);
  FIELD(shadowColor);
  FIELD(sprites);
}

Ref<TextStyle> TextStyle::Default() { return Content::Load<TextStyle>("display"); }

TextSetting TextStyle::Setting() const {
  // The pointers are borrowed from the fonts, which must outlive the setting; an unset font gives
  // null.
  const auto faceOf = [](Ref<Font> optional) { return optional ? &optional->face() : nullptr; };
  return {&font->face(), faceOf(bold), faceOf(fallback), letterSpacing, lineHeight};
}

Ref<Sprite> TextStyle::FindSprite(const std::string& id) const {
  // Names go first, so a sprite named "2" wins over the third entry.
  if (const Ref<Sprite>* named = sprites.Find(id)) return *named;
  size_t index = SIZE_MAX;
  const char* end = id.data() + id.size();
  // Only an id that is digits throughout counts as an index; "2x" is taken as a path. An empty or
  // overflowing number leaves SIZE_MAX, which ends in null.
  if (std::from_chars(id.data(), end, index).ptr != end) return Content::TryLoad<Sprite>(id);
  return index < sprites.size() ? std::next(sprites.begin(), static_cast<ptrdiff_t>(index))->second : nullptr;
}

}  // namespace engine
