#pragma once

#include "game/foundation/saving/serializable_asset_so.h"
#include "game/items/item_module.h"
#include "game/items/item_so_helper.h"

namespace qz {

/// An item's modules. Content writes them as a map from class to fields, so that the rows of a table and assets that
/// extend another can share some modules and change single fields.
struct ItemModules : std::vector<std::shared_ptr<ItemModule>> {};

/// Anything the player can own, unlock, upgrade, equip, win or open: a guid and a list of modules.
class ItemSO : public SerializableAssetSO, public ItemSOHelper {
 public:
  const ItemModules& itemModules() const { return m_ItemModules; }

  /// The first module of this class or a subclass; empty when there is none.
  template <Described T>
  Ref<T> GetModule() const {
    return static_cast<T*>(FindModule(TypeOf<T>()));
  }
  /// Does nothing when the item already has a `T`.
  template <Described T>
  void AddModule(std::shared_ptr<T> module) {
    if (module && !GetModule<T>()) m_ItemModules.push_back(std::move(module));
  }
  template <Described T>
  Ref<T> GetOrAddModule() {
    if (!GetModule<T>()) AddModule(ItemModule::CreateModule<T>(this));
    return GetModule<T>();
  }
  bool RemoveModule(Ref<ItemModule> module);

  void AfterRead() override;

 private:
  ENGINE_TYPE(ItemSO, SerializableAssetSO);
  ItemModule* FindModule(const TypeInfo& type) const;

  ItemModules m_ItemModules;
};

/// An item that packs can drop.
class GachaItemSO : public ItemSO {
 public:
  int foundInArena = 1;  ///< The first arena whose packs drop it, counting from 1.

 private:
  ENGINE_TYPE(GachaItemSO, ItemSO);
};

}  // namespace qz

template <>
struct engine::Codec<qz::ItemModules> : Codec<std::vector<std::shared_ptr<qz::ItemModule>>> {
  static void Read(qz::ItemModules& modules, const DataNode& node, ReadContext& context);
};
