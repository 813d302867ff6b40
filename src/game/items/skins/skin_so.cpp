#include "game/items/skins/skin_so.h"

#include "game/items/parts/qz_part_so.h"

namespace qz {

ENGINE_DESCRIBE(SkinSO) {
  FIELD_AS(Probability, "m_Probability");
  FIELD_AS(partSO, "m_PartSO");
  FIELD(m_SkinMaterialReferences).Note("The materials, loaded when the skin is worn or shown.");
}

}  // namespace qz
