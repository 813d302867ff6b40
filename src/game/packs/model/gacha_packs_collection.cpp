/*
 * Picks a pack in two passes: the first sums the usable weights, the second walks the same entries
 * until a roll below that sum is used up.
 */
#include "game/packs/model/gacha_packs_collection.h"
#include "engine/core/math/random.h"

namespace qz {

ENGINE_DESCRIBE(PackRngInfo) {
  FIELD(pack);
  FIELD(weight);
}

ENGINE_DESCRIBE(GachaPacksCollection) { FIELD(m_PackRngInfos); }

Ref<GachaPack> GachaPacksCollection::GetRandom() const {
  float total = 0;
  for (const auto& info : m_PackRngInfos) {
    if (info.pack && info.weight > 0) total += info.weight;
  }
  if (total <= 0) return nullptr;
  float roll = Random().Value() * total;
  Ref<GachaPack> last;
  for (const auto& info : m_PackRngInfos) {
    if (!info.pack || info.weight <= 0) continue;
    last = info.pack;
    // With weights 1 and 3, a roll of 2.5 passes the first entry, is left at 1.5 and lands in the
    // second.
    if (roll < info.weight) return info.pack;
    roll -= info.weight;
  }
  // Rounding in the subtractions can leave the roll just past the end; the last usable pack then
  // takes it.
  return last;
}

}  // namespace qz
