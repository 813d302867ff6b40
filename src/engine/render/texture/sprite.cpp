/*
 * Turns one source, be it SVG text, a PNG, a texture, a model or an object, into textures of the
 * size the screen needs. The natural size is settled when the sprite is made or read, while the
 * pixels come later: ImageFor and AsTexture choose a pixel size and hand over a painter, which
 * calls Paint when the texture is filled. Paint then picks the source. Results are cached in the
 * sprite by long side or by wrap, and flags and model sprites are shared through per-run maps.
 */
#include "engine/render/texture/sprite.h"

#include <bit>
#include <fstream>

#include "engine/core/reflection/describe.h"
#include "engine/core/run_state.h"
#include "engine/render/model/model.h"
#include "engine/render/portrait.h"
#include "engine/render/texture/picture_header.h"
#include "engine/render/texture/sprite_atlas.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr const char* kFlagFolder = "/usr/share/iso-flags-png-320x240";
constexpr Vec2 kRenderingSize{256.f};
constexpr float kShortestSide = 32.f, kLongestSide = 2048.f;
constexpr float kShortestRendering = 128.f, kLongestRendering = 512.f;
constexpr size_t kPngHeaderBytes = 24;  // Its signature and the start of its first chunk, which gives the size.

struct MadeSprites {
  std::map<std::string, Ref<Sprite>> flags;
  std::unordered_map<Ref<Model>, Ref<Sprite>> ofModels;
};

/// Read in one go: a character at a time, the game's some 250 flags took an eighth of its start.
std::string ReadWholeFile(const std::string& path) {
  // Opened at its end, so that tellg gives the file's length; reading then starts from 0.
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file) throw std::runtime_error("cannot read " + path);
  std::string bytes(static_cast<size_t>(file.tellg()), '\0');
  if (!file.seekg(0).read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
    throw std::runtime_error("cannot read " + path);
  }
  return bytes;
}

int PowerOfTwoAbove(float length) { return static_cast<int>(std::bit_ceil(static_cast<unsigned>(length))); }

}  // namespace

ENGINE_DESCRIBE(Sprite) {
  FOLDER("sprites");
  FILE_ENDING(".svg");
  FILE_ENDING(".png");
  FIELD_AS(svg_, "svg");
  FIELD_AS(texture_, "texture");
  FIELD_AS(model_, "model");
  FIELD_AS(object_, "template");
  FIELD_AS(size_, "size");
  FIELD_AS(border_, "border");
  FIELD_AS(pivot_, "pivot");
  FIELD_AS(pixelsPerUnit_, "pixelsPerUnit");
  FIELD_AS(angle_, "angle");
  FIELD_AS(zoom_, "zoom");
  FIELD_AS(outline_, "outline");
  FIELD_AS(materials_, "materials");
  FIELD_AS(paint_, "paint");
}

Ref<Sprite> Sprite::FromTexture(Ref<Texture> texture) {
  const Ref<Sprite> sprite = CreateAsset<Sprite>();
  sprite->texture_ = texture;
  // The size is set here because the sprite is not read from content, where AfterRead would fill
  // it in.
  sprite->size_ = texture->size();
  return sprite;
}

Ref<Sprite> Sprite::FromSvg(std::string text) {
  const Ref<Sprite> sprite = CreateAsset<Sprite>();
  sprite->ReadFile(".svg", std::move(text));
  return sprite;
}

Ref<Sprite> Sprite::OfModel(Ref<Model> model) {
  Ref<Sprite>& sprite = PerRun<MadeSprites>().ofModels[model];
  if (!sprite) {
    sprite = CreateAsset<Sprite>();
    sprite->model_ = model;
    sprite->size_ = kRenderingSize;
  }
  return sprite;
}

// Unlike OfModel, this makes a new sprite at each call, so a caller should keep the one it gets.
Ref<Sprite> Sprite::OfObject(Ref<SceneObject> object) {
  const Ref<Sprite> sprite = CreateAsset<Sprite>();
  sprite->object_ = object;
  sprite->size_ = kRenderingSize;
  return sprite;
}

Ref<Sprite> Sprite::Flag(std::string_view countryCode) {
  // The code may come from a server, and becomes part of a path.
  std::string code;
  // `tolower` is undefined for negative values, hence the unsigned letters.
  for (const unsigned char letter : countryCode) code += static_cast<char>(std::tolower(letter));
  // Just two letters from a to z pass, so no dot or slash can enter the path.
  if (code.size() != 2 || !std::ranges::all_of(code, [](char c) { return c >= 'a' && c <= 'z'; })) return nullptr;

  // When the file cannot be read, the entry stays empty, and the next call for this code tries
  // again.
  Ref<Sprite>& sprite = PerRun<MadeSprites>().flags[code];
  if (sprite) return sprite;
  // The game knows some 250 flags and shows a few: only the header is read now, the picture when it is painted.
  std::string path = fmt::format("{}/{}.png", kFlagFolder, code);
  std::string header(kPngHeaderBytes, '\0');
  std::ifstream file(path, std::ios::binary);
  // Fails for a missing file and for one shorter than the header alike.
  if (!file.read(header.data(), static_cast<std::streamsize>(header.size()))) return nullptr;
  sprite = CreateAsset<Sprite>();
  sprite->SetName(code);
  sprite->size_ = PictureHeader::OfPng(header).size;
  sprite->pngPath_ = std::move(path);
  return sprite;
}

void Sprite::ReadFile(std::string_view ending, std::string bytes) {
  if (ending.ends_with("svg")) {
    svg_ = std::move(bytes);
    MeasureSvg();
  } else {
    png_ = std::move(bytes);
    size_ = PictureHeader::OfPng(png_).size;
  }
}

