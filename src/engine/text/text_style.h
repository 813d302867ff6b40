#pragma once

#include <memory>
#include <string>

#include "engine/content/asset.h"
#include "engine/core/math/math.h"
#include "engine/core/ordered_map.h"

namespace engine {

class Sprite;
class Typeface;
struct TextSetting;

/// A font file of the system, named in content/fonts.
class Font : public Asset {
 public:
  const Typeface& face() const { return *face_; }

 private:
  ENGINE_TYPE(Font, Asset);
  void AfterRead() override;

  std::string file_;
  std::shared_ptr<const Typeface> face_;
};

/// How a text looks, apart from its size and colour; in content/text_styles. Lengths are in ems, so that a style
/// suits every size. An outline and a shadow's blur together reach at most 0.2.
class TextStyle : public Asset {
 public:
  /// For texts that name none.
  static Ref<TextStyle> Default();

  TextSetting Setting() const;
  /// What a `<sprite>` tag means: a name or an index in `sprites`, or else a sprite's path. None when it is unknown.
  Ref<Sprite> FindSprite(const std::string& id) const;

  Ref<Font> font;
  Ref<Font> bold;      ///< For `<b>`; without one the letters are thickened.
  Ref<Font> fallback;  ///< For characters that `font` lacks.
  float letterSpacing = 0.f;
  float lineHeight = 1.2f;
  Color top;     ///< Multiplies the text's colour at the top of the capitals,
  Color bottom;  ///< and this at the baseline.
  float outline = 0.f;
  Color outlineColor = kBlack;
  Vec2 shadow;  ///< Its offset; zero, without blur, for none.
  float shadowBlur = 0.f;
  Color shadowColor = kBlack;
  OrderedMap<std::string, Ref<Sprite>> sprites;

 private:
  ENGINE_TYPE(TextStyle, Asset);
};

}  // namespace engine
