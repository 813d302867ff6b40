#pragma once

#include "game/items/item_so.h"

namespace qz {

class QZPartSO;

/// A look for one part's model.
class SkinSO : public ItemSO {
 public:
  Ref<Sprite> icon() const { return GetThumbnailImage(); }

  float Probability = 0.2f;  ///< Its weight when an opponent's skin is drawn.
  Ref<QZPartSO> partSO;

 private:
  ENGINE_TYPE(SkinSO, ItemSO);
};

}  // namespace qz
