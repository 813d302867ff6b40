/*
 * Loads, saves and edits pictures kept as bytes with the bottom row first. SDL keeps the top row
 * first, so loading and saving both go through `RowOf`, which turns the order round. Loaded
 * pictures are converted to four bytes a pixel, red first, and the colour methods count on that
 * layout, while `Halved` goes by `channels`. A picture that cannot be read or written throws
 * `std::runtime_error`.
 */
#include "engine/render/texture/bitmap.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace engine {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using StreamPtr = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// Takes ownership of the surface, so it is freed even when a later step throws.
SurfacePtr Checked(SDL_Surface* surface) {
  if (!surface) throw std::runtime_error(fmt::format("the picture cannot be read: {}", SDL_GetError()));
  return {surface, SDL_FreeSurface};
}

// The stream reads the caller's bytes in place, so they must stay alive as long as it does.
StreamPtr StreamOver(std::string_view bytes) {
  if (bytes.empty()) throw std::runtime_error("the picture is empty");
  return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

/// Row `y` from the bottom.
uint8_t* RowOf(const SDL_Surface& surface, int y) {
  // In a surface four rows high, row 0 is the last one stored, at 3 * pitch.
  return static_cast<uint8_t*>(surface.pixels) + static_cast<size_t>(surface.h - 1 - y) * surface.pitch;
}

Bitmap FromSurface(SDL_Surface* loaded) {
  // The conversion makes a new surface, and the loaded one is freed at the end of this statement.
  const SurfacePtr rgba = Checked(SDL_ConvertSurfaceFormat(Checked(loaded).get(), SDL_PIXELFORMAT_RGBA32, 0));
  Bitmap bitmap(rgba->w, rgba->h);
  // Goes row by row because SDL may pad its rows, making `pitch` larger than the width times four.
  for (int y = 0; y < bitmap.height; ++y) std::memcpy(bitmap.At(0, y), RowOf(*rgba, y), bitmap.width * 4);
  return bitmap;
}

uint8_t ToByte(float channel) { return static_cast<uint8_t>(Clamp(RoundToInt(channel * 255.f), 0, 255)); }

}  // namespace

// Sides below 1 are raised to 1, so there is always a pixel to read. The byte count must use the
// members, not the parameters of the same name: 0 by 5 with four channels takes 20 bytes, all
// zero.
Bitmap::Bitmap(int width, int height, int channels)
    : width(std::max(width, 1)),
      height(std::max(height, 1)),
      channels(channels),
      bytes(static_cast<size_t>(this->width) * this->height * channels) {}

Bitmap Bitmap::FromPng(std::string_view bytes) { return FromSurface(IMG_LoadPNG_RW(StreamOver(bytes).get())); }

