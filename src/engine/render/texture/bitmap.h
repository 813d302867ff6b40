#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/core/math/math.h"

namespace engine {

/// Pixels in memory, the bottom row first: sRGB with straight alpha, or a single channel.
struct Bitmap {
  Bitmap() = default;
  /// All zero. `channels` is 4 or 1.
  Bitmap(int width, int height, int channels = 4);

  /// These throw when the picture cannot be read.
  static Bitmap FromPng(std::string_view bytes);
  static Bitmap FromSvg(std::string_view text, Vec2i size);
  /// Throws when the file cannot be written.
  void SavePng(const std::filesystem::path& file) const;

  Vec2i Size() const { return {width, height}; }
  uint8_t* At(int x, int y) { return &bytes[(static_cast<size_t>(y) * width + x) * channels]; }
  const uint8_t* At(int x, int y) const { return &bytes[(static_cast<size_t>(y) * width + x) * channels]; }

  // The rest is for four channels.
  Color Pixel(int x, int y) const;
  void SetPixel(int x, int y, Color color);
  void Fill(Color color);
  /// Lays `other` over this one, with its bottom left at `corner`.
  void Blend(const Bitmap& other, Vec2i corner);
  /// Each new pixel is the average of those it covers.
  Bitmap Resized(Vec2i size) const;
  /// The next mipmap, of any channels: each pixel the mean of the two by two it stands for, channel by channel, which
  /// is the right mean of premultiplied colours. A side of one stays one.
  Bitmap Halved() const;
  void Premultiply();
  void Unpremultiply();

  int width = 0;
  int height = 0;
  int channels = 4;
  std::vector<uint8_t> bytes;
};

}  // namespace engine
