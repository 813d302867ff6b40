/*
 * Writes rich-text console lines in two ways. `Log` builds its tags at run time from its
 * arguments, while the named shortcuts are generated by macros with their tags fixed as literals.
 * The header's `QZ_DEBUG_COLOURS` list drives both the declarations and the definitions here, so a
 * colour added to it gets its four styles at each level.
 */
#include "game/framework/logging/debug_pro.h"

#include "engine/core/log.h"

namespace qz::HightLightDebug {

namespace {

void Write(engine::LogLevel level, std::string_view prefix, const DebugText& message, std::string_view suffix) {
  engine::Log(level, fmt::format("{}{}{}", prefix, message.text, suffix));
}

// The macros paste their `Level` argument onto this name, so an empty level selects this constant.
constexpr engine::LogLevel kLevelOf = engine::LogLevel::Info;
constexpr engine::LogLevel kLevelOfError = engine::LogLevel::Error;
constexpr engine::LogLevel kLevelOfWarning = engine::LogLevel::Warning;

}  // namespace

void DebugPro::Log(const DebugText& message, TextColor color, TextStyle style, int size) {
  std::string text =
      fmt::format("<size={}><color={}>{}</color></size>", size, engine::EnumValue(color).Name(), message.text);
  if (style == TextStyle::italic || style == TextStyle::boldItalic) text = "<i>" + text + "</i>";
  if (style == TextStyle::bold || style == TextStyle::boldItalic) text = "<b>" + text + "</b>";
  engine::Log(engine::LogLevel::Info, std::move(text));
}

#define QZ_DEBUG_DEFINE(Name, Level, prefix, suffix) \
  void DebugPro::Name(const DebugText& message) { Write(kLevelOf##Level, prefix, message, suffix); }
// `Error`, `Red` and "red" define `ErrorRed`, `ErrorRedBold`, `ErrorRedItalic` and
// `ErrorRedBoldItalic`; the adjacent literals join into one prefix, "<color=red>" for the first.
#define QZ_DEBUG_STYLES(Level, Colour, tag)                                           \
  QZ_DEBUG_DEFINE(Level##Colour, Level, "<color=" tag ">", "</color>")                \
  QZ_DEBUG_DEFINE(Level##Colour##Bold, Level, "<b><color=" tag ">", "</color></b>")   \
  QZ_DEBUG_DEFINE(Level##Colour##Italic, Level, "<i><color=" tag ">", "</color></i>") \
  QZ_DEBUG_DEFINE(Level##Colour##BoldItalic, Level, "<b><i><color=" tag ">", "</color></i></b>")
// The colour list hands its callback just a colour and a tag, so the level has to be part of the
// callback's name.
#define QZ_DEBUG_COLOUR_OF_(Colour, tag) QZ_DEBUG_STYLES(, Colour, tag)
#define QZ_DEBUG_COLOUR_OF_Error(Colour, tag) QZ_DEBUG_STYLES(Error, Colour, tag)
#define QZ_DEBUG_COLOUR_OF_Warning(Colour, tag) QZ_DEBUG_STYLES(Warning, Colour, tag)
#define QZ_DEBUG_LEVEL(Level)                          \
  QZ_DEBUG_COLOURS(QZ_DEBUG_COLOUR_OF_##Level)         \
  QZ_DEBUG_DEFINE(Level##Italic, Level, "<i>", "</i>") \
  QZ_DEBUG_DEFINE(Level##Bold, Level, "<b>", "</b>")   \
  QZ_DEBUG_DEFINE(Level##BoldItalic, Level, "<b><i>", "</i></b>")

QZ_DEBUG_LEVEL()
QZ_DEBUG_LEVEL(Error)
QZ_DEBUG_LEVEL(Warning)

}  // namespace qz::HightLightDebug
