/*
 * Builds chassis copies for the preview robot, picks the slot a clicked part goes into, and checks
 * the result against the chassis's power. Parts sit in each slot's variable, so fitting one means
 * setting that variable on the copy. The marker list is derived from the same slots, by part type.
 */
#include "game/garage/preview/preview_chassis.h"

#include "game/garage/gear_saver.h"
#include "game/items/item_variables.h"
#include "game/items/parts/qz_chassis_so.h"
#include "game/robot/qz_robot.h"

namespace qz {

Ref<QZChassisSO> PreviewChassis::OfLoadout(const Ref<QZChassisSO>& loadoutChassis) {
  if (!loadoutChassis) return nullptr;
  const Ref<QZChassisSO> copy = loadoutChassis->CloneChassisSO();
  for (const BotPartSlot& slot : copy->slots) {
    if (slot.PartType() != QZPartType::Wheels) continue;
    if (const auto wheel = slot.Part()) wheel->IsEquipped = true;
  }
  return copy;
}

Ref<QZChassisSO> PreviewChassis::Bare(const Ref<QZChassisSO>& chassis) {
  if (!chassis) return nullptr;
  // A special chassis is cloned as an asset and returned before the loop below, which would
  // otherwise overwrite its slots.
  if (chassis->IsSpecial) return CloneAsset(chassis);
  const Ref<QZChassisSO> copy = chassis->CloneChassisSO();
  size_t wheelIndex = 0;
  for (const BotPartSlot& slot : copy->slots) {
    Ref<QZPartSO> part;
    if (slot.PartType() == QZPartType::Wheels && !chassis->attachedWheels.empty()) {
      // The index stops at the last attached wheel: with two wheels and three wheel slots, the
      // slots take wheels 0, 1 and 1.
      part = chassis->attachedWheels[std::min(wheelIndex++, chassis->attachedWheels.size() - 1)];
    }
    // Slots other than wheels get null here, which clears whatever the clone carried.
    slot.PartVariableSO->SetValue(part);
  }
  return copy;
}

QZPartSlot PreviewChassis::TargetSlot(const QZChassisSO& loadoutChassis, QZPartSlot slot, bool pickEmptySlot) {
  if (!pickEmptySlot) return slot;
  const QZPartType type = GetPartTypeOfPartSlot(slot);
  std::vector<const BotPartSlot*> matching;
  for (const BotPartSlot& candidate : loadoutChassis.slots) {
    if (candidate.PartType() == type) matching.push_back(&candidate);
  }
  // With fewer than two slots of the type there is nothing to choose between, so the caller's slot
  // stands.
  if (matching.size() < 2) return slot;
  const bool onlySecondEmpty = matching[0]->Part() && !matching[1]->Part();
  return (onlySecondEmpty ? matching[1] : matching[0])->PartSlotType;
}

// Changes the preview before measuring it, and the changes stay even when the answer is false.
// Without a saver, another slot that held the part is emptied.
bool PreviewChassis::HasEnoughPower(QZChassisSO& preview, const Ref<QZPartSO>& part, QZPartSlot slot) {
  const auto saver = GearSaver::Instance();
  for (const BotPartSlot& candidate : preview.slots) {
    if (candidate.PartSlotType != slot) {
      if (part && candidate.Part() == part) {
        candidate.PartVariableSO->SetValue(saver ? saver->GetCurrentPartSO(candidate.PartSlotType) : nullptr);
      }
    } else if (candidate.Part() != part) {
      candidate.PartVariableSO->SetValue(part);
    }
  }
  return HasEnoughPower(preview);
}

bool PreviewChassis::HasEnoughPower(const QZChassisSO& preview) {
  return QZRobot::GetAllPartPower(preview) <= QZRobot::GetChassisPower(preview);
}

std::vector<SlotMarker> SlotMarker::For(const std::vector<BotPartSlot>& slots, QZPartType partType) {
  std::vector<SlotMarker> markers;
  for (const BotPartSlot& slot : slots) {
    if (slot.PartType() != partType) continue;
    const QZPartSlot kind = slot.PartSlotType;
    const bool second = kind == QZPartSlot::Upper_2 || kind == QZPartSlot::Front_2 || kind == QZPartSlot::Wheels_2;
    // An unfitted Wheels_2 slot, for example, gives the marker {Wheels_2, 2, true}.
    markers.push_back({kind, second ? 2 : 1, !slot.Part()});
  }
  return markers;
}

}  // namespace qz
