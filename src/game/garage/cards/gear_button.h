#pragma once

#include "engine/content/action_list.h"
#include "game/foundation/events/event_params.h"
#include "game/foundation/prelude.h"
#include "game/items/part_types.h"

namespace engine {
class Button;
class Sprite;
class Image;
class LayoutItem;
class Text;
class UiGroup;
class UiRect;
}  // namespace engine

namespace qz {

class BCFTUESO;
class PPrefBoolVariable;
class EquipGearButton;
class GearButtonConfigSO;
class GearListSelection;
class QZChassisSO;
class QZPartManagerSO;
class QZPartSO;

/// One tile of the build screen's parts: icon, rarity frame, level, cards towards the next level and badges. Tapped,
/// it reveals its buttons: info, one or two equip buttons (into a slot, out of it, or across to the other slot of the
/// kind), swap and, for an unclaimed boss body, claim.
class GearButton : public Component {
 public:
  Ref<QZPartSO> PartSO() const { return partSO; }
  void SetPartSO(Ref<QZPartSO> part);
  QZPartSlot PartSlot() const { return partSlot; }
  void SetPartSlot(QZPartSlot slot);
  QZPartSlot PartSlotEquip() const { return partSlotEquip; }
  void SetPartSlotEquip(QZPartSlot slot) { partSlotEquip = slot; }
  bool IsSelected() const { return isSelected; }
  bool IsDisable() const { return isDisable; }
  void SetDisable(bool disable) { isDisable = disable; }
  bool IsSameSlotNow() const { return isSameSlot; }
  bool IsMoreThanOneSlot() const { return isMoreThanOneSlot; }
  int SlotIndex() const { return slotIndex; }
  Ref<EquipGearButton> EquipGearButtonSlot_1() const { return equipGearButtonSlot_1; }
  Ref<EquipGearButton> EquipGearButtonSlot_2() const { return equipGearButtonSlot_2; }
  Ref<Button> GetButton() const;
  Ref<Button> InfoButton() const { return upgradeBtn; }
  Ref<UiGroup> CanvasGroup() const;
  Ref<LayoutItem> LayoutElement() const { return layoutElement; }
  Ref<QZPartManagerSO> SpecialSO() const;
  /// The chassis in use is a boss's pre-built body.
  bool isEquipBossBody() const;
  /// The card lives in the build screen's list, not in the info popup.
  bool m_IsInventory() const { return static_cast<bool>(m_GearListSelection); }

  void Select();
  void DeSelect();
  /// Refreshes the card after an equip.
  void OnEquipEvent();
  void UpdateBasicData(const EventParams& params);
  void UpdateLevelUpgradeData(const EventParams& params);
  /// The progress view for given counts; the cards-to-next-level bar calls it while it counts up.
  void UpdateLevelUpgradeData(int currentNumOfCards, int requiredNumOfCards);
  bool IsSameSlot();
  void SetUpSlotPartEquipButton();
  void CheckEquipButton();
  void HandleButtonWhenEquipedSpecial();
  void ConvertTextEquiped(const std::string& text);
  void EquipedIfSpecial();
  void UpdateOutlineSelected();
  void SetOutlineShown(bool shown);
  void IgnoreLayout(bool ignore);
  void OnScroll(bool enable);
  void OnSwapEvent() { IsSameSlot(); }
  void CheckSwapCondition();
  void OnClosePopupEvent(const EventParams& params);
  void SetEquipLabel(const std::string& text);
  void SetEquipLabel2(const std::string& text);
  /// Runs the info button's click: opens the gear info popup for this part.
  void OnInfoClicked();
  /// The two lessons of the shooter mode that take place on a card.
  bool InUpgradeLesson() const;
  bool InNewWeaponLesson() const;
  /// Points at the card in the build screen's second equip lesson.
  void StartFTUEEquipUpper();

  ActionList<> OnEquipAction;  ///< At the end of every equip refresh; loses its listeners on every deselect.

  // Labels of the equip buttons; fixed texts.
  std::string equipSlot_Text = "EQUIP", equipSlot1_Text = "EQUIP 1", equipSlot2_Text = "EQUIP 2";
  std::string equippedSlot_Text = "EQUIPPED", unEquippedSlot_Text = "UNEQUIP", noSlot_Text = "NO SLOT";
  std::string useBoss_Text = "USE", usedBoss_Text = "USED";

