/*
 * Draws one gear card from its part and keeps it current. SetPartSO() hands the part in and draws
 * it; later events about parts go through the same update methods, which ignore a part that is not
 * the card's own. SetPartSlot() comes after that, because it passes the part on to the equip
 * buttons. The tutorial lessons are checked when the card is enabled and again when it gets its
 * part, since a pooled card may have none at first, and OnDisable() takes their hands and blocker
 * down again.
 */
#include "game/garage/cards/gear_button.h"

#include <fmt/format.h>

#include "engine/render/texture/sprite.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout_item.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_rect.h"
#include "game/analytics/analytics_events.h"
#include "game/boss/boss_events.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/helpers/scene/component_helper.h"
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
#include "game/items/parts/part_slots.h"
#include "game/items/parts/qz_chassis_so.h"
#include "game/items/parts/qz_part_manager_so.h"
#include "game/tutorial/main_screen/ftue_main_scene.h"
#include "game/tutorial/main_screen/handle_ftue_character_ui.h"
#include "game/tutorial/shooter/bc_ftue_so.h"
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

// Lets a card layout leave out a label: a null text is skipped.
void SetText(const Ref<Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

}  // namespace

// Life.

void GearButton::OnCreate() {
  using Code = CharacterUIEventCode;
  GameEventHandler::AddActionEvent(Code::OnGearCardEquip, this, [this] { OnEquipEvent(); });
  // UpdateLevelUpgradeData has two overloads, so a lambda picks the one that takes the event's
  // parameters.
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
    // The card only announces the claim; its own picture changes later, when OnPartUnlocked or
    // OnClaimBossComplete comes back.
    claimRVButton->onClick.Add(this, [] { GameEventHandler::Invoke(BossFightEventCode::OnUnlockBoss, true); });
  }
}

void GearButton::OnStart() {
  m_GearListSelection = object()->GetInParents<GearListSelection>();
  if (upgradeBtn) upgradeBtn->onClick.Add(this, &GearButton::OnInfoClicked);
  // While a pre-built body is in use, cards of other parts lose their outline; chassis cards keep
  // theirs.
  if (isEquipBossBody() && !partSO.As<QZChassisSO>()) SetActive(equippedOutline, false);
}

void GearButton::OnDestroy() {
  // Character events are removed for the whole enum, so a new one needs no change here. Codes of
  // the other enums are listed by hand below and must match those added in OnCreate().
  for (const auto code : EnumValues<CharacterUIEventCode>()) GameEventHandler::RemoveActionEvent(EnumValue(code), this);
  for (const auto code :
       {EnumValue(PartManagementEventCode::OnPartCardChanged), EnumValue(PartManagementEventCode::OnPartUpgraded),
        EnumValue(PartManagementEventCode::OnPartUnlocked), EnumValue(BossFightEventCode::OnClaimBossComplete),
        EnumValue(FTUEEventCode::OnShowEnergyFTUE), EnumValue(FTUEEventCode::OnFinishShowEnergyFTUE)}) {
    GameEventHandler::RemoveActionEvent(code, this);
  }
  tween::Kill(object());
}

void GearButton::OnEnable() {
  CheckEquipLessons();
  CheckShooterLessons();
}

// The build screen's first equip and first upgrade point at the lesson's own part.
void GearButton::CheckEquipLessons() {
  if (!partSO || !configSO || !m_IsInventory()) return;
  // The card must match in three ways: its slot has the lesson's type, its part is unlocked, and
  // that part is the very one the lesson names.
  const bool lessonCard = GetPartTypeOfPartSlot(partSlot) == HandleFTUECharacterUI::partType_Equip_1() &&
                          partSO->IsUnlocked() && partSO == HandleFTUECharacterUI::partEquip1_FTUE();
  if (!lessonCard) return;
  // The equip lesson goes first, and the upgrade lesson is considered only once it is done. With
  // both done, the hand is left as it is.
  if (!IsDone(configSO->equipFTUE)) {
    SetActive(ftueHand, true);
  } else if (!IsDone(configSO->upgradeFTUE)) {
    SetActive(ftueHand, true);
    if (const auto director = FTUEMainScene::Instance()) director->ShowUpgradeMakeYouStronger();
  }
}

// Matches the slot's type alone, unlike CheckEquipLessons(), so several unlocked cards may show
// the hand together.
void GearButton::StartFTUEEquipUpper() {
  if (partSO && partSO->IsUnlocked() && GetPartTypeOfPartSlot(partSlot) == HandleFTUECharacterUI::partType_Equip_2())
    SetActive(ftueHand, true);
}

