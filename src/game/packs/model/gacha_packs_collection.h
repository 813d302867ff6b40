#pragma once

#include "engine/core/math/random.h"
#include "game/packs/model/gacha_pack.h"

namespace qz {

/// A pack and its weight in a collection.
struct PackRngInfo {
  Ref<GachaPack> pack;
  float weight = 1;

  ENGINE_RECORD(PackRngInfo);
};

/// Packs drawn by weight: the source of an arena's random pack.
class GachaPacksCollection : public Asset {
 public:
  /// The live list, which may be refilled in place.
  std::vector<PackRngInfo>& PackRngInfos() { return m_PackRngInfos; }
  /// A pack by weight; empty when no weight is positive.
  Ref<GachaPack> GetRandom() const;

 private:
  ENGINE_TYPE(GachaPacksCollection, Asset);

  std::vector<PackRngInfo> m_PackRngInfos;
};

}  // namespace qz