 private:
  ENGINE_TYPE(GearButton, Component);
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void CheckShooterLessons();
  void CheckEquipLessons();
  void OnDisable() override;
  void OnDestroy() override;
  void OnNotEnoughPower();
  void OnClaimBossComplete();
  void OnAutoOpenGearinfo(const EventParams& params);
  void OnShowEnergyLesson();
  void OnFinishEnergyLesson();
  void EndNewWeaponLesson();
  void ShowButtons(bool twoSlots);
  void SetInteractable(const Ref<Button>& button, bool interactable, bool grey);
  bool IsBossChassis() const;
  Ref<QZChassisSO> ChassisInUse() const;

  bool showFullBossName = true;
  std::string prefixProgressionCardsColor = "<color=#FF4757>", suffixProgressionCardsColor = "</color>";
  Ref<GearButtonConfigSO> configSO;
  Ref<EquipGearButton> equipGearButtonSlot_1, equipGearButtonSlot_2;
  Ref<Image> lockIcon, rarityImage, rarityWithoutCurvedImage, newIcon, icon, upgradableIcon, missingCardIcon;
  Ref<SceneObject> energyBox, footer, footerNonSpecial, footerSpecial, foundInSection, foundInTransformBot;
  Ref<Text> energyText, progressionText, levelText, foundInArenaText, bossNameText, specialBossText;
  Ref<SceneObject> levelBadge;  ///< Holds the level; a part not found yet has none to show.
  Ref<UiRect> mainCardRect, infoButtonRect;
  Ref<SceneObject> energyBoxTransform;
  Ref<Image> progressBar;
  Ref<LayoutItem> layoutElement;
  QZPartSlot partSlot = QZPartSlot::Body;
  Ref<SceneObject> ftueHand, m_FTUECardHand, m_FTUEUpgradeHand, m_FTUENewWeaponEquipHand;
  Ref<BCFTUESO> m_BCFTUESO;
  Ref<Image> equippedOutline;
  Ref<Button> upgradeBtn, equipBtn, equipBtn_2, swapBtn, claimRVButton;
  Ref<Text> equipText, equipText_2, gearNameText;
  bool isDisable = false;
  bool isSameSlot = false;
  QZPartSlot partSlotEquip = QZPartSlot::Body;
  Ref<QZPartSO> partSO;
  Ref<GearListSelection> m_GearListSelection;
  int slotIndex = 0;
  bool isMoreThanOneSlot = false;
  bool isSelected = false;
  bool isNotSlotPart = false;
  bool newWeaponLessonEnded = false;
};

/// One equip button of a gear card: equips its part into its own slot, takes it out, or moves it across.
class EquipGearButton : public Component {
 public:
  void OnButtonClick();
  /// The unequip look while the part is in.
  void LoadSpriteButton(bool isEquip);
  void Setup(Ref<QZPartSO> part, QZPartSlot slot, Ref<GearButton> card);
  Ref<QZPartSO> PartSO() const { return partSO; }
  QZPartSlot PartSlot() const { return partSlot; }
  Ref<Image> ImageButton() const { return imageButton; }
  Ref<Button> EquipButton() const { return button; }
  Ref<GearButton> Card() const { return gearButton; }

  ActionList<> onClicked;  ///< After every click that did something; for the lessons.

 private:
  ENGINE_TYPE(EquipGearButton, Component);
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void EquipInto(const Ref<QZPartSO>& part, QZPartSlot slot) const;

  Ref<GearButton> gearButton;
  Ref<QZPartSO> partSO;
  QZPartSlot partSlot = QZPartSlot::Body;
  Ref<Image> imageButton, gearImageBtn;
  Ref<Sprite> equipSprite, unEquipSprite;
  Color equipColor{0.3f, 0.85f, 0.39f, 1.f};  ///< The button's face where it is drawn as a shape.
  Color unEquipColor{0.23f, 0.29f, 0.49f, 1.f};
  Ref<PPrefBoolVariable> Equip, FTUE_PVP, buildTabFTUE, equipUpperFTUE;  ///< Steps done; none counts as done.
  Ref<SceneObject> ftueHand;
  Ref<Button> button;
};

}  // namespace qz