// Fills in only what is still zero, so a size or border given in content wins over the picture's
// own, and a second call changes nothing.
void Sprite::MeasureSvg() {
  const PictureHeader header = PictureHeader::OfSvg(svg_);
  if (size_ == Vec2(0.f)) size_ = header.size;
  if (border_ == Vec4(0.f)) border_ = header.border;
}

void Sprite::AfterRead() {
  if (!svg_.empty()) MeasureSvg();
  if (svg_.empty() && png_.empty() && !texture_ && !model_ && object_.empty()) {
    throw DataError("a sprite needs one of 'svg', 'texture', 'model' and 'template'");
  }
  // An SVG or PNG has its size by now. A texture lends its own, and a rendering without one gets
  // 256 by 256.
  if (size_ == Vec2(0.f)) size_ = texture_ ? Vec2(texture_->size()) : kRenderingSize;
  // WorldSize divides by `pixelsPerUnit_`, and the pixel sizes are worked out from `size_`.
  if (size_.x <= 0.f || size_.y <= 0.f || pixelsPerUnit_ <= 0.f || zoom_ <= 0.f) {
    throw DataError("a sprite's size, pixelsPerUnit and zoom must be above zero");
  }
}

void Sprite::OnDisable() {
  // Images up to the atlas's limit lie on pages shared with other sprites, so only larger ones are
  // this sprite's to destroy. `texture_` was handed in and is left alone.
  for (const auto& [side, image] : imagesByLongSide_) {
    if (side > SpriteAtlas::kLongestSide) DestroyAsset(image.texture);
  }
  for (const auto& [wrap, texture] : ownTextures_) DestroyAsset(texture);
}

Vec2i Sprite::PixelsWithLongSide(int side) const {
  // Scales both sides alike: 320 by 240 with a long side of 128 gives 128 by 96. A very thin
  // picture keeps at least one pixel across.
  return glm::max(Vec2i(glm::round(size_ * (side / std::max({size_.x, size_.y, 1.f})))), 1);
}

Texture::Painter Sprite::PainterFor(Vec2i pixels) {
  // If the reference is empty by the time the painter runs, an all-zero bitmap of the same size
  // fills the place.
  return [self = Ref<Sprite>(this), pixels] { return self ? self->Paint(pixels) : Bitmap(pixels.x, pixels.y); };
}

SpriteImage Sprite::ImageFor(Vec2 screenPixels) {
  if (texture_) return {texture_};
  // Sizes go in powers of two: shrinking by half at most needs no mipmaps, and a growing image is seldom repainted.
  const Vec2 scale = glm::abs(screenPixels) / glm::max(size_, 1.f);
  const float natural = std::max(size_.x, size_.y);
  const float wanted = natural * std::max(scale.x, scale.y);
  const bool isRendering = svg_.empty() && !IsPng();
  const float shortest = isRendering ? kShortestRendering : kShortestSide;
  // A PNG has no more detail than its natural size, so that is its limit, even below the shortest
  // side. An SVG can go up to 2048.
  const float longest = isRendering ? kLongestRendering : svg_.empty() ? natural : kLongestSide;
  // A 320 by 240 PNG shown 100 by 75 wants 100 and gets 128. Shown 600 wide, it is held to 320 and
  // filed under 512.
  const int side = PowerOfTwoAbove(std::min(std::max(shortest, wanted), longest));

  SpriteImage& image = imagesByLongSide_[side];
  if (image.texture) return image;
  // Rounding up may pass a PNG's natural size, so the pixels are capped again: the 512 above is
  // painted 320 by 240.
  const Vec2i pixels = PixelsWithLongSide(IsPng() ? std::min(side, static_cast<int>(natural)) : side);
  // The result is stored in the map's entry as it is returned, so each side is requested once.
  if (side <= SpriteAtlas::kLongestSide) return image = PerRun<SpriteAtlas>().Add(pixels, PainterFor(pixels));
  return image = {Texture::CreateLazily(pixels, PainterFor(pixels))};
}

Ref<Texture> Sprite::AsTexture(TextureWrap wrap) {
  // A given texture keeps its own sampling; `wrap` has no effect on it.
  if (texture_) return texture_;
  Ref<Texture>& texture = ownTextures_[wrap];
  if (!texture) {
    // One size serves all uses, since mipmaps cover the smaller ones: a natural long side of 320
    // gives 512.
    const Vec2i pixels = PixelsWithLongSide(PowerOfTwoAbove(Clamp(std::max(size_.x, size_.y), 128.f, 1024.f)));
    texture = Texture::CreateLazily(pixels, PainterFor(pixels), {.wrap = wrap, .mipmaps = true});
  }
  return texture;
}

// The result must measure exactly `pixels`, the room already set aside in the texture or atlas, so
// decoded pictures are resized to it.
Bitmap Sprite::Paint(Vec2i pixels) const {
  if (!svg_.empty()) return Bitmap::FromSvg(svg_, pixels);
  if (!png_.empty()) return Bitmap::FromPng(png_).Resized(pixels);
  // The file's bytes are not kept, so each painting reads it again.
  if (!pngPath_.empty()) return Bitmap::FromPng(ReadWholeFile(pngPath_)).Resized(pixels);
  if (texture_) return texture_->ReadPixels().Resized(pixels);

  Portrait portrait{.angle = angle_, .zoom = zoom_, .outline = outline_.value_or(Portrait::kCardOutline)};
  if (model_) portrait.Add(*model_);
  // The object is asked for only here, so a template whose sprite is never painted need not be
  // built.
  if (const Ref<SceneObject> object = object_.Get()) portrait.Add(*object);
  for (const auto& [slot, material] : materials_) portrait.Dress(slot, *material);
  for (const auto& [slot, color] : paint_) portrait.Paint(slot, color);
  return portrait.Draw(pixels);
}

}  // namespace engine
