/*
 * Registers the reference's two fields by name, with the path as its short form.
 */
#include "game/framework/loading/asset_reference.h"

namespace qz {

ENGINE_DESCRIBE(AssetReference) {
  FIELD(m_RuntimeKey).Note("The asset's path.");
  FIELD(m_AssetGUID).Note("What loads are kept under; the path when empty.");
  SHORT_FORM(m_RuntimeKey);
}

}  // namespace qz
