#pragma once

#include "game/foundation/prelude.h"

namespace qz {

class ItemSO;

/// One capability of an item. Features ask an item for a module by its class, not for the item's class.
class ItemModule : public Object {
 public:
  /// A module that belongs to `item`, but is not yet in its list.
  template <class T, class... Args>
  static std::shared_ptr<T> CreateModule(Ref<ItemSO> item, Args&&... arguments) {
    auto module = std::make_shared<T>(std::forward<Args>(arguments)...);
    module->BindTo(item);
    return module;
  }

  Ref<ItemSO> itemSO() const { return m_ItemSO; }
  /// Items do this for their authored modules.
  virtual void BindTo(Ref<ItemSO> item) { m_ItemSO = item; }

 protected:
  ItemModule() = default;
  /// The preference key for this module's state: the prefix and the item's guid.
  std::string KeyFor(std::string_view prefix) const;

 private:
  ENGINE_TYPE(ItemModule, Object);

  Ref<ItemSO> m_ItemSO;
};

}  // namespace qz
