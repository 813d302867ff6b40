/*
 * Turns tagged text into a flat list of characters that each carry their complete style, so that
 * layout and drawing need not know about tags. The reader consumes the text from the front; at a
 * bracket it tries a tag first and falls back to a plain character. Opening tags push onto one
 * stack per setting, closing tags pop it, and each added character copies the current tops.
 * Stripping runs the same reader and keeps only the codes.
 */
#include "engine/text/markup.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/core/strings.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

constexpr size_t kLongestTag = 96;
constexpr float kLargestLength = 2000.f;
constexpr char32_t kSpriteCharacter = 0xFFFC;
constexpr std::string_view kEscapedBracket = "<\u2060";  // No tag begins with a word joiner, and it has no width.

constexpr std::pair<std::string_view, std::string_view> kColorNames[] = {
    {"white", "#ffffff"},  {"black", "#000000"}, {"grey", "#808080"},    {"silver", "#c0c0c0"}, {"red", "#ff4757"},
    {"green", "#4cd964"},  {"blue", "#2e9bff"},  {"yellow", "#ffc21a"},  {"orange", "#ff8c1a"}, {"violet", "#a55eea"},
    {"purple", "#a55eea"}, {"aqua", "#00ffff"},  {"magenta", "#ff00ff"},
};

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

std::string_view Unquote(std::string_view text) {
  text = Trim(text);
  const bool quoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
  return quoted ? text.substr(1, text.size() - 2) : text;
}

std::optional<Color> ReadColor(std::string_view text) {
  const std::string name = Lower(text);
  for (const auto& [known, hex] : kColorNames) {
    // The name was copied beforehand, so replacing the text does not disturb the remaining
    // comparisons: Red becomes #ff4757 and is then read as hex.
    if (name == known) text = hex;
  }
  return text.starts_with('#') ? Color::FromHex(text) : std::nullopt;
}

std::optional<float> ReadLength(std::string_view text, float em) {
  // from_chars accepts a minus sign but no plus sign.
  if (text.starts_with('+')) text.remove_prefix(1);
  float number = 0.f;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // from_chars also reads words such as inf and nan, which would spoil every sum in the layout.
  if (error != std::errc() || !std::isfinite(number)) return std::nullopt;

  const std::string_view unit = text.substr(end - text.data());
  // With an em of 40, 1.5em gives 60 and 80% gives 32; a bare number or px is taken as it is.
  if (unit == "em") {
    number *= em;
  } else if (unit == "%") {
    number *= em / 100.f;
  } else if (!unit.empty() && unit != "px") {
    return std::nullopt;
  }
  return std::clamp(number, -kLargestLength, kLargestLength);
}

/// A setting that tags open and close. Closing one that is not open does nothing.
template <class T>
class Nested {
 public:
  explicit Nested(T outermost) : values_{outermost} {}

  T value() const { return values_.back(); }
  template <class Value>
  bool Open(const std::optional<Value>& value) {
    // Without a value nothing is pushed and the result is false, so a tag with an unreadable value
    // stays visible as text.
    if (value) values_.push_back(*value);
    return value.has_value();
  }
  bool Close() {
    // The outermost value stays, so value() has something to return even after surplus closing
    // tags, which still count as known and vanish.
    if (values_.size() > 1) values_.pop_back();
    return true;
  }

 private:
  std::vector<T> values_;
};

/// Walks a text once, keeping the open tags.
class MarkupReader {
 public:
  explicit MarkupReader(float size) : baseSize_(size), size_(size) {}

  StyledText Read(std::string_view text, bool withTags) && {
    while (!text.empty()) {
      if (withTags && text.front() == '<' && TakeTag(text)) continue;
      const char32_t code = TakeCharacter(text);
      if (code == '\t') {
        Add(' ');
      } else if (code == '\n' || !IsControlCharacter(code)) {
        Add(code);
      }
    }
    return std::move(result_);
  }

 private:
  bool TakeTag(std::string_view& text) {
    // The search begins behind the opening bracket and stops at the next bracket of either kind,
    // so a stray < before a real tag is plain text and does not swallow it. The limit of 96 bytes
    // includes both brackets.
    const size_t end = text.substr(0, kLongestTag).find_first_of("<>", 1);
    if (end == std::string_view::npos || text[end] != '>') return false;

    const std::string_view tag = text.substr(1, end - 1);
    const size_t equals = tag.find('=');
    const bool known = equals == std::string_view::npos
                           ? Apply(Lower(tag))
                           : Apply(Lower(tag.substr(0, equals)), Unquote(tag.substr(equals + 1)));
    if (known) text.remove_prefix(end + 1);
    return known;
  }

  bool Apply(std::string_view tag) {
    if (tag == "b") return bold_.Open(std::optional(true));
    if (tag == "i") return italic_.Open(std::optional(true));
    if (tag == "/b") return bold_.Close();
    if (tag == "/i") return italic_.Close();
    if (tag == "/color") return color_.Close();
    if (tag == "/size") return size_.Close();
    if (tag == "/voffset") return rise_.Close();
    if (tag != "br" && tag != "br/") return false;
    Add('\n');
    return true;
  }

  bool Apply(std::string_view tag, std::string_view value) {
    if (value.empty()) return false;
    if (tag == "color") return color_.Open(ReadColor(value));
    // Relative to the size in force here, whereas size tags refer to the base size and so do not
    // compound when nested.
    if (tag == "voffset") return rise_.Open(ReadLength(value, size_.value()));
    if (tag == "size") {
      std::optional<float> size = ReadLength(value, baseSize_);
      const bool relative = value.front() == '+' || value.front() == '-';
      // With a base of 40, +4 gives 44, while -50% and a plain 50% both give 20. A larger
      // reduction stops at zero.
      if (size) size = std::max(0.f, *size + (relative ? baseSize_ : 0.f));
      return size_.Open(size);
    }
    if (tag != "sprite" && tag != "sprite name" && tag != "sprite index") return false;
    // The count before the append is the index that the new name gets, so this must precede
    // emplace_back.
    Add(kSpriteCharacter, static_cast<int>(result_.sprites.size()));
    result_.sprites.emplace_back(value);
    return true;
  }

  void Add(char32_t code, int sprite = -1) {
    result_.characters.push_back(
        {code, size_.value(), rise_.value(), color_.value(), bold_.value(), italic_.value(), sprite});
  }

  float baseSize_;
  Nested<float> size_;
  Nested<float> rise_{0.f};
  Nested<std::optional<Color>> color_{std::nullopt};
  Nested<bool> bold_{false};
  Nested<bool> italic_{false};
  StyledText result_;
};

}  // namespace

StyledText ParseMarkup(std::string_view text, float size) { return MarkupReader(size).Read(text, true); }

StyledText WithoutMarkup(std::string_view text, float size) { return MarkupReader(size).Read(text, false); }

std::string StripMarkup(std::string_view text) {
  std::u32string shown;
  for (const StyledCharacter& character : ParseMarkup(text, 1.f).characters) {
    if (character.sprite < 0) shown += character.code;
  }
  // The joiner that EscapeMarkup put behind a bracket kept it from matching a tag; here the pair
  // becomes a single bracket again.
  return ReplaceAll(EncodeUtf8(shown), kEscapedBracket, "<");
}

std::string EscapeMarkup(std::string_view text) { return ReplaceAll(std::string(text), "<", kEscapedBracket); }

}  // namespace engine
