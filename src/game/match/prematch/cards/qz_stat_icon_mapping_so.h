#pragma once

#include "game/foundation/prelude.h"
#include "game/items/part_types.h"

namespace engine {
class Sprite;
}

namespace qz {

/// The icon of each stat.
class QZStatIconMappingSO : public Asset {
 public:
  struct StatMap {
    QZStatID StatID = QZStatID::Health;
    Ref<Sprite> StatIcon;

    ENGINE_RECORD(StatMap);
  };

  /// None when the stat has no entry.
  Ref<Sprite> GetStatIcon(QZStatID statID) const;

  std::vector<StatMap> StatMaps;

 private:
  ENGINE_TYPE(QZStatIconMappingSO, Asset);
};

}  // namespace qz
