/*
 * Runs the popup that shows one part of a build, from opening through equipping and upgrading to
 * closing. An event reaches GetPartSO, which stores the part and the slot flags, slides the panel
 * in and lets UpdateData fill it from partSO. Later events refresh parts of that content while
 * isShowing is true, and OnClose sends the closing events and slides the panel out again. The
 * equip buttons follow slotIndex, isMoreThanOneSlot, isDisableEquip and hasNoSlot, which GetPartSO
 * sets for each opening. Two tutorial lessons limit this flow: one holds the popup open, the other
 * leaves the upgrade as the way on.
 */
#include "game/garage/info_popup/gear_info_popup.h"

#include "game/garage/info_popup/qz_upgrade_popup.h"
#include "game/home/button_type.h"
#include "game/home/home_events.h"

#include <fmt/format.h>

#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_rect.h"
#include "game/analytics/analytics_events.h"
#include "game/boss/boss_events.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/helpers/scene/component_helper.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/framework/scenes/object_find_cache.h"
#include "game/framework/visibility/animations/canvas_group_visibility.h"
#include "game/garage/cards/gear_button.h"
#include "game/garage/cards/gear_card_widgets.h"
#include "game/garage/garage_events.h"
#include "game/garage/info_popup/gear_action_buttons.h"
#include "game/garage/skins/skin_list_view.h"
#include "game/garage/tabs/gear_tab_button.h"
#include "game/garage/tabs/gear_tab_selection.h"
#include "game/items/items_events.h"
#include "game/items/modules/presentation_modules.h"
#include "game/items/parts/qz_chassis_so.h"
#include "game/items/parts/qz_part_manager_so.h"
#include "game/items/parts/qz_wheel_so.h"
#include "game/items/requirements.h"
#include "game/tutorial/main_screen/ftue_main_button.h"
#include "game/tutorial/shooter/bc_ftue_so.h"
#include "game/tutorial/tutorial_events.h"
#include "game/weapons/guns/gun_base.h"

