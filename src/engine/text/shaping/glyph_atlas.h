#pragma once

#include <cstdint>
#include <map>

#include "engine/core/math/math.h"
#include "engine/core/objects/ref.h"

namespace engine {

class Texture;
class Typeface;

/// The distance fields of the glyphs drawn so far. One field serves every size and outline, and all faces share a
/// texture until it is full, so that texts batch.
class GlyphAtlas {
 public:
  /// How far a field reaches beyond the ink, in ems: the limit for an outline and its blur.
  static constexpr float kReach = 14.f / 64.f;

  struct Entry {
    Ref<Texture> texture;  ///< None for a glyph without ink.
    Rect bounds;           ///< In ems from the pen, the reach included.
    Rect uv;
  };

  const Entry& Find(const Typeface& face, uint32_t glyph);

 private:
  Entry Add(const Typeface& face, uint32_t glyph);
  /// Takes room on the current shelf, or starts a new shelf or page.
  Vec2i Reserve(Vec2i size);

  std::map<std::pair<const Typeface*, uint32_t>, Entry> entries_;
  Ref<Texture> page_;
  Vec2i cursor_{0};
  int shelfHeight_ = 0;
};

}  // namespace engine
