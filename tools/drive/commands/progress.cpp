// What a player does between matches to grow: open the won boxes and upgrade the robot.
#include <algorithm>
#include <limits>

#include "drive/command.h"
#include "game/garage/gear_saver.h"
#include "game/items/parts/qz_part_so.h"
#include "game/items/requirements.h"
#include "game/packs/dock/pack_dock_manager.h"

namespace qz::drive {
namespace {

/// The coins of the part's next level; none counts as free.
float CoinsOfNextLevel(const Ref<QZPartSO>& part) {
  // A part whose next level asks for no currency gets the price 0, which puts it ahead of every
  // part that costs coins in `upgrade-robot`.
  const auto coins = part->TryGetCurrentUpgradeRequirement<Requirement_Currency>();
  return coins ? coins->requiredAmountOfCurrency : 0.f;
}

}  // namespace

DRIVE_COMMAND("open-boxes",
              "as the dock's buttons do: opens each box of the dock that is ready, then starts the unlock of the first "
              "waiting one when none unlocks; prints each box opened and the unlock started") {
  driver.Game();
  const auto dock = PackDockManager::Instance();
  if (!dock) Fail("there is no box dock");
  for (int slot = 0; slot < dock->slotCount(); ++slot) {
    const auto& held = dock->GetSlot(slot);
    if (held.state != PackDockSlotState::Unlocked) continue;
    // Copied before `OpenSlot`, because `held` may refer to the very slot that opening changes,
    // and the name is printed afterwards.
    const std::string name = held.pack ? held.pack->GetItemID() : std::string("?");
    if (!dock->OpenSlot(slot)) Fail("the box in slot {} did not open", slot);
    fmt::print("opened {} from slot {}\n", name, slot);
  }
  // Asked only after the ready boxes are open. One unlock at a time is the rule: a running one
  // ends the command here, and the loop below returns after starting one.
  if (dock->IsAnyUnlocking()) return;
  for (int slot = 0; slot < dock->slotCount(); ++slot) {
    if (dock->GetSlot(slot).state != PackDockSlotState::WaitingToUnlock) continue;
    if (!dock->StartUnlock(slot)) Fail("the box in slot {} did not start to unlock", slot);
    fmt::print("unlocking slot {}\n", slot);
    return;
  }
}

DRIVE_COMMAND("upgrade-robot",
              "as the upgrade button does: upgrades the parts that the player's robot fields, the cheapest first, "
              "while cards and coins allow; prints each upgrade") {
  driver.Game();
  const auto saver = GearSaver::Instance();
  if (!saver) Fail("there is no loadout");
  // Each pass upgrades one part by one level and then compares all prices anew, as the upgrade has
  // changed one of them. With parts at 100 and 150 coins, the first goes up; if its next level
  // costs 200, the other one follows.
  for (;;) {
    Ref<QZPartSO> cheapest;
    float price = std::numeric_limits<float>::max();
    for (const auto slot : {QZPartSlot::Body, QZPartSlot::Upper_1, QZPartSlot::Upper_2, QZPartSlot::Front_1,
                            QZPartSlot::Wheels_1, QZPartSlot::Wheels_2, QZPartSlot::Wheels_3}) {
      const Ref<QZPartSO> part = saver->GetCurrentPartSO(slot);
      if (!part || !part->IsUpgradable()) continue;
      // The strict comparison gives equal prices to the slot listed earlier.
      if (const float coins = CoinsOfNextLevel(part); coins < price) cheapest = part, price = coins;
    }
    if (!cheapest) return;
    const int level = cheapest->GetCurrentUpgradeLevel();
    // The level is compared as well as the result. A success that left the level alone would offer
    // the same part again on the next pass, and the loop might never end.
    if (!cheapest->TryUpgrade(true) || cheapest->GetCurrentUpgradeLevel() != level + 1) {
      Fail("{} could not be upgraded from level {}", cheapest->GetItemID(), level);
    }
    fmt::print("upgraded {} to {} for {:.0f} coins\n", cheapest->GetItemID(), level + 1, price);
  }
}

}  // namespace qz::drive
