/*
 * Converts between UTF-8 and 32-bit characters, putting kReplacementCharacter for whatever is not
 * valid, in both directions.
 */
#include "engine/text/utf8.h"

#include <bit>
#include <cstdint>

namespace engine {
namespace {

bool IsCharacter(char32_t code) { return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF); }

int EncodedLength(char32_t code) { return code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4; }

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<uint8_t>(text.front());
  text.remove_prefix(1);
  // The leading ones give the length: 0xE2 is 11100010, so 3 bytes. A single one marks a
  // continuation byte, which cannot lead.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacementCharacter;

  char32_t code = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The unfitting byte stays in `text` and is read next: C3 41 gives the replacement character,
    // then "A".
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacementCharacter;
    code = code << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  // Refuses overlong forms: C0 80 decodes to 0, which needs one byte, not two.
  return IsCharacter(code) && EncodedLength(code) == length ? code : kReplacementCharacter;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeCharacter(text);
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  for (char32_t code : characters) {
    if (!IsCharacter(code)) code = kReplacementCharacter;
    const int length = EncodedLength(code);
    // The cast to char keeps the low byte: for length 3, 0xFF00 >> 3 is 0x1FE0, which leaves 0xE0.
    const int leadMark = length == 1 ? 0 : 0xFF00 >> length;
    text += static_cast<char>(leadMark | code >> 6 * (length - 1));
    for (int i = length - 2; i >= 0; --i) text += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
  }
  return text;
}

}  // namespace engine