Bitmap Bitmap::FromSvg(std::string_view text, Vec2i size) {
  // The library keeps the picture's proportions and rounds, so it may miss the size.
  return FromSurface(IMG_LoadSizedSVG_RW(StreamOver(text).get(), size.x, size.y)).Resized(size);
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
  const SurfacePtr surface = Checked(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  for (int y = 0; y < height; ++y) std::memcpy(RowOf(*surface, y), At(0, y), width * 4);
  if (IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
  }
}

Color Bitmap::Pixel(int x, int y) const {
  const uint8_t* pixel = At(x, y);
  return Color::FromBytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

void Bitmap::SetPixel(int x, int y, Color color) {
  const uint8_t pixel[] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
  std::memcpy(At(x, y), pixel, sizeof pixel);
}

void Bitmap::Fill(Color color) {
  SetPixel(0, 0, color);
  // Has to run upwards, as each byte copies the one four before it, which carries the first pixel
  // through the whole picture.
  for (size_t i = 4; i < bytes.size(); ++i) bytes[i] = bytes[i - 4];
}

void Bitmap::Blend(const Bitmap& other, Vec2i corner) {
  // Clips to both pictures. A corner at x = -2 starts at column 0 here and column 2 of the other.
  const Vec2i end = glm::min(corner + other.Size(), Size());
  for (int y = std::max(corner.y, 0); y < end.y; ++y) {
    for (int x = std::max(corner.x, 0); x < end.x; ++x) {
      // This also keeps `alpha` above zero for the division below.
      if (other.At(x - corner.x, y - corner.y)[3] == 0) continue;
      const Color over = other.Pixel(x - corner.x, y - corner.y), under = Pixel(x, y);
      const float alpha = over.a + under.a * (1.f - over.a);
      // Half cover over half cover gives 0.5 + 0.5 * 0.5 = 0.75, with the upper colour counting
      // for 0.5 / 0.75, or two thirds.
      SetPixel(x, y, LerpUnclamped(under, over, over.a / alpha).WithAlpha(alpha));
    }
  }
}

Bitmap Bitmap::Resized(Vec2i size) const {
  if (size == Size()) return *this;
  Bitmap result(size.x, size.y);
  // How many old pixels one new pixel spans. It goes by the result's size, which is at least 1,
  // rather than by the one asked for.
  const Vec2 step = Vec2(Size()) / Vec2(result.Size());
  const auto overlap = [](int cell, float from, float to) {
    // From 0.5 to 1.25, cell 0 counts for 0.5 and cell 1 for 0.25.
    return std::min(cell + 1.f, to) - std::max(1.f * cell, from);
  };
  for (int y = 0; y < result.height; ++y) {
    for (int x = 0; x < result.width; ++x) {
      const Vec2 from = Vec2(x, y) * step, to = glm::min(from + step, Vec2(Size()));
      Vec4 sum(0.f);
      for (int row = static_cast<int>(from.y); row < to.y; ++row) {
        for (int column = static_cast<int>(from.x); column < to.x; ++column) {
          const Color pixel = Pixel(column, row);
          const float weight = overlap(column, from.x, to.x) * overlap(row, from.y, to.y);
          // Colour is weighted by alpha, so clear pixels do not tint the edges, and `w` adds up
          // the cover.
          sum += pixel.WithAlpha(1.f).ToVec4() * (pixel.a * weight);
        }
      }
      // One opaque and one clear pixel merged into one give the opaque one's colour at alpha 1 /
      // 2. With no cover at all the pixel stays clear.
      if (sum.w > 0.f) result.SetPixel(x, y, Color::FromVec4(sum / sum.w).WithAlpha(sum.w / (step.x * step.y)));
    }
  }
  return result;
}

Bitmap Bitmap::Halved() const {
  const Bitmap& from = *this;
  Bitmap to(std::max(from.width / 2, 1), std::max(from.height / 2, 1), from.channels);
  // A side of one pixel has no neighbour, so the factor 0 makes both samples read index 0. Of an
  // odd longer side the last line is left out: 5 becomes 2.
  const int wide = from.width > 1 ? 1 : 0, tall = from.height > 1 ? 1 : 0;
  for (int y = 0; y < to.height; ++y) {
    for (int x = 0; x < to.width; ++x) {
      const int left = 2 * x * wide, right = (2 * x + 1) * wide, low = 2 * y * tall, high = (2 * y + 1) * tall;
      const uint8_t *a = from.At(left, low), *b = from.At(right, low), *c = from.At(left, high),
                    *d = from.At(right, high);
      uint8_t* out = to.At(x, y);
      for (int channel = 0; channel < from.channels; ++channel) {
        // Adding 2 rounds to the nearest: 1, 1, 2, 2 gives 8 / 4 = 2.
        out[channel] = static_cast<uint8_t>((a[channel] + b[channel] + c[channel] + d[channel] + 2) / 4);
      }
    }
  }
  return to;
}

void Bitmap::Premultiply() {
  for (size_t i = 0; i < bytes.size(); i += 4) {
    // Adding 127 rounds rather than cuts: 200 at alpha 128 becomes 100.
    for (size_t c = i; c < i + 3; ++c) bytes[c] = static_cast<uint8_t>((bytes[c] * bytes[i + 3] + 127) / 255);
  }
}

void Bitmap::Unpremultiply() {
  for (size_t i = 0; i < bytes.size(); i += 4) {
    // Added light has more colour than cover; straight alpha can only show it as covering.
    const int alpha = bytes[i + 3] = std::max({bytes[i], bytes[i + 1], bytes[i + 2], bytes[i + 3]});
    if (alpha == 0 || alpha == 255) continue;
    // Alpha is now at least as large as each colour, so the quotient fits a byte: colour 100 at
    // alpha 50 has become alpha 100, and the colour 255.
    for (size_t c = i; c < i + 3; ++c) bytes[c] = static_cast<uint8_t>(bytes[c] * 255 / alpha);
  }
}

}  // namespace engine
