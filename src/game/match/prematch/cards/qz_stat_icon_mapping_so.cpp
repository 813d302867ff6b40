/*
 * Finds a stat's icon by walking the entries in their listed order.
 */
#include "game/match/prematch/cards/qz_stat_icon_mapping_so.h"

#include "engine/render/texture/sprite.h"

namespace qz {

ENGINE_DESCRIBE(QZStatIconMappingSO::StatMap) {
  FIELD(StatID);
  FIELD(StatIcon);
}

ENGINE_DESCRIBE(QZStatIconMappingSO) { FIELD(StatMaps); }

Ref<Sprite> QZStatIconMappingSO::GetStatIcon(QZStatID statID) const {
  // With two entries for one stat, the first gives the icon.
  for (const StatMap& map : StatMaps)
    if (map.StatID == statID) return map.StatIcon;
  return nullptr;
}

}  // namespace qz
