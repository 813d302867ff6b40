/*
 * Keeps references to items across runs by storing their guids and finding the items again in
 * lists. A single item is kept in the preferences, a list of items in the save file. Both read the
 * store on first use, hold the result in m_RuntimeValue, and fall back to m_InitialValue when
 * nothing is stored.
 */
#include "game/items/item_variables.h"

#include "engine/storage/save_file.h"

namespace qz {

namespace {

/// The items that any saved list has met, shared by all of them.
struct KnownItems {
  std::map<std::string, Ref<ItemSO>> byGuid;
};

std::string GuidOf(const Ref<ItemSO>& item) { return item ? item->guid() : ""; }

}  // namespace

ENGINE_DESCRIBE(ItemSOVariableReference) {}
ENGINE_DESCRIBE(ItemSOVariable) {}
ENGINE_DESCRIBE(ItemListSO) {}

Ref<ItemSO> ItemListSO::FindByGuid(std::string_view guid) {
  return Find([&](const Ref<ItemSO>& item) { return item->guid() == guid; });
}

ENGINE_DESCRIBE(PPrefItemSOVariable) { FIELD(m_ItemSOList); }

Ref<ItemSO> PPrefItemSOVariable::value() const {
  if (!m_RuntimeValue) m_RuntimeValue = FindItem(Preferences::GetString(key(), GuidOf(m_InitialValue)));
  // A guid that is not found gives the initial item, and the lookup is repeated at the next call.
  return m_RuntimeValue ? m_RuntimeValue : m_InitialValue;
}

Ref<ItemSO> PPrefItemSOVariable::FindItem(std::string_view guid) const {
  return m_ItemSOList ? m_ItemSOList->FindByGuid(guid) : nullptr;
}

void PPrefItemSOVariable::Store(const Ref<ItemSO>& item) { Preferences::SetString(key(), GuidOf(item)); }

ENGINE_DESCRIBE(PPrefChassisSOVariable) { FIELD(m_ItemListSOs); }

Ref<ItemSO> PPrefChassisSOVariable::FindItem(std::string_view guid) const {
  // Searched from the back, so the last list wins when two hold the same guid.
  for (auto list = m_ItemListSOs.rbegin(); list != m_ItemListSOs.rend(); ++list) {
    if (const Ref<ItemSO> item = (*list)->FindByGuid(guid)) return item;
  }
  return nullptr;
}

ENGINE_DESCRIBE(SaveFileItemSOsVariable) {
  REQUIRED(m_Key);
  FIELD(m_ItemSOLists);
}

bool SaveFileItemSOsVariable::hasKey() const { return SaveFile().HasKey(m_Key); }

std::vector<Ref<ItemSO>> SaveFileItemSOsVariable::Load() const {
  if (m_ItemSOLists.empty()) return m_InitialValue;
  auto& known = PerRun<KnownItems>().byGuid;
  for (const Ref<ItemListSO>& list : m_ItemSOLists) {
    for (const Ref<ItemSO>& item : *list) known.emplace(item->guid(), item);
  }
  const auto guids = SaveFile().Load<std::vector<std::string>>(m_Key);
  if (guids.empty()) return m_InitialValue;
  ValueType items;
  for (const std::string& guid : guids) {
    // Unknown guids are dropped and the order is kept: a, x, b without a known x gives a, b.
    if (const auto found = known.find(guid); found != known.end()) items.push_back(found->second);
  }
  return items;
}

std::vector<Ref<ItemSO>> SaveFileItemSOsVariable::value() const {
  if (!loaded) m_RuntimeValue = Load();
  loaded = true;
  return m_RuntimeValue;
}

void SaveFileItemSOsVariable::SetValue(ValueType items) {
  // Set first, because SaveData reads value(), which would otherwise load the old list over the
  // new one.
  loaded = true;
  Base::SetValue(std::move(items));
  SaveData();
}

void SaveFileItemSOsVariable::SaveData() const {
  std::vector<std::string> guids;
  std::ranges::transform(value(), std::back_inserter(guids), GuidOf);
  SaveFile().Save(m_Key, guids);
}

void SaveFileItemSOsVariable::Clear() {
  SaveFile().DeleteKey(m_Key);
  // The next value() loads again, finds no key and gives the initial list.
  loaded = false;
}

}  // namespace qz
