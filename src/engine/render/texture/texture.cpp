#include "engine/render/texture/texture.h"

#include <GLES3/gl3.h>

#include <bit>
#include <map>

#include "engine/core/guard.h"
#include "engine/core/reflection/describe.h"
#include "engine/core/run_state.h"
#include "engine/render/gl/target.h"
#include "engine/render/texture/picture_header.h"

namespace engine {
namespace {

/// How far past a texel's half-width that a filtered read may reach, for the driver's rounding.
constexpr float kOutlineMargin = 0.25f;
/// Outlines are kept down to mipmaps of this many texels on their shorter side.
constexpr int kSmallestOutlinedLevel = 8;

/// Cuts `polygon` to the side of the line where `Dot(normal, point) <= limit`.
std::vector<Vec2> Clipped(const std::vector<Vec2>& polygon, Vec2 normal, float limit) {
  std::vector<Vec2> kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    const float da = Dot(normal, a) - limit, db = Dot(normal, b) - limit;
    if (da <= 0.f) kept.push_back(a);
    if ((da < 0.f && db > 0.f) || (da > 0.f && db < 0.f)) kept.push_back(a + (b - a) * (da / (da - db)));
  }
  return kept;
}

/// The octagon round every texel that is not clear at mipmap `level`, grown by the reach of a filtered read, in
/// texture coordinates; empty when it would pass the edges, where a repeating texture reads the other side. A texel of
/// a mipmap is clear only where all that it averages are.
std::vector<Vec2> OutlineAt(const Bitmap& pixels, int level) {
  const int block = 1 << level;
  const float reach = (0.5f + kOutlineMargin) * static_cast<float>(block);
  // The least and most of x, y, x + y and x - y over the grown cells.
  Vec4 least(kInfinity), most(-kInfinity);
  for (int y = 0; y < pixels.height; y += block) {
    for (int x = 0; x < pixels.width; x += block) {
      bool clear = true;
      for (int by = y; clear && by < std::min(y + block, pixels.height); ++by) {
        for (int bx = x; clear && bx < std::min(x + block, pixels.width); ++bx) clear = pixels.At(bx, by)[3] == 0;
      }
      if (clear) continue;
      const Vec2 low = Vec2(x, y) - reach, high = Vec2(x + block, y + block) + reach;
      least = glm::min(least, Vec4(low, low.x + low.y, low.x - high.y));
      most = glm::max(most, Vec4(high, high.x + high.y, high.x - low.y));
    }
  }
  const Vec2 size(pixels.Size());
  if (!(least.x >= 0.f && least.y >= 0.f && most.x <= size.x && most.y <= size.y)) return {};
  std::vector<Vec2> polygon = {{least.x, least.y}, {most.x, least.y}, {most.x, most.y}, {least.x, most.y}};
  polygon = Clipped(polygon, {-1.f, -1.f}, -least.z);
  polygon = Clipped(polygon, {1.f, 1.f}, most.z);
  polygon = Clipped(polygon, {-1.f, 1.f}, -least.w);
  polygon = Clipped(polygon, {1.f, -1.f}, most.w);
  for (Vec2& point : polygon) point /= size;
  return polygon;
}

/// How many mipmap levels are outlined: those whose texels are sums of the picture's blocks, down to the smallest kept.
int OutlinedLevels(Vec2i size, bool mipmaps) {
  if (!mipmaps) return 1;
  const auto width = static_cast<unsigned>(size.x), height = static_cast<unsigned>(size.y);
  if (!std::has_single_bit(width) || !std::has_single_bit(height)) return 0;
  const unsigned shorter = std::min(width, height);
  return shorter < kSmallestOutlinedLevel ? 1 : std::countr_zero(shorter / kSmallestOutlinedLevel) + 1;
}

struct SharedTextures {
  Ref<Texture> white;
  std::map<std::string, Ref<Texture>, std::less<>> globals;
};

}  // namespace

ENGINE_DESCRIBE(Texture) {
  FOLDER("textures");
  FILE_ENDING(".svg");
  FILE_ENDING(".png");
}

Ref<Texture> Texture::CreateBlank(Vec2i size, int channels, Sampling sampling) {
  const Ref<Texture> texture = CreateAsset<Texture>();
  texture->size_ = glm::max(size, 1);
  texture->channels_ = channels;
  texture->sampling_ = sampling;
  return texture;
}

Ref<Texture> Texture::Create(Bitmap pixels, Sampling sampling) {
  const Ref<Texture> texture = CreateBlank(pixels.Size(), pixels.channels, sampling);
  texture->Write({0, 0}, std::move(pixels));
  return texture;
}

Ref<Texture> Texture::CreateLazily(Vec2i size, Painter paint, Sampling sampling) {
  const Ref<Texture> texture = CreateBlank(size, 4, sampling);
  texture->WriteLazily({0, 0}, std::move(paint));
  return texture;
}

Ref<Texture> Texture::White() {
  Ref<Texture>& white = PerRun<SharedTextures>().white;
  if (!white) {
    Bitmap pixels(2, 2);
    pixels.Fill(kWhite);
    white = Create(std::move(pixels));
  }
  return white;
}

void Texture::ReadFile(std::string_view ending, std::string bytes) {
  const bool isSvg = ending.ends_with("svg");
  size_ = (isSvg ? PictureHeader::OfSvg(bytes) : PictureHeader::OfPng(bytes)).size;
  sampling_ = {.wrap = TextureWrap::Repeat, .mipmaps = true};
  WriteLazily({0, 0}, [isSvg, size = size_, bytes = std::move(bytes)] {
    return isSvg ? Bitmap::FromSvg(bytes, size) : Bitmap::FromPng(bytes);
  });
}

