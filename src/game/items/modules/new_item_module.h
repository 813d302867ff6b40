#pragma once

#include "game/items/item_module.h"

namespace qz {

/// Marks an item that the player has not looked at yet.
class NewItemModule : public ItemModule {
 public:
  bool isNew() const;
  void SetIsNew(bool flag);
  std::string saveKey() const { return KeyFor("NewItemModule_"); }

  Event<Ref<NewItemModule>> onNewStateChanged;

 private:
  ENGINE_TYPE(NewItemModule, ItemModule);

  bool m_DefaultIsNew = false;
};

}  // namespace qz