namespace qz {

// FIELD refers to members by name, odd spellings such as "Andchor" included, so a member renamed
// in the header must be renamed here too.
ENGINE_DESCRIBE(GearInfoPopup) {
  FIELD(equipSlotAndchorPosYOn);
  FIELD(equipSlotAndchorPosYOff);
  FIELD(equipSlotSizeDeltaYOn);
  FIELD(equipSlotSizeDeltaYOff);
  FIELD(btnHolderEquip);
  FIELD(btnHolderUpgrade);
  FIELD(equipSlotHolder);
  FIELD(EquipSlot_1_ButtonDefault);
  FIELD(EquipSlot_2_ButtonDefault);
  FIELD(EquipSlot_1_Button);
  FIELD(EquipSlot_2_Button);
  FIELD(equipPanel);
  FIELD(swapButton);
  FIELD(openEquipSlotBtn);
  FIELD(closeBtn);
  FIELD(equipListSlotText);
  FIELD(equipDefault_1_Text);
  FIELD(equipDefault_2_Text);
  FIELD(skinListView);
  FIELD(skinSection);
  FIELD(statRowPitch);
  FIELD(gearNames);
  FIELD(upgradeCost);
  FIELD(maxLevel);
  FIELD(requirementText);
  REQUIRED(gearButton);
  FIELD(upgradeGearButton);
  FIELD(getCardsButton);
  FIELD(claimRVButton);
  FIELD(hpStatUI);
  FIELD(atkStatUI);
  FIELD(energyStatUI);
  FIELD(resistanceStatUI);
  FIELD(agilityStatUI);
  FIELD(speedStatUI);
  FIELD(rangeStatUI);
  FIELD(reloadStatUI);
  FIELD(gearDescription);
  FIELD(m_FTUEHandle_1);
  FIELD(m_BCFTUESO);
  FIELD(upgradeFTUE);
  FIELD(rarityLabels);
  FIELD(canvasGroupVisibility);
  FIELD(rectTransform);
  ACTION(OnClose);
  ACTION(CloseButtonClick);
  ACTION(OpenEquipSlot);
}

namespace {

// Dims as well as disables: the alpha goes to 0.55 together with the button, so the two cannot
// drift apart. A null equip button, or one without an inner button, is skipped, which lets callers
// pass unassigned slots.
void Interactable(const Ref<EquipGearButton>& equip, bool interactable) {
  if (!equip || !equip->EquipButton()) return;
  equip->EquipButton()->SetInteractable(interactable);
  equip->object()->GetOrAdd<UiGroup>()->SetAlpha(interactable ? 1.f : 0.55f);
}

}  // namespace

// Life.

void GearInfoPopup::OnCreateInstance() {
  if (!canvasGroupVisibility) canvasGroupVisibility = object()->Get<CanvasGroupVisibility>();
  if (openEquipSlotBtn) openEquipSlotBtn->onClick.Add(this, &GearInfoPopup::OpenEquipSlot);
  if (closeBtn) {
    closeBtn->onClick.Add(this, &GearInfoPopup::CloseButtonClick);
    closeBtn->onClick.Add(this, &GearInfoPopup::OnClose);
  }
  if (getCardsButton) getCardsButton->onClick.Add(this, &GearInfoPopup::OnGetCardsClicked);
  // The open width has to be read before the first fold, because OpenEquipSlot shrinks the panel
  // to width 0 and needs this value to widen it again.
  if (equipPanel) originalEquipPanelX = equipPanel->sizeDelta().x;
}

void GearInfoPopup::OnGetCardsClicked() {
  // The card offer opens over this popup for the same part. Without a part or without an instance
  // of that popup the click does nothing.
  if (const auto popup = QZUpgradePopup::Instance(); popup && partSO) popup->Show(partSO);
}

void GearInfoPopup::OnStart() {
  using Code = CharacterUIEventCode;
  GameEventHandler::AddActionEvent(Code::OnSendBotInfo, this, &GearInfoPopup::OnSendBotInfo);
  GameEventHandler::AddActionEvent(PartManagementEventCode::OnPartCardChanged, this, &GearInfoPopup::OnPartChanged);
  GameEventHandler::AddActionEvent(PartManagementEventCode::OnPartUpgraded, this, &GearInfoPopup::OnPartChanged);
  GameEventHandler::AddActionEvent(Code::OnGearCardInfoPopUpShow, this, &GearInfoPopup::GetPartSO);
  GameEventHandler::AddActionEvent(BossFightEventCode::OnClaimBossComplete, this, &GearInfoPopup::OnClaimBossComplete);
  // Sent to another tab from the popup (to the shop for gems, say), the player does not find it still open there.
  GameEventHandler::AddActionEvent(MainSceneEventCode::OnExitPreviousButton, this, [this](const EventParams& left) {
    // A missing parameter gives an empty optional, which never equals Character, so such an event
    // leaves the popup open.
    if (left.TryGet<ButtonType>(0) == ButtonType::Character && isShowing) OnClose();
  });
  if (claimRVButton) claimRVButton->onClick.Add(this, &GearInfoPopup::OnClickClaimBossBtn);
  // The index is the slot a click chooses. -1 stands for the default buttons, which keep the
  // current slotIndex, while the two list buttons choose slot 0 or slot 1.
  const std::pair<Ref<EquipGearButton>, int> equips[] = {{EquipSlot_1_ButtonDefault, -1},
                                                         {EquipSlot_2_ButtonDefault, -1},
                                                         {EquipSlot_1_Button, 0},
                                                         {EquipSlot_2_Button, 1}};
  for (const auto& [equip, index] : equips) {
    if (equip) equip->onClicked.Add(this, [this, index] { OnEquipClicked(index); });
  }
  if (gearButton) gearButton->OnEquipAction.Add(this, &GearInfoPopup::OnGearCardEquip);
  // The panel waits at y = -2000, the same place OnClose slides it to; GetPartSO brings it to 0.
  // Only y changes, so the x set in the scene is kept.
  if (rectTransform) rectTransform->SetAnchoredPosition({rectTransform->anchoredPosition().x, -2000.f});
}

void GearInfoPopup::OnDestroy() {
  // EnumValue brings codes from different enum types to one type, which a single braced list in a
  // range loop needs.
  for (const auto code :
       {EnumValue(CharacterUIEventCode::OnSendBotInfo), EnumValue(PartManagementEventCode::OnPartCardChanged),
        EnumValue(PartManagementEventCode::OnPartUpgraded), EnumValue(CharacterUIEventCode::OnGearCardInfoPopUpShow),
        EnumValue(BossFightEventCode::OnClaimBossComplete)}) {
    GameEventHandler::RemoveActionEvent(code, this);
  }
  // A slide still running at this point would go on moving a panel that is being destroyed.
  if (rectTransform) tween::Kill(rectTransform->object());
}

bool GearInfoPopup::IsChassis() const { return static_cast<bool>(partSO.As<QZChassisSO>()); }

// A boss chassis is a chassis with IsSpecial set. It takes its stats from OnSendBotInfo, has a
// claim button until it is claimed, and reads USE and USED where other chassis read EQUIP and
// EQUIPPED.
bool GearInfoPopup::IsBossChassis() const {
  const auto chassis = partSO.As<QZChassisSO>();
  return chassis && chassis->IsSpecial;
}

void GearInfoPopup::ShowTabs(bool shown) const {
  const auto tabs = ObjectFindCache<GearTabSelection>::Get();
  if (!tabs) return;
  if (shown) {
    tabs->Show();
  } else {
    tabs->Hide();
  }
}

// Opening.

void GearInfoPopup::SetSlotOf(const Ref<EquipGearButton>& button, const Ref<EquipGearButton>& from, int index) {
  if (!button || !gearButton) return;
  if (from) {
    button->Setup(from->PartSO(), from->PartSlot(), from->Card());
  } else {
    const QZPartSlot slot = partSO->PartType() == QZPartType::Body
                                ? QZPartSlot::Body
                                : GearSlotHelper::GetSlotPartType(partSO->PartType(), index);
    gearButton->SetPartSlot(slot);
    button->Setup(partSO, slot, gearButton);
  }
}

// Opens the popup for the part in position 0; without one the event is ignored and nothing has
// changed yet. Missing optional values fall back to false or 0, so a short event still opens a
// plain single-slot view. Positions 1 and 4 are not read here.
void GearInfoPopup::GetPartSO(const EventParams& params) {
  if (!listensToOpen) return;
  const auto part = params.Find<QZPartSO>(0);
  if (!part) return;
  partSO = part;
  mainGearButton = params.Find<GearButton>(2);
  isDisableEquip = params.TryGet<bool>(3).value_or(false);
  isMoreThanOneSlot = params.TryGet<bool>(5).value_or(false);
  slotIndex = params.TryGet<int>(6).value_or(0);
  const auto first = params.Find<EquipGearButton>(7), second = params.Find<EquipGearButton>(8);
  // Both outside buttons must be present. When they are, OnEquipClicked starts no refresh of its
  // own and OnGearCardEquip is reached through the cards' OnEquipAction.
  isCallFromGearButton = first && second;
  if (mainGearButton) mainGearButton->OnEquipAction.Add(this, &GearInfoPopup::OnGearCardEquip);

  ShowTabs(false);
  if (canvasGroupVisibility) canvasGroupVisibility->Show();
  isShowing = true;
  GameEventHandler::Invoke(CharacterUIEventCode::OnShowPopup);
  if (rectTransform) {
    // Ends a closing slide that may still be running, since otherwise two tweens would pull the
    // same panel towards -2000 and 0.
    tween::Kill(rectTransform->object());
    tween::MoveAnchoredY(rectTransform, 0.f, 0.25f);
  }
  // Has to come before the slot setup below, because it hands the new part to gearButton, on which
  // SetUpSlotPartEquipButton and SetSlotOf then work.
  UpdateData();
  if (gearButton) gearButton->SetUpSlotPartEquipButton();
  SetSlotOf(EquipSlot_1_ButtonDefault, first, 0);
  SetSlotOf(EquipSlot_1_Button, first, 0);
  SetSlotOf(EquipSlot_2_ButtonDefault, second, 1);
  SetSlotOf(EquipSlot_2_Button, second, 1);
  Start(DelayedEquipLabel());
  if (partSO->PartType() != QZPartType::Body) {
    // Kept beyond this call: UpdateData reads it to leave out the card's own equip refresh, and
    // OnClose reads it to hold back OnClosePopUp. Bodies never set it.
    hasNoSlot = isDisableEquip;
    if (hasNoSlot) SetEquipButtonText(noSlot_Text);
  } else if (partSO->IsEquipped) {
    Interactable(EquipSlot_1_ButtonDefault, false);
  }
  // During the upgrade lesson the popup opens once, for the lesson's part.
  if (!IsDone(upgradeFTUE)) listensToOpen = false;
  // UpdateStatsData leaves a boss chassis alone, so its two rows are filled here from the totals
  // OnSendBotInfo stored last. Totals of 0, as before the first such event, hide the rows.
  if (IsBossChassis()) {
    if (hpStatUI) hpStatUI->SetStat(_hpTotalSpecial);
    SetActive(hpStatUI, _hpTotalSpecial > 0);
    if (atkStatUI) atkStatUI->SetStat(_atkTotalSpecial);
    SetActive(atkStatUI, _atkTotalSpecial > 0);
  }
  // The shooter mode's upgrade lesson: the upgrade is the only way on.
  if (m_BCFTUESO && m_BCFTUESO->FTUEOpenBuildUI && m_BCFTUESO->FTUEOpenBuildUI->value() &&
      !IsDone(m_BCFTUESO->FTUEOpenInfoPopup) && partSO == m_BCFTUESO->WeaponUpgradeFTUEPPref) {
    // Marks that the block and the disabled buttons below are in force, so that EndUpgradeLesson
    // undoes them once and does nothing when no lesson ran.
    upgradeLessonRunning = true;
    Interactable(EquipSlot_2_ButtonDefault, false);
    SetActive(m_FTUEHandle_1, true);
    GameEventHandler::Invoke(BCFTUEBlockAction::Block, object(), BCFTUEBubbleText::None);
    if (upgradeGearButton) {
      // The callback outlives this call, so it holds a Ref and tests it before use instead of
      // relying on a bare this.
      upgradeGearButton->OnCompletedUpgrade = [self = Ref<GearInfoPopup>(this)] {
        if (self) self->EndUpgradeLesson();
      };
    }
    for (const auto& button : {closeBtn, openEquipSlotBtn})
      if (button) button->SetInteractable(false);
    Interactable(EquipSlot_1_Button, false);
    Interactable(EquipSlot_2_Button, false);
  }
}

// Undoes what GetPartSO locked for the shooter lesson, records the step as done, then closes the
// popup and points the player to the next match. Whatever is disabled or blocked there must be
// released here, or it stays locked after the lesson.
void GearInfoPopup::EndUpgradeLesson() {
  if (!upgradeLessonRunning) return;
  // Cleared first, so a second completion, or one raised by the calls below, returns at the guard.
  upgradeLessonRunning = false;
  if (upgradeGearButton) upgradeGearButton->OnCompletedUpgrade = [] {};
  Interactable(EquipSlot_2_ButtonDefault, true);
  SetActive(m_FTUEHandle_1, false);
  if (m_BCFTUESO && m_BCFTUESO->FTUEOpenInfoPopup) m_BCFTUESO->FTUEOpenInfoPopup->SetValue(true);
  GameEventHandler::Invoke(BCFTUEBlockAction::Unblock, object());
  for (const auto& button : {closeBtn, openEquipSlotBtn})
    if (button) button->SetInteractable(true);
  Interactable(EquipSlot_1_Button, true);
  Interactable(EquipSlot_2_Button, true);
  // Raising the click runs both close handlers, CloseButtonClick and OnClose, just as a real press
  // does. The button is made interactable before this.
  if (closeBtn) closeBtn->onClick.Raise();
  // The lesson goes on elsewhere: the card that opened the popup folds its equip buttons away behind it.
  if (mainGearButton) mainGearButton->DeSelect();
  // The dock's Home entry points the way back to play the second match.
  if (const auto home = ObjectFindCache<FTUEMainButton>::Get()) home->FTUE2ndMath();
  GameEventHandler::Invoke(BCLogFTUEEventCode::EndClickUpgrade);
  GameEventHandler::Invoke(BCLogFTUEEventCode::Start2ndMatch);
}

// Content.

void GearInfoPopup::UpdateData() {
  if (!partSO) return;
  UpdateStatsData();
  const auto description = partSO->GetModule<DescriptionItemModule>();
  if (gearDescription) gearDescription->SetText(description ? description->description : "");
  const float power = partSO->GetPower().value;
  if (energyStatUI) {
    energyStatUI->SetStat(power);
    energyStatUI->SetUpgradable(false);
  }
  SetActive(energyStatUI, power > 0);
  for (const Ref<Text>& name : gearNames)
    if (name) name->SetText(partSO->GetDisplayName());
  const float resistance = partSO->GetResistance().value;
  // Resistance is stored as a fraction and shown as a percentage: 0.25 gives "25 %".
  if (resistanceStatUI) resistanceStatUI->SetStat(fmt::format("{} %", resistance * 100.f));
  SetActive(resistanceStatUI, resistance > 0);
  const float turning = partSO->GetTurning().value;
  if (agilityStatUI) agilityStatUI->SetStat(fmt::format("{}", turning));
  SetActive(agilityStatUI, turning > 0);
  // Wheels and chassis are the two part types with a speed here. For others it stays 0, which
  // hides the row.
  float speed = 0;
  if (const auto wheel = partSO.As<QZWheelSO>()) speed = wheel->speed;
  if (const auto chassis = partSO.As<QZChassisSO>()) speed = chassis->GetSpeed();
  if (speedStatUI) speedStatUI->SetStat(fmt::format("{:.2f}", speed));
  SetActive(speedStatUI, speed > 0);
  // Range and reload come from the gun on the part's model template, not from the part itself. A
  // part whose template is no GunBase gets neither row.
  const auto gun = partSO->GetModelTemplate<GunBase>();
  if (gun) {
    if (rangeStatUI) rangeStatUI->SetStat(fmt::format("{}", gun->aimRange));
    if (reloadStatUI) reloadStatUI->SetStat(fmt::format("{:.2f}", gun->reload));
  }
  SetActive(rangeStatUI, static_cast<bool>(gun));
  SetActive(reloadStatUI, static_cast<bool>(gun));
  // Every label is visited, so the one left on by the previous part is switched off in the same
  // pass.
  for (const auto& [rarity, label] : rarityLabels) SetActive(label, rarity == partSO->GetRarityType());
  if (gearButton) gearButton->SetPartSO(partSO);
  if (upgradeGearButton) upgradeGearButton->SetPartSO(partSO);
  if (hasNoSlot) {
    SetEquipButtonText(noSlot_Text);
  } else if (gearButton) {
    gearButton->OnEquipEvent();
    gearButton->CheckEquipButton();
  }
  if (upgradeGearButton) upgradeGearButton->AddEvent();
  UpdateUpgradeData();
  // A boss chassis has no upgrade. Until it is claimed the claim button takes the place of the
  // equip buttons; afterwards the equip buttons come back.
  if (const auto chassis = partSO.As<QZChassisSO>(); chassis && chassis->IsSpecial) {
    const bool claimed = chassis->IsClaimedRV();
    SetActive(claimRVButton, !claimed);
    SetActive(btnHolderEquip, claimed);
    SetActive(swapButton, claimed);
    SetActive(btnHolderUpgrade, false);
  } else {
    SetActive(claimRVButton, false);
    SetActive(btnHolderEquip, true);
    SetActive(btnHolderUpgrade, true);
  }
  HandleEquipButton();
  if (skinListView) skinListView->SetPartSO(partSO);
  FitPanel();
}

// Sets the panel height from the full height, less the skin section when there are no skins and
// less one row pitch for every two hidden stats. Stats stand two to a row, so the division drops
// the remainder: with 5 of 8 shown, (8 - 5) / 2 = 1 row, or 92 at the default pitch; with 4 shown
// it is 2 rows, or 184.
void GearInfoPopup::FitPanel() {
  if (!rectTransform) return;
  // Taken once, before the first shrink. Reading the current height on each call would subtract
  // the missing rows again and again, and the panel would keep getting shorter.
  if (fullPanelHeight <= 0) fullPanelHeight = rectTransform->sizeDelta().y;
  float height = fullPanelHeight;
  // Without skins, and with fewer stats than there is room for, the panel closes up over the empty room.
  const bool hasSkins = skinListView && !skinListView->skins().empty();
  if (skinSection) {
    skinSection->SetActive(hasSkins);
    if (const auto section = UiRect::Of(skinSection); section && !hasSkins) height -= section->height();
  }
  const std::vector<Ref<GearStatUI>> rows = {hpStatUI,      atkStatUI,   energyStatUI, resistanceStatUI,
                                             agilityStatUI, speedStatUI, rangeStatUI,  reloadStatUI};
  const int shown = static_cast<int>(
      std::ranges::count_if(rows, [](const Ref<GearStatUI>& row) { return row && row->object()->IsActiveSelf(); }));
  height -= static_cast<float>((static_cast<int>(rows.size()) - shown) / 2) * statRowPitch;
  rectTransform->SetSizeDelta({rectTransform->sizeDelta().x, height});
}

// Refreshes health and attack alone, the two stats that grow with the level. A boss chassis
// returns early so the totals set in GetPartSO are not overwritten.
void GearInfoPopup::UpdateStatsData() {
  if (!partSO || IsBossChassis()) return;
  const bool upgradable = partSO->IsEnoughCardToUpgrade();
  const int level = partSO->GetCurrentUpgradeLevel();
  const auto row = [&](const Ref<GearStatUI>& ui, float current, float next) {
    if (!ui) return;
    // A stat that is 0 now but grows at the next level still gets its row.
    SetActive(ui, current > 0 || next > 0);
    ui->SetUpgradable(upgradable);
    // The next value appears only when the cards for the upgrade are there. With 100 now and 120
    // next, an upgradable part gets SetStat(100, 120), any other SetStat(100).
    if (upgradable) {
      ui->SetStat(current, next);
    } else {
      ui->SetStat(current);
    }
  };
  row(hpStatUI, partSO->CalHpByLevel(level), partSO->CalHpByLevel(level + 1));
  row(atkStatUI, partSO->CalAttackByLevel(level), partSO->CalAttackByLevel(level + 1));
}

void GearInfoPopup::UpdateUpgradeData() {
  if (!partSO) return;
  // Comes first because it chooses between the upgrade button and the get-cards button; the
  // max-level branch below then overrides that choice.
  UpdateCardsData();
  const auto upgrade = upgradeGearButton ? upgradeGearButton->object()->Get<Button>() : nullptr;
  if (partSO->IsMaxUpgradeLevel()) {
    SetActive(getCardsButton, false);
    SetActive(maxLevel, true);
    SetActive(requirementText, false);
    SetActive(upgradeGearButton, true);
    // At the top level the upgrade button stays visible but dimmed and disabled, next to the
    // maxLevel mark. The normal path below must restore both settings, since the same button
    // serves the next part.
    if (upgrade) upgrade->SetInteractable(false);
    if (upgradeGearButton) upgradeGearButton->object()->GetOrAdd<UiGroup>()->SetAlpha(0.55f);
    return;
  }
  if (const auto coins = partSO->TryGetCurrentUpgradeRequirement<Requirement_Currency>(); coins && upgradeCost) {
    upgradeCost->SetText(fmt::format("{}{}", moneyIcon, coins->requiredAmountOfCurrency));
  }
  SetActive(maxLevel, false);
  SetActive(requirementText, true);
  if (upgrade) upgrade->SetInteractable(true);
  if (upgradeGearButton) upgradeGearButton->object()->GetOrAdd<UiGroup>()->SetAlpha(1.f);
}

void GearInfoPopup::UpdateCardsData() {
  if (!partSO) return;
  // The top level counts as enough, so a finished part is not offered more cards.
  const bool enough = partSO->IsEnoughCardToUpgrade() || partSO->IsMaxUpgradeLevel();
  SetActive(getCardsButton, !enough);
  SetActive(upgradeGearButton, enough);
  UpdateStatsData();
}

void GearInfoPopup::OnPartChanged(const EventParams& params) {
  // Position 1 holds the part that changed; changes to other parts are ignored. A hidden popup can
  // skip the event because GetPartSO refills everything on the next opening.
  if (!isShowing || params.Find<QZPartSO>(1) != partSO) return;
  UpdateStatsData();
  UpdateUpgradeData();
}

// Equipping.

void GearInfoPopup::SetDefaultButton() {
  for (const auto& equip : {EquipSlot_1_ButtonDefault, EquipSlot_2_ButtonDefault}) Interactable(equip, true);
  for (const auto& equip :
       {EquipSlot_1_ButtonDefault, EquipSlot_2_ButtonDefault, EquipSlot_1_Button, EquipSlot_2_Button}) {
    SetActive(equip, false);
  }
  SetActive(swapButton, false);
  SetActive(equipSlotHolder, false);
  SetActive(equipPanel, false);
}

void GearInfoPopup::SetEquipButtonText(const std::string& content) {
  for (const auto& [text, equip] : {std::pair{equipDefault_1_Text, EquipSlot_1_ButtonDefault},
                                    std::pair{equipDefault_2_Text, EquipSlot_2_ButtonDefault}}) {
    if (text) text->SetText(content);
    // The sprite is chosen by comparing the text, so the unequip look appears only when callers
    // pass unEquippedSlot_Text itself.
    if (equip) equip->LoadSpriteButton(content == unEquippedSlot_Text);
  }
}

// Chooses the equip buttons for the current state, starting from the blank one SetDefaultButton
// leaves. The order of the cases matters: a chassis uses the first default button and ignores the
// slot flags, a part with no free slot shows a disabled NO SLOT, an equipped part shows UNEQUIP on
// the button of its own slot, and the rest offer EQUIP. For example, an equipped part with
// slotIndex 1 shows only the second default button.
void GearInfoPopup::HandleEquipButton() {
  if (!partSO) return;
  if (gearButton) gearButton->UpdateOutlineSelected();
  SetDefaultButton();
  const bool equipped = partSO->IsEquipped;
  if (IsChassis()) {
    const bool boss = IsBossChassis();
    SetEquipButtonText(equipped ? (boss ? used_Text : equippedSlot_Text) : (boss ? use_Text : equipSlot_Text));
    SetActive(EquipSlot_1_ButtonDefault, true);
    Interactable(EquipSlot_1_ButtonDefault, !equipped);
    return;
  }
  if (isDisableEquip) {
    SetActive(EquipSlot_1_ButtonDefault, true);
    Interactable(EquipSlot_1_ButtonDefault, false);
    SetEquipButtonText(noSlot_Text);
    return;
  }
  SetActive(equipSlotHolder, !equipped && isMoreThanOneSlot);
  if (equipped) {
    SetActive(EquipSlot_1_ButtonDefault, slotIndex == 0);
    SetActive(EquipSlot_2_ButtonDefault, slotIndex == 1);
    SetEquipButtonText(unEquippedSlot_Text);
    return;
  }
  // With two slots the player picks one from the list, so the list buttons are switched on while
  // equipPanel stays hidden until OpenEquipSlot unfolds it.
  if (isMoreThanOneSlot) {
    SetActive(EquipSlot_1_Button, true);
    SetActive(EquipSlot_2_Button, true);
  } else {
    SetActive(slotIndex == 0 ? EquipSlot_1_ButtonDefault : EquipSlot_2_ButtonDefault, true);
  }
  if (equipListSlotText) equipListSlotText->SetText(equipSlot_Text);
  SetEquipButtonText(equipSlot_Text);
}

// Toggles the slot list. Opening moves the panel to its "On" position and grows it to the width
// saved in OnCreateInstance; closing moves it back and shrinks the width to 0. isSelectEquipSlot
// says which way the next press goes.
void GearInfoPopup::OpenEquipSlot() {
  if (!equipPanel) return;
  const Ref<UiRect> panel = equipPanel;
  // A quick second press reverses the movement midway, so the running tweens are stopped first;
  // the new ones start from the size the panel has by then.
  tween::Kill(panel->object());
  if (!isSelectEquipSlot) {
    isSelectEquipSlot = true;
    panel->object()->SetActive(true);
    SetActive(EquipSlot_1_Button, true);
    SetActive(EquipSlot_2_Button, true);
    tween::MoveAnchoredY(panel, equipSlotAndchorPosYOn, 0.25f);
    tween::To(
        panel->object(), [panel] { return panel->sizeDelta(); }, [panel](Vec2 s) { panel->SetSizeDelta(s); },
        Vec2(originalEquipPanelX, equipSlotSizeDeltaYOn), 0.25f);
  } else {
    isSelectEquipSlot = false;
    tween::MoveAnchoredY(panel, equipSlotAndchorPosYOff, 0.25f);
    tween::To(
        panel->object(), [panel] { return panel->sizeDelta(); }, [panel](Vec2 s) { panel->SetSizeDelta(s); },
        Vec2(0, equipSlotSizeDeltaYOff), 0.25f)
        .OnComplete(this, [panel] {
          // The panel is hidden only after the fold has played; hiding it at once would cut the
          // animation off.
          if (panel) panel->object()->SetActive(false);
        });
  }
}

void GearInfoPopup::OnEquipClicked(int index) {
  if (index >= 0) slotIndex = index;
  if (!isCallFromGearButton) Start(AfterOwnEquip());
}

Routine GearInfoPopup::AfterOwnEquip() {
  // The short wait puts the refresh after the click handlers that run now, so OnGearCardEquip
  // reads IsEquipped once they are through.
  co_await Seconds(0.01f);
  OnGearCardEquip();
}

// Brings the equip area in line with partSO->IsEquipped after an equip or unequip. An equipped
// part folds the slot list away and shows UNEQUIP on the button for slotIndex; an unequipped one
// goes back to the list or to its single button. A chassis only gets its label and a disabled
// button, as it offers no unequip.
void GearInfoPopup::OnGearCardEquip() {
  if (!partSO) return;
  isSelectEquipSlot = false;
  if (gearButton) gearButton->UpdateOutlineSelected();
  if (IsChassis()) {
    SetEquipButtonText(IsBossChassis() && partSO->IsEquipped ? used_Text : equippedSlot_Text);
    Interactable(EquipSlot_1_ButtonDefault, false);
    return;
  }
  if (partSO->IsEquipped) {
    if (equipPanel) equipPanel->object()->SetActive(false);
    SetActive(equipSlotHolder, false);
    SetActive(EquipSlot_1_Button, false);
    SetActive(EquipSlot_2_Button, false);
    SetActive(EquipSlot_1_ButtonDefault, slotIndex == 0);
    SetActive(EquipSlot_2_ButtonDefault, slotIndex == 1);
    SetEquipButtonText(unEquippedSlot_Text);
    return;
  }
  SetActive(equipSlotHolder, isMoreThanOneSlot);
  if (isMoreThanOneSlot) {
    if (openEquipSlotBtn) openEquipSlotBtn->SetInteractable(true);
    SetActive(equipPanel, false);
    SetActive(EquipSlot_1_Button, true);
    SetActive(EquipSlot_2_Button, true);
    SetActive(EquipSlot_1_ButtonDefault, false);
    SetActive(EquipSlot_2_ButtonDefault, false);
  } else {
    SetActive(slotIndex == 0 ? EquipSlot_1_ButtonDefault : EquipSlot_2_ButtonDefault, true);
  }
  SetEquipButtonText(equipSlot_Text);
}

// Corrects the card's label just after the 0.25 second slide-in has ended. An equipped body reads
// EQUIPPED, or USED for a boss body, and equipped wheels read NO SLOT while the card reports a
// boss body. The part is read after the wait, so the label fits whatever is shown by then.
Routine GearInfoPopup::DelayedEquipLabel() {
  co_await Seconds(0.251f);
  if (!partSO || !partSO->IsEquipped) co_return;
  const QZPartType type = partSO->PartType();
  const bool elsewhere = mainGearButton && !mainGearButton->IsSameSlotNow();
  if (type != QZPartType::Body && type != QZPartType::Wheels && !elsewhere) co_return;
  if (type == QZPartType::Body || type == QZPartType::Wheels) {
    if (gearButton) gearButton->SetEquipLabel(equippedSlot_Text);
    if (IsChassis()) {
      if (IsBossChassis() && gearButton) gearButton->SetEquipLabel(used_Text);
    } else if (type == QZPartType::Wheels && gearButton && gearButton->isEquipBossBody()) {
      gearButton->SetEquipLabel(noSlot_Text);
    }
  }
}

// Closing.

void GearInfoPopup::OnClose() {
  // Closing twice is harmless because isShowing is already false the second time, so the events
  // below go out once per opening.
  if (!isShowing || !IsDone(upgradeFTUE)) return;
  GameEventHandler::Invoke(CharacterUIEventCode::PureOnClosePopup);
  // Has to run before hasNoSlot is reset below, as the flag decides whether listeners get the part
  // back.
  if (!hasNoSlot) GameEventHandler::Invoke(CharacterUIEventCode::OnClosePopUp, partSO);
  if (hasSwap && mainGearButton) mainGearButton->IsSameSlot();
  hasNoSlot = false;
  hasSwap = false;
  if (rectTransform) {
    tween::Kill(rectTransform->object());
    tween::MoveAnchoredY(rectTransform, -2000.f, 0.5f);
  }
  isShowing = false;
  if (canvasGroupVisibility) canvasGroupVisibility->Hide();
  ShowTabs(true);
}

void GearInfoPopup::CloseButtonClick() {
  if (skinListView) skinListView->ResetToLastOwnedSelectedItem();
  if (equipPanel) equipPanel->object()->SetActive(false);
  // Keeps the flag in step with the panel just hidden; left true, the next press of OpenEquipSlot
  // would fold a hidden list instead of opening it.
  isSelectEquipSlot = false;
  ShowTabs(true);
}

// Boss bodies.

void GearInfoPopup::OnClickClaimBossBtn() { GameEventHandler::Invoke(BossFightEventCode::OnUnlockBoss, true); }

void GearInfoPopup::OnClaimBossComplete() {
  if (!isShowing) return;
  SetActive(btnHolderEquip, true);
  SetActive(claimRVButton, false);
  // Runs after the claim so that IsClaimedRV is read afresh, and the equip buttons and their
  // labels follow from it.
  UpdateData();
}

void GearInfoPopup::OnSendBotInfo(const EventParams& params) {
  // Both totals are needed, so a shorter event leaves the earlier pair untouched. They are stored
  // for the next time GetPartSO opens a boss chassis.
  if (params.size() < 2) return;
  _hpTotalSpecial = params.GetNumber(0);
  _atkTotalSpecial = params.GetNumber(1);
}

}  // namespace qz
