#pragma once

#include "game/foundation/variables/list_variable.h"
#include "game/foundation/variables/ppref_variable.h"
#include "game/items/item_so.h"

namespace qz {

/// A shared item without an authored value.
class ItemSOVariableReference : public VariableReference<Ref<ItemSO>> {
  ENGINE_TYPE(ItemSOVariableReference, VariableReference<Ref<ItemSO>>);
};

/// A shared item.
class ItemSOVariable : public Variable<Ref<ItemSO>> {
  ENGINE_TYPE(ItemSOVariable, Variable<Ref<ItemSO>>);
};

/// A family or a selection of items.
class ItemListSO : public ListVariable<Ref<ItemSO>> {
 public:
  /// The first item with this guid, if any.
  Ref<ItemSO> FindByGuid(std::string_view guid);

 private:
  ENGINE_TYPE(ItemListSO, ListVariable<Ref<ItemSO>>);
};

/// An item stored as its guid. A guid that names none of the listed items reads as the initial item.
class PPrefItemSOVariable : public PPrefVariable<ItemSOVariable> {
 public:
  Ref<ItemSO> value() const override;

 protected:
  virtual Ref<ItemSO> FindItem(std::string_view guid) const;

 private:
  ENGINE_TYPE(PPrefItemSOVariable, PPrefVariable<ItemSOVariable>);
  void Store(const Ref<ItemSO>& item) override;

  Ref<ItemListSO> m_ItemSOList;
};

/// A stored chassis, which may be in any of several lists. A later list wins.
class PPrefChassisSOVariable : public PPrefItemSOVariable {
  ENGINE_TYPE(PPrefChassisSOVariable, PPrefItemSOVariable);
  Ref<ItemSO> FindItem(std::string_view guid) const override;

  std::vector<Ref<ItemListSO>> m_ItemListSOs;
};

/// Every item as a `T`; throws when one is not.
template <class T>
std::vector<Ref<T>> ItemsAs(const std::vector<Ref<ItemSO>>& items) {
  std::vector<Ref<T>> typed;
  for (const Ref<ItemSO>& item : items) typed.push_back(Box(item).As<Ref<T>>());
  return typed;
}

/// A list of items kept in the default save file as their guids.
class SaveFileItemSOsVariable : public Variable<std::vector<Ref<ItemSO>>> {
 public:
  const std::string& key() const { return m_Key; }
  bool hasKey() const;
  /// Loaded on first use. Guids that name no known item are dropped; an empty entry reads as the authored list.
  ValueType value() const override;
  void SetValue(ValueType items) override;
  void SaveData() const;
  template <class T>
  std::vector<Ref<T>> GetItems() const {
    return ItemsAs<T>(value());
  }
  /// Deletes the entry, without an event.
  void Clear();

 private:
  ENGINE_TYPE(SaveFileItemSOsVariable, Variable<std::vector<Ref<ItemSO>>>);
  ValueType Load() const;

  std::string m_Key;
  std::vector<Ref<ItemListSO>> m_ItemSOLists;
  mutable bool loaded = false;
};

}  // namespace qz
