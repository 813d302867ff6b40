#include "engine/render/texture/texture.h"

#include <GLES3/gl3.h>

#include <map>

#include "engine/core/guard.h"
#include "engine/core/reflection/describe.h"
#include "engine/core/run_state.h"
#include "engine/render/gl/target.h"
#include "engine/render/texture/picture_header.h"

namespace engine {
namespace {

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

  const bool isNew = !storage_;
  const GLenum format = channels_ == 4 ? GL_RGBA : GL_RED;
  if (isNew) storage_ = gl::Handle(gl::Handle::Kind::Texture);
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, storage_.id());
  if (isNew) {
    glTexImage2D(GL_TEXTURE_2D, 0, channels_ == 4 ? GL_RGBA8 : GL_R8, size_.x, size_.y, 0, format, GL_UNSIGNED_BYTE,
                 Bitmap(size_.x, size_.y, channels_).bytes.data());
  }
  for (const auto& [corner, pixels] : painted) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, pixels.width, pixels.height, format, GL_UNSIGNED_BYTE,
                    pixels.bytes.data());
  }
  ApplySampling(GL_TEXTURE_2D);
}

void Texture::ApplySampling(unsigned target) const {
  const GLint wrap = sampling_.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  const GLint magnify = sampling_.filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
  constexpr GLint kWithMipmaps[] = {GL_NEAREST_MIPMAP_NEAREST, GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR_MIPMAP_LINEAR};
  glTexParameteri(target, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(target, GL_TEXTURE_WRAP_T, wrap);
  glTexParameteri(target, GL_TEXTURE_MAG_FILTER, magnify);
  glTexParameteri(target, GL_TEXTURE_MIN_FILTER,
                  sampling_.mipmaps ? kWithMipmaps[static_cast<int>(sampling_.filter)] : magnify);
  if (sampling_.mipmaps) glGenerateMipmap(target);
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
