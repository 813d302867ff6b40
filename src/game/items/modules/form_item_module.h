#pragma once

#include "game/items/item_module.h"

namespace qz {

/// One of the shapes that an item can take.
class BaseForm : public Object {
  ENGINE_TYPE(BaseForm, Object);
};

/// The item's forms, of which the first is the current one.
class FormItemModule : public ItemModule {
 public:
  int formCount() const { return static_cast<int>(m_Forms.size()); }
  virtual int currentFormIndex() const { return 0; }
  bool hasNextForm() const { return GetNextForm() != nullptr; }
  /// Null outside the list.
  std::shared_ptr<BaseForm> GetForm(int formIndex) const;
  std::shared_ptr<BaseForm> GetCurrentForm() const { return GetForm(currentFormIndex()); }
  std::shared_ptr<BaseForm> GetNextForm() const { return GetForm(currentFormIndex() + 1); }

 private:
  ENGINE_TYPE(FormItemModule, ItemModule);

  std::vector<std::shared_ptr<BaseForm>> m_Forms;
};

}  // namespace qz
