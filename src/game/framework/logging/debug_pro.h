#pragma once

#include "engine/core/reflection/enum.h"
#include "game/framework/logging/debug_text.h"

namespace qz {

// Apart from the engine's text styles.
namespace HightLightDebug {

/// The colours that `DebugPro::Log` writes, by their member names.
ENGINE_ENUM(TextColor, aqua, black, blue, brown, cyan, darkblue, fuchsia, green, grey, lightblue, lime, magent, maroon,
            navy, olive, orange, purple, red, silver, teal, white, yellow);
ENGINE_ENUM(TextStyle, bold, italic, boldItalic, none);

// Each colour, with the name that its tag writes.
// clang-format off
#define QZ_DEBUG_COLOURS(X) \
  X(Aqua, "Aqua") \
  X(Black, "Black") \
  X(Blue, "Blue") \
  X(Brown, "Brown") \
  X(Cyan, "Cyan") \
  X(DarkBlue, "DarkBlue") \
  X(Fuchsia, "Fuchsia") \
  X(Green, "Green") \
  X(Grey, "Grey") \
  X(LightBlue, "LightBlue") \
  X(Lime, "Lime") \
  X(Magenta, "Magenta") \
  X(Maroon, "Maroon") \
  X(Navy, "Navy") \
  X(Olive, "Olive") \
  X(Orange, "Orange") \
  X(Purple, "Purple") \
  X(Red, "red") \
  X(Silver, "Silver") \
  X(Teal, "Teal") \
  X(White, "White") \
  X(Yellow, "Yellow") \
  X(Pink, "Magenta")
// clang-format on

/// Console lines in rich-text colours and styles, for diagnostics: `DebugPro::RedBold("Invalid pack!")`. A name is
/// the level (none, `Error`, `Warning`), the colour, then the style (none, `Bold`, `Italic`, `BoldItalic`).
struct DebugPro {
  /// "<size=N><color=C>message</color></size>", inside "<i>" for italic and then "<b>" for bold.
  static void Log(const DebugText& message, TextColor color = TextColor::silver, TextStyle style = TextStyle::none,
                  int size = 12);

#define QZ_DEBUG_LEVEL(Level)                          \
  QZ_DEBUG_COLOURS(QZ_DEBUG_COLOUR_OF_##Level)         \
  static void Level##Italic(const DebugText& message); \
  static void Level##Bold(const DebugText& message);   \
  static void Level##BoldItalic(const DebugText& message);
#define QZ_DEBUG_STYLES(Prefix, Colour)                         \
  static void Prefix##Colour(const DebugText& message);         \
  static void Prefix##Colour##Bold(const DebugText& message);   \
  static void Prefix##Colour##Italic(const DebugText& message); \
  static void Prefix##Colour##BoldItalic(const DebugText& message);
#define QZ_DEBUG_COLOUR_OF_(Colour, tag) QZ_DEBUG_STYLES(, Colour)
#define QZ_DEBUG_COLOUR_OF_Error(Colour, tag) QZ_DEBUG_STYLES(Error, Colour)
#define QZ_DEBUG_COLOUR_OF_Warning(Colour, tag) QZ_DEBUG_STYLES(Warning, Colour)

  QZ_DEBUG_LEVEL()
  QZ_DEBUG_LEVEL(Error)
  QZ_DEBUG_LEVEL(Warning)

#undef QZ_DEBUG_LEVEL
#undef QZ_DEBUG_STYLES
#undef QZ_DEBUG_COLOUR_OF_
#undef QZ_DEBUG_COLOUR_OF_Error
#undef QZ_DEBUG_COLOUR_OF_Warning
};

}  // namespace HightLightDebug

}  // namespace qz