void Texture::Write(Vec2i corner, Bitmap pixels) {
  if (corner == Vec2i(0) && pixels.Size() == size_) patches_.clear();
  WriteLazily(corner, [pixels = std::move(pixels)]() mutable { return std::move(pixels); });
}

void Texture::WriteLazily(Vec2i corner, Painter paint) { patches_.push_back({corner, std::move(paint)}); }

void Texture::Bind(int unit) {
  if (!storage_ || !patches_.empty()) Upload(unit);
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, storage_.id());
}

void Texture::Upload(int unit) {
  // Painters may draw, and so bind other textures: they all run first.
  std::vector<std::pair<Vec2i, Bitmap>> painted;
  for (const Patch& patch : std::exchange(patches_, {})) {
    Guard([&] {
      Bitmap pixels = patch.paint();
      const Vec2i end = patch.corner + pixels.Size();
      if (pixels.channels != channels_ || patch.corner.x < 0 || patch.corner.y < 0 || end.x > size_.x ||
          end.y > size_.y) {
        throw std::runtime_error("the pixels do not fit their texture");
      }
      if (channels_ == 4) pixels.Premultiply();
      painted.emplace_back(patch.corner, std::move(pixels));
    });
  }

  // A picture painted whole, of four channels, is outlined; after any other change the outline is unknown.
  outlines_.clear();
  const bool whole = painted.size() == 1 && painted[0].first == Vec2i(0) && painted[0].second.Size() == size_;
  if (whole && channels_ == 4) {
    for (int level = 0; level < OutlinedLevels(size_, sampling_.mipmaps); ++level) {
      std::vector<Vec2> outline = OutlineAt(painted[0].second, level);
      if (outline.size() < 3) break;
      outlines_.push_back(std::move(outline));
    }
  }

  // Every mipmap has its room from the start, so that the driver never moves the picture as levels arrive.
  const int levels = sampling_.mipmaps ? std::bit_width(static_cast<unsigned>(std::max(size_.x, size_.y))) : 1;
  const bool isNew = !storage_ || storedSize_ != size_ || storedLevels_ != levels;
  const GLenum format = channels_ == 4 ? GL_RGBA : GL_RED;
  if (isNew) {
    storage_ = gl::Handle(gl::Handle::Kind::Texture);
    storedSize_ = size_;
    storedLevels_ = levels;
  }
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, storage_.id());
  if (isNew) {
    glTexStorage2D(GL_TEXTURE_2D, levels, channels_ == 4 ? GL_RGBA8 : GL_R8, size_.x, size_.y);
    if (!whole) {
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size_.x, size_.y, format, GL_UNSIGNED_BYTE,
                      Bitmap(size_.x, size_.y, channels_).bytes.data());
    }
  }
  for (const auto& [corner, pixels] : painted) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, pixels.width, pixels.height, format, GL_UNSIGNED_BYTE,
                    pixels.bytes.data());
  }
  // A picture painted whole takes its mipmaps from here. The software driver draws those it is asked to make, and the
  // last texture it so drew stayed counted as drawn into: every frame, the first draw to read it waited until the
  // driver had drawn everything sent before it.
  const bool mipmapsMadeHere = whole && sampling_.mipmaps;
  if (mipmapsMadeHere) {
    Bitmap level = std::move(painted[0].second);
    for (int index = 1; index < levels; ++index) {
      level = level.Halved();
      glTexSubImage2D(GL_TEXTURE_2D, index, 0, 0, level.width, level.height, format, GL_UNSIGNED_BYTE,
                      level.bytes.data());
    }
  }
  ApplySampling(GL_TEXTURE_2D, !mipmapsMadeHere);
}

std::span<const Vec2> Texture::Outline(float texelsPerPixel) const {
  // Pixels waiting to be uploaded may reach further than those outlined.
  if (outlines_.empty() || !patches_.empty() || !(texelsPerPixel > 0.f)) return {};
  // The driver reads the mipmap nearest to its measure of a pixel's footprint, which may be half a level coarser than
  // the footprint itself, and so at most a level coarser than `texelsPerPixel`.
  const float level = sampling_.mipmaps ? std::ceil(std::log2(texelsPerPixel) + 1.f) : 0.f;
  if (!(level < static_cast<float>(outlines_.size()))) return {};
  return outlines_[static_cast<size_t>(std::max(level, 0.f))];
}

void Texture::ApplySampling(unsigned target, bool makeMipmaps) const {
  const GLint wrap = sampling_.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  const GLint magnify = sampling_.filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
  constexpr GLint kWithMipmaps[] = {GL_NEAREST_MIPMAP_NEAREST, GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR_MIPMAP_LINEAR};
  glTexParameteri(target, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(target, GL_TEXTURE_WRAP_T, wrap);
  glTexParameteri(target, GL_TEXTURE_MAG_FILTER, magnify);
  glTexParameteri(target, GL_TEXTURE_MIN_FILTER,
                  sampling_.mipmaps ? kWithMipmaps[static_cast<int>(sampling_.filter)] : magnify);
  if (sampling_.mipmaps && makeMipmaps) glGenerateMipmap(target);
}

Bitmap Texture::ReadPixels() {
  Bind(gl::kScratchUnit);
  return gl::ReadBoundTexture(size_);
}

void GlobalTextures::Set(std::string_view name, Ref<Texture> texture) {
  PerRun<SharedTextures>().globals[std::string(name)] = texture;
}

Ref<Texture> GlobalTextures::Find(std::string_view name) {
  const auto& globals = PerRun<SharedTextures>().globals;
  const auto found = globals.find(name);
  return found != globals.end() ? found->second : nullptr;
}

}  // namespace engine
