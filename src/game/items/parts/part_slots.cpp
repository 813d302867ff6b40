/*
 * Translates a slot into the kind of part it takes, and a kind with an index into a slot, and
 * reads the part fitted in a slot.
 */
#include "game/items/parts/part_slots.h"

#include "game/items/item_variables.h"
#include "game/items/parts/qz_part_so.h"

namespace qz {

using enum QZPartSlot;

QZPartType GetPartTypeOfPartSlot(QZPartSlot slot) {
  switch (slot) {
    case Body:
    case PrebuiltBody:
      return QZPartType::Body;
    case Upper_1:
    case Upper_2:
      return QZPartType::Upper;
    case Front_1:
    case Front_2:
      return QZPartType::Front;
    case Wheels_1:
    case Wheels_2:
    case Wheels_3:
      return QZPartType::Wheels;
  }
  // Reached only by a value that matches no named slot.
  return QZPartType{-1};
}

ENGINE_DESCRIBE(BotPartSlot) {
  FIELD(PartSlotType);
  REQUIRED(PartVariableSO);
}

Ref<QZPartSO> BotPartSlot::Part() const { return PartVariableSO ? PartVariableSO->value().As<QZPartSO>() : nullptr; }

QZPartSlot GearSlotHelper::GetSlotPartType(QZPartType partType, int slotIndex) {
  if (partType == QZPartType::Upper) return slotIndex == 0 ? Upper_1 : Upper_2;
  if (partType == QZPartType::Front) return slotIndex == 0 ? Front_1 : Front_2;
  return slotIndex == 0 ? Wheels_1 : Wheels_2;
}

// The comparison's result becomes the index: Front_1 gives 0 and Front_2 gives 1, which undoes
// GetSlotPartType for that pair.
int GearSlotHelper::GetSlotIndex(QZPartSlot slot) { return slot == Upper_2 || slot == Front_2 || slot == Wheels_2; }

}  // namespace qz