// A pooled card is enabled before the list takes it and gives it its part: the lessons are checked again then.
void GearButton::CheckShooterLessons() {
  // OnEnable() comes before OnStart(), so the parent list may not have been looked up yet, or the
  // card may have had no list above it at the time.
  if (!m_GearListSelection) m_GearListSelection = object()->GetInParents<GearListSelection>();
  if (!partSO || !m_BCFTUESO || !IsRunning()) return;
  // The new-weapon lesson asks for its blocker over a card that must answer a tap: the weapon opens now, not only
  // when the trophy road closes.
  if (InNewWeaponLesson() && !partSO->IsUnlocked()) partSO->TryUnlockIgnoreRequirement(true, true);
  // Turning the scroll off and blocking around this object belong together with the reverse calls
  // in OnDisable(); a change to one side needs the same on the other.
  if (InUpgradeLesson() || InNewWeaponLesson()) {
    OnScroll(false);
    SetActive(m_FTUECardHand, true);
    GameEventHandler::Invoke(BCFTUEBlockAction::Block, object(), BCFTUEBubbleText::None);
  }
  if (InNewWeaponLesson() && equipGearButtonSlot_1) {
    newWeaponLessonEnded = false;
    // This check runs from both OnEnable() and SetPartSO(). Removing the listener first keeps it
    // registered once, so one press does not end the lesson twice.
    equipGearButtonSlot_1->onClicked.Remove(this, &GearButton::EndNewWeaponLesson);
    equipGearButtonSlot_1->onClicked.Add(this, &GearButton::EndNewWeaponLesson);
  }
}

void GearButton::OnDisable() {
  if (energyText) {
    // The colour tween runs on the text's own object, so killing the card's tweens would miss it.
    // Stopped midway it would leave the text tinted, so white is put back for the next time the
    // card is shown.
    tween::Kill(energyText->object());
    energyText->SetColor(Color(1, 1, 1, 1));
  }
  for (const auto& hand : {m_FTUECardHand, m_FTUEUpgradeHand, m_FTUENewWeaponEquipHand}) SetActive(hand, false);
  if (m_BCFTUESO) {
    // Sent whether or not this card was in a lesson; having the lesson asset is enough.
    GameEventHandler::Invoke(BCFTUEBlockAction::Unblock, object());
    OnScroll(true);
  }
}

// Lookups.

Ref<Button> GearButton::GetButton() const { return object()->Get<Button>(); }
// Asking for the group adds one when the object has none, so this getter can change the object
// even though it is const.
Ref<UiGroup> GearButton::CanvasGroup() const { return object()->GetOrAdd<UiGroup>(); }
Ref<QZPartManagerSO> GearButton::SpecialSO() const { return configSO ? configSO->specialBotManagerSO : nullptr; }

// Null when the config or its variable is unset, and also when the stored item is not a chassis.
Ref<QZChassisSO> GearButton::ChassisInUse() const {
  return configSO && configSO->currentChassisInUse ? configSO->currentChassisInUse->value().As<QZChassisSO>() : nullptr;
}

// Asks about the chassis the player is using, while IsBossChassis() asks about the part on this
// card.
bool GearButton::isEquipBossBody() const {
  const auto chassis = ChassisInUse();
  return chassis && chassis->IsSpecial;
}

bool GearButton::IsBossChassis() const {
  const auto chassis = partSO.As<QZChassisSO>();
  return chassis && chassis->IsSpecial;
}

// True from the moment the build screen step is set until the info popup step is done, and only on
// the inventory card of the weapon to be upgraded.
bool GearButton::InUpgradeLesson() const {
  return m_BCFTUESO && partSO && m_BCFTUESO->FTUEOpenBuildUI && m_BCFTUESO->FTUEOpenBuildUI->value() &&
         !IsDone(m_BCFTUESO->FTUEOpenInfoPopup) && partSO == m_BCFTUESO->WeaponUpgradeFTUEPPref && m_IsInventory();
}

// The same kind of window for the new weapon: it opens with the second match's flag and closes
// with the lesson's own.
bool GearButton::InNewWeaponLesson() const {
  return m_BCFTUESO && partSO && m_BCFTUESO->FTUEStart2ndMatch && m_BCFTUESO->FTUEStart2ndMatch->value() &&
         !IsDone(m_BCFTUESO->FTUENewWeapon) && partSO == m_BCFTUESO->WeaponNewFTUEPPref && m_IsInventory();
}

