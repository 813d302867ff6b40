#pragma once

#include "game/foundation/singleton.h"
#include "game/items/part_types.h"

namespace qz {

class QZPartSO;

/// The slot being browsed and the two sides of a swap, shared by the gear list, its cards and the swap button.
class CurrentGearHolder : public Singleton<CurrentGearHolder> {
 public:
  Ref<QZPartSO> currentSO;  ///< The part looked at; none after each rebuild of the list.
  QZPartSlot currentSlot = QZPartSlot::Body;
  Ref<QZPartSO> swapSO;  ///< The other side of a swap: the part of the card selected last.
  QZPartSlot swapSlot = QZPartSlot::Body;

 private:
  ENGINE_TYPE(CurrentGearHolder, Singleton<CurrentGearHolder>);
};

}  // namespace qz
