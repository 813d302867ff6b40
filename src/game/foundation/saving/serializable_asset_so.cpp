/*
 * Describes the one field that gives such an asset its identity.
 */
#include "game/foundation/saving/serializable_asset_so.h"

namespace qz {

ENGINE_DESCRIBE(SerializableAssetSO) { FIELD(m_guid).Note("Unique, and never changed: players' saves hold it."); }

}  // namespace qz