// Data.

void GearButton::SetPartSO(Ref<QZPartSO> part) {
  partSO = std::move(part);
  // A null part clears the field but leaves the last pictures and texts standing.
  if (!partSO) return;
  // Packed like the part events, with the part at index 1, so the first drawing and later changes
  // share one path through the update methods.
  const EventParams params = EventParams::Of(partSO->partManagerSO, partSO);
  UpdateBasicData(params);
  UpdateLevelUpgradeData(params);
  CheckShooterLessons();
}

// Needs the part to be set already: without one the equip buttons of an ordinary slot are not set
// up, and the outline goes off.
void GearButton::SetPartSlot(QZPartSlot slot) {
  partSlot = slot;
  IsSameSlot();
  if (equipGearButtonSlot_1) {
    // A body has a single place, so one button gets the slot itself. Other parts get a button for
    // each of their type's two places, whichever slot was passed in.
    if (slot != QZPartSlot::Body) {
      SetUpSlotPartEquipButton();
    } else {
      equipGearButtonSlot_1->Setup(partSO, slot, this);
    }
  }
  SetActive(equippedOutline, partSO && partSO->IsEquipped);
}

// Indexes 0 and 1 ask for the first and second slot of the part's type, and each button then
// equips into its own.
void GearButton::SetUpSlotPartEquipButton() {
  if (!partSO) return;
  if (equipGearButtonSlot_1)
    equipGearButtonSlot_1->Setup(partSO, GearSlotHelper::GetSlotPartType(partSO->PartType(), 0), this);
  if (equipGearButtonSlot_2)
    equipGearButtonSlot_2->Setup(partSO, GearSlotHelper::GetSlotPartType(partSO->PartType(), 1), this);
}

void GearButton::UpdateBasicData(const EventParams& params) {
  // Events about parts reach each listening card, so a card drops those that name another part.
  if (!partSO || params.Find<QZPartSO>(1) != partSO) return;
  const bool unlocked = partSO->IsUnlocked();
  if (icon) icon->SetSprite(partSO->GetThumbnailImage());
  // A locked part is dimmed with a bluish grey, and an unlocked one keeps its own colours.
  if (icon) icon->SetColor(unlocked ? Color(1, 1, 1, 1) : Color(0.55f, 0.6f, 0.75f, 1));
  const float power = partSO->GetPower().value;
  // A part that needs no power hides the box, and so does a locked part whatever it needs.
  SetActive(energyBox, power > 0 && unlocked);
  SetText(energyText, fmt::format("{}", power));
  SetActive(lockIcon, !unlocked);
  SetActive(levelBadge, unlocked);
  if (configSO) {
    const RarityType rarity = partSO->GetRarityType();
    if (rarityImage) {
      if (const auto sprite = configSO->FrameOf(rarity, true)) rarityImage->SetSprite(sprite);
      // Rarities other than Legendary and Epic take the common colour. The colour is set even when
      // no frame sprite was found and the old one stays.
      rarityImage->SetColor(rarity == RarityType::Legendary ? configSO->legendaryColor
                            : rarity == RarityType::Epic    ? configSO->epicColor
                                                            : configSO->commonColor);
    }
    if (rarityWithoutCurvedImage) {
      if (const auto sprite = configSO->FrameOf(rarity, false)) rarityWithoutCurvedImage->SetSprite(sprite);
    }
  }
  // From here on both branches set the same objects, each to its own value, because a reused card
  // may still show the other kind.
  const bool boss = IsBossChassis();
  if (boss) {
    const auto chassis = partSO.As<QZChassisSO>();
    SetActive(foundInTransformBot, chassis->isTransformBot);
    SetActive(foundInArenaText, !chassis->isTransformBot);
    SetText(foundInArenaText, "Boss Fight");
    SetActive(gearNameText, false);
    // An unlocked boss shows one of two texts, its name or the general boss text, as
    // `showFullBossName` decides. A locked one shows neither.
    SetActive(bossNameText, unlocked && showFullBossName);
    SetText(bossNameText, partSO->GetDisplayName());
    SetActive(specialBossText, unlocked && !showFullBossName);
    SetActive(rarityImage, false);
    SetActive(rarityWithoutCurvedImage, true);
  } else {
    SetActive(foundInTransformBot, false);
    SetActive(foundInArenaText, true);
    SetText(foundInArenaText, fmt::format("Arena {}", partSO->foundInArena));
    SetActive(gearNameText, true);
    SetText(gearNameText, partSO->GetDisplayName());
    SetActive(bossNameText, false);
    SetActive(specialBossText, false);
    // An ordinary card changes frame with its lock, the first when unlocked and the second when
    // locked. A boss card above keeps the second in both states.
    SetActive(rarityImage, unlocked);
    SetActive(rarityWithoutCurvedImage, !unlocked);
  }
  if (equipBtn) equipBtn->SetInteractable(!isDisable);
  // A locked card shows where the part is found in place of a footer. An unlocked one shows the
  // footer with one of its two inner parts: the special one for a boss, the other for the rest.
  SetActive(footer, unlocked);
  SetActive(footerSpecial, unlocked && boss);
  SetActive(footerNonSpecial, unlocked && !boss);
  SetActive(foundInSection, !unlocked);
  SetActive(equippedOutline, partSO->IsEquipped);
  // Being equipped is not enough: IsSameSlot() must agree too before the shared holder takes this
  // part as the current one.
  if (partSO->IsEquipped && IsSameSlot()) {
    if (const auto holder = CurrentGearHolder::Instance()) holder->currentSO = partSO;
  }
  OnEquipEvent();
}

