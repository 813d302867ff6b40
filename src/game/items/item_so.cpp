/*
 * Reads an item's modules and looks them up by class. After reading, AfterRead binds each module
 * to the item, which modules need before they can build keys from its guid.
 */
#include "game/items/item_so.h"

void engine::Codec<qz::ItemModules>::Read(qz::ItemModules& modules, const DataNode& node, ReadContext& context) {
  modules.clear();
  for (const DataNode::Member& member : node.Members()) {
    // Wrapped alone in a map, one class with its fields reads as one module.
    DataNode entry = DataNode::Map();
    entry.Members().push_back(member);
    modules.push_back(ReadValue<std::shared_ptr<qz::ItemModule>>(entry, context));
  }
}

namespace qz {

ENGINE_DESCRIBE(ItemSO) { FIELD(m_ItemModules); }

void ItemSO::AfterRead() {
  for (const auto& module : m_ItemModules) module->BindTo(this);
}

ItemModule* ItemSO::FindModule(const TypeInfo& type) const {
  for (const auto& module : m_ItemModules) {
    if (module->IsA(type)) return module.get();
  }
  return nullptr;
}

bool ItemSO::RemoveModule(Ref<ItemModule> module) {
  return std::erase_if(m_ItemModules, [&](const auto& each) { return each->handle() == module.handle(); }) > 0;
}

ENGINE_DESCRIBE(GachaItemSO) { FIELD(foundInArena); }

}  // namespace qz
