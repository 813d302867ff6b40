/*
 * Draws an item's picture onto an existing image, as one sprite or as nested layers. Both versions
 * call the base first, which removes the layers left by an earlier item.
 */
#include "game/items/modules/image_item_module.h"

#include "engine/render/texture/sprite.h"
#include "engine/ui/graphics/image.h"

namespace qz {

ENGINE_DESCRIBE(ImageItemModule) {}

Ref<Image> ImageItemModule::CreateThumbnailImage(Ref<Image> itemImage) const {
  // Each layer is the child of the one before, so destroying the first child removes the whole
  // chain.
  if (itemImage->object()->ChildCount() > 0) DestroyNow(itemImage->object()->Child(0));
  return itemImage;
}

ENGINE_DESCRIBE(SingleImageItemModule) {
  FIELD(m_ThumbnailTintColor);
  FIELD(m_ThumbnailImage);
  SHORT_FORM(m_ThumbnailImage);
}

Ref<Image> SingleImageItemModule::CreateThumbnailImage(Ref<Image> itemImage) const {
  Base::CreateThumbnailImage(itemImage);
  itemImage->SetColor(m_ThumbnailTintColor);
  itemImage->SetSprite(m_ThumbnailImage);
  return itemImage;
}

ENGINE_DESCRIBE(SpriteBlock) {
  FIELD(m_Tint);
  FIELD(m_Sprite);
}

ENGINE_DESCRIBE(MultiImageItemModule) { REQUIRED(m_ThumbnailImageBlocks); }

Ref<Image> MultiImageItemModule::CreateThumbnailImage(Ref<Image> itemImage) const {
  Ref<Image> layer = Base::CreateThumbnailImage(itemImage);
  for (const SpriteBlock& block : m_ThumbnailImageBlocks) {
    // The first block is drawn on itemImage itself. Three blocks give itemImage, a child and a
    // grandchild.
    if (&block != &m_ThumbnailImageBlocks.front()) {
      // Copies the current layer before it has a layer beneath it, so the chain grows by one.
      layer = Instantiate(layer, layer->object());
      layer->object()->SetLocalRotation(kNoRotation);
      layer->object()->SetLocalScale(kOne);
      layer->rect()->Fill();
    }
    layer->SetColor(block.m_Tint);
    layer->SetSprite(block.m_Sprite);
  }
  return itemImage;
}

}  // namespace qz
