/*
 * Gives boxes and gear cards from the cheat panel. The box button asks the pack manager for a pack
 * of its rarity and hands it to the dock. The card button gathers the previewed robot's parts and
 * its owned body into one list, then grants cards and unlocks over that list through a single
 * wallet transaction.
 */
#include "game/cheats/panel/cheat_item_buttons.h"

#include "engine/ui/controls/button.h"
#include "game/economy/wallet.h"
#include "game/items/item_manager_so.h"
#include "game/items/item_variables.h"
#include "game/items/parts/qz_chassis_so.h"
#include "game/packs/dock/pack_dock_manager.h"
#include "game/packs/model/qz_gacha_pack_manager_so.h"

namespace qz {

ENGINE_DESCRIBE(CheatAddBox) {
  FIELD(gachaPackRarity);
  REQUIRED(gachaPackManagerSO);
  ACTION(AddBox);
}

void CheatAddBox::OnCreate() {
  if (const Ref<Button> button = object()->Get<Button>()) button->onClick.Add(this, &CheatAddBox::AddBox);
}

void CheatAddBox::AddBox() {
  const Ref<PackDockManager> dock = PackDockManager::Instance();
  if (!dock) return;  // Only the main screen has the dock.
  dock->TryToAddPack(gachaPackManagerSO->GetGachaPackCurrentArena(gachaPackRarity));
}

ENGINE_DESCRIBE(CheatGearCardButton) {
  REQUIRED(m_CheatButton);
  REQUIRED(m_PreviewBodyVariable);
  REQUIRED(m_BodyManagerSO);
  ACTION(AddCards);
}

void CheatGearCardButton::OnCreate() { m_CheatButton->onClick.Add(this, &CheatGearCardButton::AddCards); }

void CheatGearCardButton::AddCards() {
  const Ref<QZChassisSO> preview = Box(m_PreviewBodyVariable->value()).As<Ref<QZChassisSO>>();
  if (!preview) return;
  std::vector<Ref<ItemSO>> items;
  for (const BotPartSlot& slot : preview->slots) {
    // Empty slots are skipped. A part fitted in two slots is listed twice, and so is passed to
    // AddCards twice.
    if (const Ref<QZPartSO> part = slot.Part()) items.push_back(part);
  }
  // The preview holds a copy of the body: the body that is owned is the one of that name.
  const std::string name = preview->GetDisplayName();
  // Only the first body of that name is taken; with no match, the parts alone get cards.
  for (const Ref<ItemSO>& body : m_BodyManagerSO->items()) {
    if (body && body->GetDisplayName() == name) {
      items.push_back(body);
      break;
    }
  }
  Wallet::Transaction tx(ResourceLocation::Cheat, "Cheat_GearCards");
  for (const Ref<ItemSO>& item : items) tx.AddCards(item, kCards);
  // The list is captured by value, so the callback holds its own references to the items whenever
  // it runs.
  tx.Then([items] {
    for (const Ref<ItemSO>& item : items) {
      if (!item->IsUnlocked()) item->TryUnlockIgnoreRequirement(true, true);
    }
  });
  tx.Unreported().Commit();
}

}  // namespace qz
