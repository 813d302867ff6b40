/*
 * Adds up what a chassis and its fitted parts amount to, and makes copies whose slots can be
 * changed separately. Parts are read through the slot variables at each call, so speed and stats
 * follow what is fitted at that moment.
 */
#include "game/items/parts/qz_chassis_so.h"

#include "game/items/parts/qz_wheel_so.h"

namespace qz {

ENGINE_DESCRIBE(QZChassisSO) {
  FIELD(speed);
  FIELD(mass);
  FIELD(steeringSpeed);
  FIELD(slots);
  FIELD(attachedWheels);
  FIELD(IsSpecial);
  FIELD(IsIgnoreClaimRV);
  FIELD(FoundInName);
  FIELD(SpecialPreviewChassisTemplate);
  FIELD(CurrentInUse);
}

void QZChassisSO::OnEnable() {
  if (!IsSpecial) return;
  for (const BotPartSlot& slot : slots) {
    if (const auto part = slot.Part()) part->SetPartType(slot.PartType());
  }
}

void QZChassisSO::OnDisable() {
  // Only variables made by CloneChassisSO are listed here, so those assigned to an ordinary
  // chassis are left alone.
  for (const Ref<ItemSOVariable>& variable : ownVariables) DestroyAsset(variable);
}

int QZChassisSO::CountSlots(QZPartType type) const {
  return static_cast<int>(std::ranges::count(slots, type, &BotPartSlot::PartType));
}

float QZChassisSO::GetSpeed() const {
  float total = speed;
  for (const BotPartSlot& slot : slots) {
    const auto wheel = slot.Part().As<QZWheelSO>();
    // A chassis speed of 0.5 with two wheels of 0.25 each gives 1.0.
    if (wheel && wheel->PartType() == QZPartType::Wheels) total += wheel->speed;
  }
  return total;
}

PartStatsBySlot QZChassisSO::GetRobotPartStats() {
  PartStatsBySlot parts{{QZPartSlot::Body, this}};
  for (const BotPartSlot& slot : slots) {
    if (const auto part = slot.Part()) parts[slot.PartSlotType] = part;
  }
  return parts;
}

Ref<QZChassisSO> QZChassisSO::CloneChassisSO() {
  const Ref<QZChassisSO> clone = CloneAsset(Ref(this));
  for (BotPartSlot& slot : clone->slots) {
    const auto variable = clone->ownVariables.emplace_back(CreateAsset<ItemSOVariable>());
    // slot.Part() still reads through the source's variable here, so the value has to be copied
    // before PartVariableSO is replaced.
    variable->SetValue(slot.Part());
    slot.PartVariableSO = variable;
    if (!IsSpecial) continue;
    variable->onValueChanged.Add(clone.get(), [](const ValueDataChanged<Ref<ItemSO>>& change) {
      const auto before = change.oldValue.As<QZPartSO>();
      const auto after = change.newValue.As<QZPartSO>();
      // The newcomer takes over the kind of the part it replaces. Filling an empty slot leaves its
      // kind alone, as there is none to hand on.
      if (before && after) after->SetPartType(before->PartType());
    });
  }
  return clone;
}

bool QZChassisSO::IsClaimedRV() const { return IsIgnoreClaimRV || Preferences::GetInt(IsClaimedRVPPrefKey()) == 1; }

void QZChassisSO::SetIsClaimedRV(bool claimed) { Preferences::SetInt(IsClaimedRVPPrefKey(), claimed); }

}  // namespace qz