void GearButton::UpdateLevelUpgradeData(const EventParams& params) {
  if (!partSO || params.Find<QZPartSO>(1) != partSO) return;
  SetText(levelText, fmt::format("{}", partSO->GetCurrentUpgradeLevel()));
  SetActive(newIcon, partSO->IsNew());
  const GearCardProgress view = GearCardProgress::Of(*partSO, prefixProgressionCardsColor, suffixProgressionCardsColor);
  // At the top level both counts go in as 0, since the other overload reads a requirement of 0 or
  // less as the maximum.
  UpdateLevelUpgradeData(view.maxLevel ? 0 : view.owned, view.maxLevel ? 0 : view.required);
}

// Draws the counts it is given and does not ask the part for them, so a caller can show other
// numbers than the stored ones. With 3 and 10 the card shows progress unless the part is at its
// top level; with 0 and 0 it shows the maximum.
void GearButton::UpdateLevelUpgradeData(int currentNumOfCards, int requiredNumOfCards) {
  if (!partSO) return;
  const bool max = partSO->IsMaxUpgradeLevel() || requiredNumOfCards <= 0;
  const GearCardProgress view = GearCardProgress::For(max, currentNumOfCards, requiredNumOfCards,
                                                      prefixProgressionCardsColor, suffixProgressionCardsColor);
  SetActive(missingCardIcon, view.missingCardIcon);
  SetActive(upgradableIcon, view.upgradableIcon);
  if (progressionText) {
    // The maximum text is translated here and replaces the text of the view; the icons and the
    // fill still come from the view.
    progressionText->SetText(max ? LocalizationHelper::TranslateTerm(LocalizationTerm::ButtonTitle_MaxUpgraded)
                                 : view.text);
    if (configSO) {
      progressionText->SetFontSize(max ? configSO->maxUpgradeCardTextSize : configSO->notMaxUpgradeCardTextSize);
      if (const auto rect = progressionText->object()->Get<UiRect>()) {
        // The text's place follows the missing-card icon, the same test that picks the look of the
        // bar below, so the two change together.
        rect->SetAnchoredPosition(view.missingCardIcon ? configSO->insufficientCardQuantityToUpgradeTextPosition
                                                       : configSO->sufficientCardQuantityToUpgradeTextPosition);
      }
    }
  }
  if (progressBar) {
    progressBar->SetFillAmount(view.fill);
    if (configSO) {
      const bool enough = !view.missingCardIcon;
      // A missing sprite leaves the present one in place, while the colour is set either way.
      if (const auto sprite = enough ? configSO->sufficientCardQuantityToUpgradeSprite
                                     : configSO->insufficientCardQuantityToUpgradeSprite) {
        progressBar->SetSprite(sprite);
      }
      progressBar->SetColor(enough ? configSO->sufficientColor : configSO->insufficientColor);
    }
  }
}

// The two labels belong to the two equip buttons; a card without one of them can still be told its
// text, and nothing happens.
void GearButton::SetEquipLabel(const std::string& text) { SetText(equipText, text); }
void GearButton::SetEquipLabel2(const std::string& text) { SetText(equipText_2, text); }

}  // namespace qz
