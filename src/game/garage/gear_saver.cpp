/*
 * Writes equipped parts into the variables of the slots and keeps the IsEquipped flags in step
 * when parts leave. On enabling, all flags are rebuilt from the slots; later changes come through
 * EquipGear, which hands bodies to EquipChassis because a new body also resets weapons and wheels.
 */
#include "game/garage/gear_saver.h"

#include "game/analytics/analytics_events.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/items/parts/qz_chassis_so.h"
#include "game/items/parts/qz_part_manager_so.h"

namespace qz {

namespace {

void FlagEquipped(const Ref<ItemSO>& item, bool equipped) {
  if (const auto part = item.As<QZPartSO>()) part->IsEquipped = equipped;
}

/// A chassis with more wheel slots than kinds of wheel repeats the last.
void AttachWheelToChassis(const QZChassisSO& chassis) {
  // Also protects the size() - 1 below, which would wrap around for an empty list.
  if (chassis.attachedWheels.empty()) return;
  size_t next = 0;
  for (const BotPartSlot& slot : chassis.slots) {
    if (slot.PartType() != QZPartType::Wheels) continue;
    // Two attached wheels on a chassis with three wheel slots are fitted as first, second, second.
    slot.PartVariableSO->SetValue(chassis.attachedWheels[std::min(next++, chassis.attachedWheels.size() - 1)]);
  }
}

}  // namespace

ENGINE_DESCRIBE(GearSaver) {
  REQUIRED(specialSO);
  REQUIRED(chassisSO);
  REQUIRED(wheels_1SO);
  REQUIRED(wheels_2SO);
  REQUIRED(wheels_3SO);
  REQUIRED(frontSO);
  REQUIRED(upper_1);
  REQUIRED(upper_2);
  FIELD(_specialManager);
  FIELD(partManager);
}

void GearSaver::InitData() {
  // Clearing has to come first, or it would wipe the flags set from the slots.
  ClearData();
  for (const QZPartSlot slot : EnumValues<QZPartSlot>()) {
    if (const auto variable = VariableOf(slot)) FlagEquipped(variable->value(), true);
  }
}

void GearSaver::ClearData() {
  for (const Ref<QZPartManagerSO>& manager : partManager) {
    for (const Ref<ItemSO>& item : manager->items()) FlagEquipped(item, false);
  }
}

Ref<PPrefItemSOVariable> GearSaver::VariableOf(QZPartSlot slot) const {
  using enum QZPartSlot;
  const OrderedMap<QZPartSlot, Ref<PPrefItemSOVariable>> variables{
      {Body, chassisSO},      {Upper_1, upper_1},     {Upper_2, upper_2},    {Front_1, frontSO},
      {Wheels_1, wheels_1SO}, {Wheels_2, wheels_2SO}, {Wheels_3, wheels_3SO}};
  return variables.contains(slot) ? variables.at(slot) : nullptr;
}

Ref<QZPartSO> GearSaver::GetCurrentPartSO(QZPartSlot slot) const {
  const auto variable = VariableOf(slot);
  // Falls back when the slot has no variable, not when the slot is merely empty.
  return (variable ? variable : specialSO)->value().As<QZPartSO>();
}

void GearSaver::EquipGear(Ref<QZPartSO> part, QZPartSlot slot) {
  GameEventHandler::Invoke(LogFirebaseEventCode::ItemEquip, part, slot);
  if (slot == QZPartSlot::Body) {
    // Anything but a chassis leaves the body as it is, though both events are still sent.
    if (const auto chassis = part.As<QZChassisSO>()) EquipChassis(chassis);
  } else if (const auto variable = VariableOf(slot)) {
    // The old part can be reached only until the variable changes.
    FlagEquipped(variable->value(), false);
    part ? variable->SetValue(part) : variable->Clear();
  }
  GameEventHandler::Invoke(LogFirebaseEventCode::ItemsAvailableUpgradeChange);
}

void GearSaver::EquipChassis(Ref<QZChassisSO> chassis) {
  if (const auto old = chassisSO->value().As<QZChassisSO>()) {
    old->IsEquipped = false;
    ClearData();
    // Reaches parts on the old chassis that no listed manager holds, before the variables below
    // are overwritten.
    for (const BotPartSlot& slot : old->slots) FlagEquipped(slot.Part(), false);
  }
  chassisSO->SetValue(chassis);
  for (const auto& weapon : {frontSO, upper_1, upper_2}) weapon->Clear();
  AttachWheelToChassis(*chassis);
}

}  // namespace qz
