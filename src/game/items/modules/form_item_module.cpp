/*
 * Looks up forms by index; past the last one it gives null, which ends hasNextForm().
 */
#include "game/items/modules/form_item_module.h"

namespace qz {

ENGINE_DESCRIBE(BaseForm) {}

ENGINE_DESCRIBE(FormItemModule) { FIELD(m_Forms); }

std::shared_ptr<BaseForm> FormItemModule::GetForm(int formIndex) const {
  return formIndex >= 0 && formIndex < formCount() ? m_Forms[formIndex] : nullptr;
}

}  // namespace qz
