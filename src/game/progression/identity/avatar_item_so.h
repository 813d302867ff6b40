#pragma once

#include "game/items/item_manager_so.h"
#include "game/items/item_so.h"

namespace qz {

/// One avatar, or one frame drawn around an avatar.
class AvatarItemSO : public ItemSO {
 public:
  /// Its image module's picture; empty without one.
  Ref<Sprite> thumbnail() const { return GetThumbnailImage(); }

 private:
  ENGINE_TYPE(AvatarItemSO, ItemSO);
};

/// The avatars (or, as a second asset, the frames) with the one in use.
class AvatarManagerSO : public TypedItemManagerSO<AvatarItemSO> {
  ENGINE_TYPE(AvatarManagerSO, TypedItemManagerSO<AvatarItemSO>);
};

}  // namespace qz
