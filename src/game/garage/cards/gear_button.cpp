#include "game/garage/cards/gear_button.h"

#include <fmt/format.h>

#include "engine/render/texture/sprite.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/layout_item.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_rect.h"
#include "game/analytics/analytics_events.h"
#include "game/boss/boss_events.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/framework/localization_helper.h"
#include "game/framework/localization_term.h"
#include "game/garage/cards/gear_button_config_so.h"
#include "game/garage/cards/gear_card_progress.h"
#include "game/garage/garage_events.h"
#include "game/garage/gear_list/current_gear_holder.h"
#include "game/garage/gear_list/gear_list_selection.h"
#include "game/garage/gear_saver.h"
#include "game/garage/tabs/gear_tab_button.h"
#include "game/items/item_variables.h"
#include "game/items/items_events.h"
#include "game/items/parts/qz_chassis_so.h"
#include "game/items/parts/qz_part_manager_so.h"
#include "game/tutorial/bc_ftue_so.h"
#include "game/tutorial/tutorial_events.h"

namespace qz {

ENGINE_DESCRIBE(GearButton) {
  FIELD(OnEquipAction);
  FIELD(showFullBossName);
  FIELD(prefixProgressionCardsColor);
  FIELD(suffixProgressionCardsColor);
  REQUIRED(configSO);
  FIELD(equipGearButtonSlot_1);
  FIELD(equipGearButtonSlot_2);
  FIELD(lockIcon);
  FIELD(rarityImage);
  FIELD(rarityWithoutCurvedImage);
  FIELD(newIcon);
  FIELD(icon);
  FIELD(upgradableIcon);
  FIELD(missingCardIcon);
  FIELD(energyBox);
  FIELD(footer);
  FIELD(footerNonSpecial);
  FIELD(footerSpecial);
  FIELD(foundInSection);
  FIELD(foundInTransformBot);
  FIELD(energyText);
  FIELD(progressionText);
  FIELD(levelText);
  FIELD(levelBadge);
  FIELD(foundInArenaText);
  FIELD(bossNameText);
  FIELD(specialBossText);
  FIELD(mainCardRect);
  FIELD(infoButtonRect);
  FIELD(energyBoxTransform);
  FIELD(progressBar);
  FIELD(layoutElement);
  FIELD(ftueHand);
  FIELD(m_FTUECardHand);
  FIELD(m_FTUEUpgradeHand);
  FIELD(m_FTUENewWeaponEquipHand);
  FIELD(m_BCFTUESO);
  FIELD(equippedOutline);
  FIELD(upgradeBtn);
  FIELD(equipBtn);
  FIELD(equipBtn_2);
  FIELD(swapBtn);
  FIELD(claimRVButton);
  FIELD(equipText);
  FIELD(equipText_2);
  FIELD(gearNameText);
  ACTION(Select);
  ACTION(DeSelect);
  ACTION(CheckSwapCondition);
  ACTION(OnInfoClicked);
}

namespace {

void Show(const Ref<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}
template <class T>
void Show(const Ref<T>& component, bool shown) {
  if (component) component->object()->SetActive(shown);
}
void SetText(const Ref<Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

}  // namespace

// Life.

void GearButton::OnCreate() {
  using Code = CharacterUIEventCode;
  GameEventHandler::AddActionEvent(Code::OnGearCardEquip, this, [this] { OnEquipEvent(); });
  GameEventHandler::AddActionEvent(PartManagementEventCode::OnPartCardChanged, this,
                                   [this](const EventParams& p) { UpdateLevelUpgradeData(p); });
  GameEventHandler::AddActionEvent(PartManagementEventCode::OnPartUpgraded, this,
                                   [this](const EventParams& p) { UpdateLevelUpgradeData(p); });
  GameEventHandler::AddActionEvent(PartManagementEventCode::OnPartUnlocked, this, &GearButton::UpdateBasicData);
  GameEventHandler::AddActionEvent(Code::OnEquipNotEnoughPower, this, &GearButton::OnNotEnoughPower);
  GameEventHandler::AddActionEvent(BossFightEventCode::OnClaimBossComplete, this, &GearButton::OnClaimBossComplete);
  GameEventHandler::AddActionEvent(Code::OnAutoOpenGearinfo, this, &GearButton::OnAutoOpenGearinfo);
  GameEventHandler::AddActionEvent(FTUEEventCode::OnShowEnergyFTUE, this, &GearButton::OnShowEnergyLesson);
  GameEventHandler::AddActionEvent(FTUEEventCode::OnFinishShowEnergyFTUE, this, &GearButton::OnFinishEnergyLesson);
  if (claimRVButton) {
    claimRVButton->onClick.Add(this, [] { GameEventHandler::Invoke(BossFightEventCode::OnUnlockBoss, true); });
  }
}

void GearButton::OnStart() {
  m_GearListSelection = object()->GetInParents<GearListSelection>();
  if (upgradeBtn) upgradeBtn->onClick.Add(this, &GearButton::OnInfoClicked);
  if (isEquipBossBody() && !partSO.As<QZChassisSO>()) Show(equippedOutline, false);
}

void GearButton::OnDestroy() {
  for (const auto code : EnumValues<CharacterUIEventCode>()) GameEventHandler::RemoveActionEvent(EnumValue(code), this);
  for (const auto code :
       {EnumValue(PartManagementEventCode::OnPartCardChanged), EnumValue(PartManagementEventCode::OnPartUpgraded),
        EnumValue(PartManagementEventCode::OnPartUnlocked), EnumValue(BossFightEventCode::OnClaimBossComplete),
        EnumValue(FTUEEventCode::OnShowEnergyFTUE), EnumValue(FTUEEventCode::OnFinishShowEnergyFTUE)}) {
    GameEventHandler::RemoveActionEvent(code, this);
  }
  tween::Kill(object());
}

void GearButton::OnEnable() { CheckShooterLessons(); }

// A pooled card is enabled before the list takes it and gives it its part: the lessons are checked again then.
void GearButton::CheckShooterLessons() {
  if (!m_GearListSelection) m_GearListSelection = object()->GetInParents<GearListSelection>();
  if (!partSO || !m_BCFTUESO || !IsRunning()) return;
  // The new-weapon lesson asks for its blocker over a card that must answer a tap: the weapon opens now, not only
  // when the trophy road closes.
  if (InNewWeaponLesson() && !partSO->IsUnlocked()) partSO->TryUnlockIgnoreRequirement(true, true);
  if (InUpgradeLesson() || InNewWeaponLesson()) {
    OnScroll(false);
    Show(m_FTUECardHand, true);
    GameEventHandler::Invoke(BCFTUEBlockAction::Block, object(), BCFTUEBubbleText::None);
  }
  if (InNewWeaponLesson() && equipGearButtonSlot_1) {
    newWeaponLessonEnded = false;
    equipGearButtonSlot_1->onClicked.Remove(this, &GearButton::EndNewWeaponLesson);
    equipGearButtonSlot_1->onClicked.Add(this, &GearButton::EndNewWeaponLesson);
  }
}

void GearButton::OnDisable() {
  if (energyText) {
    tween::Kill(energyText->object());
    energyText->SetColor(Color(1, 1, 1, 1));
  }
  for (const auto& hand : {m_FTUECardHand, m_FTUEUpgradeHand, m_FTUENewWeaponEquipHand}) Show(hand, false);
  if (m_BCFTUESO) {
    GameEventHandler::Invoke(BCFTUEBlockAction::Unblock, object());
    OnScroll(true);
  }
}

// Lookups.

Ref<Button> GearButton::GetButton() const { return object()->Get<Button>(); }
Ref<UiGroup> GearButton::CanvasGroup() const { return object()->GetOrAdd<UiGroup>(); }
Ref<QZPartManagerSO> GearButton::SpecialSO() const { return configSO ? configSO->specialBotManagerSO : nullptr; }

Ref<QZChassisSO> GearButton::ChassisInUse() const {
  return configSO && configSO->currentChassisInUse ? configSO->currentChassisInUse->value().As<QZChassisSO>() : nullptr;
}

bool GearButton::isEquipBossBody() const {
  const auto chassis = ChassisInUse();
  return chassis && chassis->IsSpecial;
}

bool GearButton::IsBossChassis() const {
  const auto chassis = partSO.As<QZChassisSO>();
  return chassis && chassis->IsSpecial;
}

bool GearButton::InUpgradeLesson() const {
  return m_BCFTUESO && partSO && m_BCFTUESO->FTUEOpenBuildUI && m_BCFTUESO->FTUEOpenBuildUI->value() &&
         !IsDone(m_BCFTUESO->FTUEOpenInfoPopup) && partSO == m_BCFTUESO->WeaponUpgradeFTUEPPref && m_IsInventory();
}

bool GearButton::InNewWeaponLesson() const {
  return m_BCFTUESO && partSO && m_BCFTUESO->FTUEStart2ndMatch && m_BCFTUESO->FTUEStart2ndMatch->value() &&
         !IsDone(m_BCFTUESO->FTUENewWeapon) && partSO == m_BCFTUESO->WeaponNewFTUEPPref && m_IsInventory();
}

// Data.

void GearButton::SetPartSO(Ref<QZPartSO> part) {
  partSO = std::move(part);
  if (!partSO) return;
  const EventParams params = EventParams::Of(partSO->partManagerSO, partSO);
  UpdateBasicData(params);
  UpdateLevelUpgradeData(params);
  CheckShooterLessons();
}

void GearButton::SetPartSlot(QZPartSlot slot) {
  partSlot = slot;
  IsSameSlot();
  if (equipGearButtonSlot_1) {
    if (slot != QZPartSlot::Body) {
      SetUpSlotPartEquipButton();
    } else {
      equipGearButtonSlot_1->Setup(partSO, slot, this);
    }
  }
  Show(equippedOutline, partSO && partSO->IsEquipped);
}

void GearButton::SetUpSlotPartEquipButton() {
  if (!partSO) return;
  if (equipGearButtonSlot_1)
    equipGearButtonSlot_1->Setup(partSO, GearSlotHelper::GetSlotPartType(partSO->PartType(), 0), this);
  if (equipGearButtonSlot_2)
    equipGearButtonSlot_2->Setup(partSO, GearSlotHelper::GetSlotPartType(partSO->PartType(), 1), this);
}

void GearButton::UpdateBasicData(const EventParams& params) {
  if (!partSO || params.Find<QZPartSO>(1) != partSO) return;
  const bool unlocked = partSO->IsUnlocked();
  if (icon) icon->SetSprite(partSO->GetThumbnailImage());
  if (icon) icon->SetColor(unlocked ? Color(1, 1, 1, 1) : Color(0.55f, 0.6f, 0.75f, 1));
  const float power = partSO->GetPower().value;
  Show(energyBox, power > 0 && unlocked);
  SetText(energyText, fmt::format("{}", power));
  Show(lockIcon, !unlocked);
  Show(levelBadge, unlocked);
  if (configSO) {
    const RarityType rarity = partSO->GetRarityType();
    if (rarityImage) {
      if (const auto sprite = configSO->FrameOf(rarity, true)) rarityImage->SetSprite(sprite);
      rarityImage->SetColor(rarity == RarityType::Legendary ? configSO->legendaryColor
                            : rarity == RarityType::Epic    ? configSO->epicColor
                                                            : configSO->commonColor);
    }
    if (rarityWithoutCurvedImage) {
      if (const auto sprite = configSO->FrameOf(rarity, false)) rarityWithoutCurvedImage->SetSprite(sprite);
    }
  }
  const bool boss = IsBossChassis();
  if (boss) {
    const auto chassis = partSO.As<QZChassisSO>();
    Show(foundInTransformBot, chassis->isTransformBot);
    Show(foundInArenaText, !chassis->isTransformBot);
    SetText(foundInArenaText, "Boss Fight");
    Show(gearNameText, false);
    Show(bossNameText, unlocked && showFullBossName);
    SetText(bossNameText, partSO->GetDisplayName());
    Show(specialBossText, unlocked && !showFullBossName);
    Show(rarityImage, false);
    Show(rarityWithoutCurvedImage, true);
  } else {
    Show(foundInTransformBot, false);
    Show(foundInArenaText, true);
    SetText(foundInArenaText, fmt::format("Arena {}", partSO->foundInArena));
    Show(gearNameText, true);
    SetText(gearNameText, partSO->GetDisplayName());
    Show(bossNameText, false);
    Show(specialBossText, false);
    Show(rarityImage, unlocked);
    Show(rarityWithoutCurvedImage, !unlocked);
  }
  if (equipBtn) equipBtn->SetInteractable(!isDisable);
  Show(footer, unlocked);
  Show(footerSpecial, unlocked && boss);
  Show(footerNonSpecial, unlocked && !boss);
  Show(foundInSection, !unlocked);
  Show(equippedOutline, partSO->IsEquipped);
  if (partSO->IsEquipped && IsSameSlot()) {
    if (const auto holder = CurrentGearHolder::Instance()) holder->currentSO = partSO;
  }
  OnEquipEvent();
}

void GearButton::UpdateLevelUpgradeData(const EventParams& params) {
  if (!partSO || params.Find<QZPartSO>(1) != partSO) return;
  SetText(levelText, fmt::format("{}", partSO->GetCurrentUpgradeLevel()));
  Show(newIcon, partSO->IsNew());
  const GearCardProgress view = GearCardProgress::Of(*partSO, prefixProgressionCardsColor, suffixProgressionCardsColor);
  UpdateLevelUpgradeData(view.maxLevel ? 0 : view.owned, view.maxLevel ? 0 : view.required);
}

void GearButton::UpdateLevelUpgradeData(int currentNumOfCards, int requiredNumOfCards) {
  if (!partSO) return;
  const bool max = partSO->IsMaxUpgradeLevel() || requiredNumOfCards <= 0;
  const GearCardProgress view = GearCardProgress::For(max, currentNumOfCards, requiredNumOfCards,
                                                      prefixProgressionCardsColor, suffixProgressionCardsColor);
  Show(missingCardIcon, view.missingCardIcon);
  Show(upgradableIcon, view.upgradableIcon);
  if (progressionText) {
    progressionText->SetText(max ? LocalizationHelper::TranslateTerm(LocalizationTerm::ButtonTitle_MaxUpgraded)
                                 : view.text);
    if (configSO) {
      progressionText->SetFontSize(max ? configSO->maxUpgradeCardTextSize : configSO->notMaxUpgradeCardTextSize);
      if (const auto rect = progressionText->object()->Get<UiRect>()) {
        rect->SetAnchoredPosition(view.missingCardIcon ? configSO->insufficientCardQuantityToUpgradeTextPosition
                                                       : configSO->sufficientCardQuantityToUpgradeTextPosition);
      }
    }
  }
  if (progressBar) {
    progressBar->SetFillAmount(view.fill);
    if (configSO) {
      const bool enough = !view.missingCardIcon;
      if (const auto sprite = enough ? configSO->sufficientCardQuantityToUpgradeSprite
                                     : configSO->insufficientCardQuantityToUpgradeSprite) {
        progressBar->SetSprite(sprite);
      }
      progressBar->SetColor(enough ? configSO->sufficientColor : configSO->insufficientColor);
    }
  }
}

// Selecting.

void GearButton::SetInteractable(const Ref<Button>& button, bool interactable, bool grey) {
  if (!button) return;
  button->SetInteractable(interactable);
  if (const auto group = button->object()->GetOrAdd<UiGroup>()) group->SetAlpha(grey ? 0.55f : 1.f);
}

void GearButton::SetEquipLabel(const std::string& text) { SetText(equipText, text); }
void GearButton::SetEquipLabel2(const std::string& text) { SetText(equipText_2, text); }

void GearButton::ShowButtons(bool twoSlots) {
  if (!configSO) return;
  const float duration = configSO->amimationDuration;
  if (infoButtonRect) {
    tween::Kill(infoButtonRect->object());
    const Vec2 at = twoSlots ? configSO->buttonsSelectedPosition_2Slot : configSO->buttonsSelectedPosition_1Slot;
    tween::MoveAnchored(infoButtonRect, Vec2(0, at.y), duration);
  }
  if (mainCardRect) {
    tween::Kill(mainCardRect->object());
    const Vec2 size = twoSlots ? configSO->cardSelectedSizeDelta_2Slot : configSO->cardSelectedSizeDelta_1Slot;
    tween::To(
        mainCardRect->object(), [rect = mainCardRect] { return rect->sizeDelta(); },
        [rect = mainCardRect](Vec2 s) { rect->SetSizeDelta(s); }, size, duration);
  }
}

void GearButton::Select() {
  if (!partSO || !configSO) return;
  if (!IsDone(configSO->equipFTUE) && partSO->PartType() == QZPartType::Body) return;
  if (!partSO->IsUnlocked()) return;  // A transform bot's offer is not part of this game.
  if (isSelected) {
    isSelected = false;
    return DeSelect();
  }
  if (InUpgradeLesson()) {
    Show(m_FTUECardHand, false);
    Show(m_FTUEUpgradeHand, true);
    for (const auto& equip : {equipGearButtonSlot_1, equipGearButtonSlot_2})
      if (equip && equip->EquipButton()) equip->EquipButton()->SetInteractable(false);
    if (!partSO->IsUpgradable()) TopUpUpgradeLesson(*partSO);
  }
  if (InNewWeaponLesson()) {
    Show(m_FTUECardHand, false);
    Show(m_FTUENewWeaponEquipHand, true);
    if (upgradeBtn) upgradeBtn->SetInteractable(false);
    if (equipGearButtonSlot_1 && equipGearButtonSlot_1->EquipButton())
      equipGearButtonSlot_1->EquipButton()->SetInteractable(true);
    if (equipGearButtonSlot_2 && equipGearButtonSlot_2->EquipButton())
      equipGearButtonSlot_2->EquipButton()->SetInteractable(false);
  }
  isSelected = true;
  const auto chassis = partSO.As<QZChassisSO>();
  if (chassis) {
    if (configSO->currentChassisSelected) configSO->currentChassisSelected->SetValue(partSO);
    ShowButtons(false);
    Show(upgradeBtn, true);
    Show(equipBtn, true);
    Show(equipBtn_2, false);
    Show(swapBtn, false);
    SetInteractable(equipBtn, true, false);
    SetEquipLabel(chassis->IsSpecial ? useBoss_Text : equipSlot_Text);
  } else {
    int slots = 0;
    if (const auto inUse = ChassisInUse())
      for (const BotPartSlot& slot : inUse->slots)
        if (slot.PartType() == partSO->PartType()) ++slots;
    isNotSlotPart = slots == 0;
    isMoreThanOneSlot = slots > 1;
    ShowButtons(isMoreThanOneSlot);
    Show(upgradeBtn, true);
    Show(equipBtn, true);
    Show(equipBtn_2, isMoreThanOneSlot);
    Show(swapBtn, false);
    SetInteractable(equipBtn, true, false);
    SetInteractable(equipBtn_2, isMoreThanOneSlot, false);
    SetEquipLabel(isMoreThanOneSlot ? equipSlot1_Text : equipSlot_Text);
    SetEquipLabel2(equipSlot2_Text);
  }
  if (partSO->IsNew()) partSO->SetNewItem(false);
  Show(newIcon, false);
  using Code = CharacterUIEventCode;
  if (chassis && chassis->IsSpecial) {
    GameEventHandler::Invoke(Code::OnSelectSpecial, chassis);
    GameEventHandler::Invoke(Code::OnShowPopup);
    GameEventHandler::Invoke(Code::OnHidePowerInfo);
  } else if (chassis) {
    GameEventHandler::Invoke(Code::PureOnClosePopup);
    GameEventHandler::Invoke(Code::OnShowPowerInfo);
  }
  const bool upperLesson = IsDone(configSO->buildTabFTUE) && !IsDone(configSO->equipUpperFTUE);
  if (upgradeBtn) upgradeBtn->SetInteractable(IsDone(configSO->equipFTUE) && !upperLesson && !InNewWeaponLesson());
  if (const auto holder = CurrentGearHolder::Instance()) holder->swapSO = partSO;

  // The equip buttons by the part's state.
  if (!chassis && partSO->IsEquipped) {
    slotIndex = 0;
    if (const auto inUse = ChassisInUse())
      for (const BotPartSlot& slot : inUse->slots)
        if (slot.PartType() == partSO->PartType() && slot.Part() == partSO) {
          slotIndex = GearSlotHelper::GetSlotIndex(slot.PartSlotType);
          break;
        }
    if (isMoreThanOneSlot) {
      SetEquipLabel(slotIndex == 0 ? unEquippedSlot_Text : equipSlot1_Text);
      SetEquipLabel2(slotIndex == 1 ? unEquippedSlot_Text : equipSlot2_Text);
      Show(equipBtn, true);
      Show(equipBtn_2, true);
    } else {
      SetEquipLabel(unEquippedSlot_Text);
      SetEquipLabel2(unEquippedSlot_Text);
      Show(equipBtn, slotIndex == 0);
      Show(equipBtn_2, slotIndex == 1);
    }
    if (equipGearButtonSlot_1) equipGearButtonSlot_1->LoadSpriteButton(slotIndex == 0);
    if (equipGearButtonSlot_2) equipGearButtonSlot_2->LoadSpriteButton(slotIndex == 1);
    return;
  }
  for (const auto& equip : {equipGearButtonSlot_1, equipGearButtonSlot_2})
    if (equip) equip->LoadSpriteButton(false);
  if (chassis && partSO->IsEquipped) {
    SetEquipLabel(equippedSlot_Text);
    SetInteractable(equipBtn, false, true);
    HandleButtonWhenEquipedSpecial();
    ConvertTextEquiped(usedBoss_Text);
    return;
  }
  if (!chassis) {
    isDisable = isNotSlotPart || isEquipBossBody();
    if (isDisable) {
      SetEquipLabel(noSlot_Text);
      SetInteractable(equipBtn, false, true);
      Show(equipBtn_2, false);
    }
  }
  HandleButtonWhenEquipedSpecial();
  if (equipBtn) equipBtn->SetInteractable(!isDisable);
  Show(claimRVButton, false);
  if (chassis && chassis->IsSpecial && !chassis->IsClaimedRV()) {
    GameEventHandler::Invoke(BossFightEventCode::OnSelectBossLockInventory, chassis);
    Show(equipBtn, false);
    Show(claimRVButton, true);
  }
}

void GearButton::DeSelect() {
  if (InUpgradeLesson() || InNewWeaponLesson()) {
    Show(m_FTUECardHand, true);
    Show(m_FTUEUpgradeHand, false);
    Show(m_FTUENewWeaponEquipHand, false);
  }
  OnEquipAction.Clear();
  isSelected = false;
  if (!partSO || !partSO->IsUnlocked()) return;
  if (configSO) {
    const float duration = configSO->amimationDuration;
    if (infoButtonRect) tween::MoveAnchored(infoButtonRect, configSO->buttonsDeSelectedPosition_Default, duration);
    if (mainCardRect) {
      tween::To(
          mainCardRect->object(), [rect = mainCardRect] { return rect->sizeDelta(); },
          [rect = mainCardRect](Vec2 s) { rect->SetSizeDelta(s); }, configSO->cardDeSelectedSizeDelta_Default,
          duration);
    }
  }
  for (const auto& button : {upgradeBtn, equipBtn, equipBtn_2, swapBtn, claimRVButton}) Show(button, false);
}

// Equipping.

void GearButton::OnEquipEvent() {
  if (!isSelected || !partSO) return;
  const auto chassis = partSO.As<QZChassisSO>();
  if (chassis) GameEventHandler::Invoke(CharacterUIEventCode::OnTabSpecial, chassis->IsSpecial);
  IsSameSlot();
  UpdateOutlineSelected();
  isSelected = false;
  Select();
  GameEventHandler::Invoke(CharacterUIEventCode::OnSwapPart);
  OnEquipAction.Raise();
}

bool GearButton::IsSameSlot() {
  isSameSlot = false;
  const auto holder = CurrentGearHolder::Instance();
  switch (partSlotEquip) {
    case QZPartSlot::Body:
      return false;
    case QZPartSlot::Upper_1:
    case QZPartSlot::Upper_2:
    case QZPartSlot::Front_1:
    case QZPartSlot::Wheels_1:
    case QZPartSlot::Wheels_2:
    case QZPartSlot::Wheels_3: {
      const auto saver = GearSaver::Instance();
      if (saver && partSO && saver->GetCurrentPartSO(partSlotEquip) == partSO) {
        isSameSlot = true;
        if (holder) holder->currentSO = partSO;
      }
      return isSameSlot;
    }
    default:
      if (holder) holder->currentSO = nullptr;
      return false;
  }
}

void GearButton::CheckEquipButton() {
  if (!partSO) return;
  if (isDisable) return SetEquipLabel(noSlot_Text);
  const QZPartType type = partSO->PartType();
  if (type == QZPartType::Body || type == QZPartType::Wheels) {
    if (equipBtn) equipBtn->SetInteractable(!partSO->IsEquipped);
  } else if (equipBtn) {
    equipBtn->SetInteractable(true);
  }
}

void GearButton::HandleButtonWhenEquipedSpecial() {
  if (!isEquipBossBody() || partSO.As<QZChassisSO>()) return;
  Show(equipBtn, true);
  Show(swapBtn, false);
  isDisable = true;
  SetEquipLabel(noSlot_Text);
  SetEquipLabel2(noSlot_Text);
  SetInteractable(equipBtn, false, true);
  SetInteractable(equipBtn_2, false, true);
  Show(equippedOutline, false);
}

void GearButton::ConvertTextEquiped(const std::string& text) {
  if (IsBossChassis()) SetEquipLabel(text);
}

void GearButton::EquipedIfSpecial() {
  const auto chassis = partSO.As<QZChassisSO>();
  if (!chassis) return;
  if (chassis->IsSpecial && chassis->CurrentInUse) chassis->CurrentInUse->SetValue(partSO);
  GameEventHandler::Invoke(CharacterUIEventCode::OnEquipedNotSpecial);
}

void GearButton::UpdateOutlineSelected() { Show(equippedOutline, partSO && partSO->IsEquipped); }
void GearButton::SetOutlineShown(bool shown) { Show(equippedOutline, shown); }

void GearButton::IgnoreLayout(bool ignore) {
  if (layoutElement) layoutElement->SetIgnored(ignore);
}

void GearButton::OnScroll(bool enable) {
  if (const auto scroll = object()->GetInParents<ScrollView>()) scroll->SetEnabled(enable);
}

void GearButton::CheckSwapCondition() {
  const auto holder = CurrentGearHolder::Instance();
  if (!holder) return;
  const auto pair = [&](QZPartSlot current, QZPartSlot swap) {
    holder->currentSlot = current;
    holder->swapSlot = swap;
  };
  switch (partSlot) {
    case QZPartSlot::Wheels_1:
      return pair(QZPartSlot::Wheels_1, QZPartSlot::Wheels_2);
    case QZPartSlot::Wheels_2:
      return pair(QZPartSlot::Wheels_2, QZPartSlot::Wheels_1);
    case QZPartSlot::Upper_1:
      return pair(QZPartSlot::Upper_1, QZPartSlot::Upper_2);
    case QZPartSlot::Upper_2:
      return pair(QZPartSlot::Upper_2, QZPartSlot::Upper_1);
    default:
      return;
  }
}

void GearButton::OnClosePopupEvent(const EventParams& params) {
  if (params.Find<QZPartSO>(0) == partSO) OnEquipEvent();
}

void GearButton::OnInfoClicked() {
  GameEventHandler::Invoke(CharacterUIEventCode::OnGearCardInfoPopUpShow, partSO, partSlot, Ref<GearButton>(this),
                           isDisable, isSameSlot, isMoreThanOneSlot, slotIndex, equipGearButtonSlot_1,
                           equipGearButtonSlot_2);
  if (!InUpgradeLesson()) return;
  Show(m_FTUECardHand, false);
  Show(m_FTUEUpgradeHand, false);
  GameEventHandler::Invoke(BCFTUEBlockAction::Unblock, object());
  OnScroll(true);
  GameEventHandler::Invoke(BCLogFTUEEventCode::EndOpenInfoPopup);
  GameEventHandler::Invoke(BCLogFTUEEventCode::StartClickUpgrade);
}

void GearButton::EndNewWeaponLesson() {
  if (newWeaponLessonEnded || !m_BCFTUESO) return;
  newWeaponLessonEnded = true;
  if (upgradeBtn) upgradeBtn->SetInteractable(true);
  for (const auto& equip : {equipGearButtonSlot_1, equipGearButtonSlot_2})
    if (equip && equip->EquipButton()) equip->EquipButton()->SetInteractable(true);
  OnScroll(true);
  if (m_BCFTUESO->FTUENewWeapon) m_BCFTUESO->FTUENewWeapon->SetValue(true);
  Show(m_FTUECardHand, false);
  Show(m_FTUENewWeaponEquipHand, false);
  GameEventHandler::Invoke(BCFTUEBlockAction::Unblock, object());
  GameEventHandler::Invoke(BCLogFTUEEventCode::EndNewWeapon_Equip);
}

// Feedback.

void GearButton::OnNotEnoughPower() {
  if (!isSelected) return;
  if (energyText) {
    const Ref<Text> text = energyText;
    tween::Sequence(text->object())
        .Append(tween::Tint(text, Color(1, 0, 0, 1), 1.5f))
        .AppendInterval(1.5f)
        .Append(tween::Tint(text, Color(1, 1, 1, 1), 1.5f));
  }
  if (energyBoxTransform) tween::PunchPosition(energyBoxTransform, {8, 0, 0}, 1.5f, 15, 1.f);
}

void GearButton::OnClaimBossComplete() {
  if (!isSelected) return;
  Show(equipBtn, true);
  Show(claimRVButton, false);
}

void GearButton::OnAutoOpenGearinfo(const EventParams& params) {
  if (!partSO || params.Find<QZPartSO>(0) != partSO) return;
  if (!isSelected) Select();
  OnInfoClicked();
}

void GearButton::OnShowEnergyLesson() {
  if (!m_GearListSelection || !energyBox) return;
  const auto& owned = m_GearListSelection->UnlockearButtons();
  if (std::ranges::find(owned, Ref<GearButton>(this)) == owned.end()) return;
  if (!m_GearListSelection->IsBetweenPanels(object())) return;
  const Ref<Canvas> canvas = energyBox->GetOrAdd<Canvas>();
  canvas->SetOverridesSorting(true);
  canvas->SetSortingOrder(9000);
  tween::PunchScale(energyBox, Vec3(0.2f), 1.f, 6, 1.f).Loops(-1);
}

void GearButton::OnFinishEnergyLesson() {
  if (!energyBox) return;
  tween::Kill(energyBox);
  energyBox->SetLocalScale(Vec3(1));
  if (const auto canvas = energyBox->Get<Canvas>()) DestroyComponentNow(canvas);
}

}  // namespace qz
