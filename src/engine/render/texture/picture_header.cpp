/*
 * Reads a picture's size, and an SVG's border, from its opening tag or first bytes without
 * decoding it. OfSvg first refuses elements that would be left out of the drawing, then picks
 * numbers out of the `<svg>` tag; OfPng reads two fixed places. Both pass their result through
 * Checked, and every failure is a std::runtime_error.
 */
#include "engine/render/texture/picture_header.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

constexpr float kLongestSide = 8192.f;

/// The numbers in the value of one attribute of a tag.
std::vector<float> NumbersOf(std::string_view tag, std::string_view attribute) {
  // A match counts only after white space, so that `width=` is not found inside `stroke-width=`.
  // The tag starts with `<svg`, so there is a character before any match.
  const std::string key = fmt::format("{}=", attribute);
  size_t at = tag.find(key);
  while (at != tag.npos && !std::isspace(static_cast<unsigned char>(tag[at - 1]))) at = tag.find(key, at + 1);
  if (at == tag.npos || at + key.size() >= tag.size()) return {};
  std::string_view value = tag.substr(at + key.size());
  // The value ends at the same kind of quote that opened it, single or double.
  value = value.substr(1, value.find(value[0], 1) - 1);

  std::vector<float> numbers;
  for (const char* next = value.data(); next < value.data() + value.size();) {
    float number = 0.f;
    const auto [end, error] = std::from_chars(next, value.data() + value.size(), number);
    if (error == std::errc()) numbers.push_back(number);
    // Where no number starts, `end` equals `next`, so one character is skipped to keep the loop
    // moving. This steps over spaces, commas and units: "100px" gives just 100.
    next = std::max(end, next + 1);
  }
  return numbers;
}

/// The rasteriser draws nothing, and says nothing, of what it does not know.
void RefuseUnsupported(std::string_view text) {
  for (const std::string_view tag : {"<text", "<use", "<image", "<clipPath", "<mask", "<filter", "<pattern"}) {
    const size_t at = text.find(tag);
    if (at == text.npos) continue;
    const auto line = 1 + std::count(text.begin(), text.begin() + at, '\n');
    throw std::runtime_error(fmt::format("line {}: {}> cannot be drawn; use paths, shapes and gradients", line, tag));
  }
}

PictureHeader Checked(PictureHeader header) {
  const Vec2 size = header.size;
  // Asked as what must hold, so that a NaN, which fails every comparison, is refused too.
  if (size.x >= 1.f && size.y >= 1.f && size.x <= kLongestSide && size.y <= kLongestSide) return header;
  throw std::runtime_error(fmt::format("the picture's sides must be from 1 to {} long", kLongestSide));
}

}  // namespace

PictureHeader PictureHeader::OfSvg(std::string_view text) {
  const size_t start = text.find("<svg");
  if (start == text.npos || text.find("</svg>") == text.npos) throw std::runtime_error("expected <svg> ... </svg>");
  RefuseUnsupported(text);
  // Only the opening tag is searched, so the widths of shapes inside the picture do not count.
  const std::string_view tag = text.substr(start, text.find('>', start) - start);

  PictureHeader header;
  const std::vector<float> width = NumbersOf(tag, "width"), height = NumbersOf(tag, "height");
  if (!width.empty() && !height.empty()) {
    header.size = {width[0], height[0]};
  } else if (const std::vector<float> box = NumbersOf(tag, "viewBox"); box.size() == 4) {
    // A viewBox is "left top width height": "0 0 24 16" gives 24 by 16. It is used only when the
    // width or the height is missing.
    header.size = {box[2], box[3]};
  } else {
    throw std::runtime_error("<svg> needs a viewBox, or a width and a height");
  }
  const std::vector<float> border = NumbersOf(tag, "data-border");
  if (border.size() == 1) header.border = Vec4(border[0]);
  if (border.size() == 4) header.border = {border[0], border[1], border[2], border[3]};
  return Checked(header);
}

PictureHeader PictureHeader::OfPng(std::string_view bytes) {
  // A PNG has 8 bytes of signature, then 4 of chunk length and 4 of chunk type, so the width is at
  // 16 and the height at 20, ending at byte 24.
  if (bytes.size() < 24 || !bytes.starts_with("\x89PNG")) throw std::runtime_error("this is no PNG file");
  const auto bigEndianAt = [bytes](size_t at) {
    uint32_t number = 0;
    // `char` may be signed, and without the cast a byte from 0x80 up would set all higher bits.
    // The bytes 0, 0, 1, 64 give 320.
    for (const char byte : bytes.substr(at, 4)) number = number << 8 | static_cast<uint8_t>(byte);
    return static_cast<float>(number);
  };
  return Checked({.size = {bigEndianAt(16), bigEndianAt(20)}});
}

}  // namespace engine
