#pragma once

#include "game/items/item_module.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace qz {

/// The item's picture.
class ImageItemModule : public ItemModule {
 public:
  virtual Ref<Sprite> thumbnailImage() const = 0;
  /// Shows the item on `itemImage`, and answers it. The image's first child is taken for an earlier item's layers and
  /// destroyed.
  virtual Ref<Image> CreateThumbnailImage(Ref<Image> itemImage) const;
  Ref<Image> CreateButtonImage(Ref<Image> buttonImage) const { return CreateThumbnailImage(buttonImage); }

 private:
  ENGINE_TYPE(ImageItemModule, ItemModule);
};

/// A picture of one sprite.
class SingleImageItemModule : public ImageItemModule {
 public:
  Ref<Sprite> thumbnailImage() const override { return m_ThumbnailImage; }
  Color thumbnailTintColor() const { return m_ThumbnailTintColor; }
  void SetThumbnailSprite(Ref<Sprite> sprite) { m_ThumbnailImage = sprite; }
  Ref<Image> CreateThumbnailImage(Ref<Image> itemImage) const override;

 private:
  ENGINE_TYPE(SingleImageItemModule, ImageItemModule);

  Color m_ThumbnailTintColor;
  Ref<Sprite> m_ThumbnailImage;
};

/// One layer of a picture.
struct SpriteBlock {
  Color m_Tint;
  Ref<Sprite> m_Sprite;

  ENGINE_RECORD(SpriteBlock);
};

/// A picture of several sprites, shown as a chain of nested images of one size.
class MultiImageItemModule : public ImageItemModule {
 public:
  Ref<Sprite> thumbnailImage() const override { return m_ThumbnailImageBlocks.at(0).m_Sprite; }
  Ref<Image> CreateThumbnailImage(Ref<Image> itemImage) const override;

 private:
  ENGINE_TYPE(MultiImageItemModule, ImageItemModule);

  std::vector<SpriteBlock> m_ThumbnailImageBlocks;
};

}  // namespace qz
