#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/math.h"

namespace engine {

/// One character, or one inline sprite, with what the tags around it say.
struct StyledCharacter {
  char32_t code = 0;
  float size = 0.f;            ///< The em, in canvas units.
  float rise = 0.f;            ///< Of the baseline, in canvas units.
  std::optional<Color> color;  ///< None: the text's own.
  bool bold = false;
  bool italic = false;
  int sprite = -1;  ///< Index into `StyledText::sprites`; -1 for a character.
};

/// A text with its tags resolved.
struct StyledText {
  std::vector<StyledCharacter> characters;
  std::vector<std::string> sprites;  ///< As the tags give them: a name, or an index in digits.
};

/// Reads `<color=#RRGGBB>` (also with alpha, short, or a name), `<size=60>` (also `80%`, `1.5em`, `+4`),
/// `<voffset=-5>`, `<b>`, `<i>`, `<br>`, `<sprite name=Medal>` and `<sprite=3>`. A tag that is never closed holds to
/// the end; what is no valid tag stays as text.
StyledText ParseMarkup(std::string_view text, float size);

/// Takes every character as it stands.
StyledText WithoutMarkup(std::string_view text, float size);

/// What a reader sees: the text without tags and sprites.
std::string StripMarkup(std::string_view text);

/// Makes outside input, such as a player's name, safe to put among tags: it shows as it was typed.
std::string EscapeMarkup(std::string_view text);

}  // namespace engine
