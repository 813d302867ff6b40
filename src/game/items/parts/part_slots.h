#pragma once

#include "game/foundation/prelude.h"
#include "game/items/part_types.h"

namespace qz {

class ItemSOVariable;
class QZPartSO;

/// The kind of part that a slot takes; -1 for a value that is no slot.
QZPartType GetPartTypeOfPartSlot(QZPartSlot slot);

/// One slot of a chassis, with the variable that holds what is fitted there.
struct BotPartSlot {
  QZPartType PartType() const { return GetPartTypeOfPartSlot(PartSlotType); }
  /// Empty for an empty slot.
  Ref<QZPartSO> Part() const;

  QZPartSlot PartSlotType = QZPartSlot::Body;
  Ref<ItemSOVariable> PartVariableSO;

  ENGINE_RECORD(BotPartSlot);
};

/// Slots by their place among the two of a kind that the garage shows.
struct GearSlotHelper {
  /// Bodies count as wheels. `slotIndex` is 0 or 1.
  static QZPartSlot GetSlotPartType(QZPartType partType, int slotIndex);
  static int GetSlotIndex(QZPartSlot slot);
};

}  // namespace qz
