#pragma once

#include "game/foundation/events/event_params.h"
#include "game/foundation/singleton.h"
#include "game/items/rarity_type.h"

namespace engine {
class Button;
class Text;
class UiRect;
}  // namespace engine

namespace qz {

class BCFTUESO;
class PPrefBoolVariable;
class CanvasGroupVisibility;
class EquipGearButton;
class GearButton;
class GearStatUI;
class QZPartSO;
class SkinListView;
class UpgradeGearButton;

/// The popup over the build screen for one part: its name, rarity, description and stats with what the next level
/// adds, the upgrade, the equip buttons (a fold-out list of the two slots for a part with two of them on the chassis)
/// and its skins. It holds a card of its own whose labels and buttons it reuses.
class GearInfoPopup : public Singleton<GearInfoPopup> {
 public:
  /// [part, slot, card, isDisable, isSameSlot, isMoreThanOneSlot, slotIndex, first equip button, second equip button].
  void GetPartSO(const EventParams& params);
  /// Moves the popup out and gives the build screen back.
  void OnClose();
  /// The close button: also puts back the last owned skin and folds the slot list away.
  void CloseButtonClick();
  void OpenEquipSlot();
  void UpdateData();
  void UpdateStatsData();
  void UpdateUpgradeData();
  void UpdateCardsData();
  void HandleEquipButton();
  void SetEquipButtonText(const std::string& content);
  void SetDefaultButton();
  void OnGearCardEquip();
  void OnClickClaimBossBtn();
  Ref<QZPartSO> PartSO() const { return partSO; }
  bool IsShowing() const { return isShowing; }

  bool isShowing = false;
  bool hasSwap = false;

 private:
  ENGINE_TYPE(GearInfoPopup, Singleton<GearInfoPopup>);
  void OnCreateInstance() override;
  void OnGetCardsClicked();
  void OnStart() override;
  void OnDestroy() override;
  void OnSendBotInfo(const EventParams& params);
  void OnPartChanged(const EventParams& params);
  void OnClaimBossComplete();
  void OnEquipClicked(int index);
  void SetSlotOf(const Ref<EquipGearButton>& button, const Ref<EquipGearButton>& from, int index);
  Routine DelayedEquipLabel();
  Routine AfterOwnEquip();
  void EndUpgradeLesson();
  void ShowTabs(bool shown) const;
  void FitPanel();
  bool IsChassis() const;
  bool IsBossChassis() const;

  float equipSlotAndchorPosYOn = 0, equipSlotAndchorPosYOff = -40;
  float equipSlotSizeDeltaYOn = 230, equipSlotSizeDeltaYOff = 0;
  Ref<SceneObject> btnHolderEquip, btnHolderUpgrade, equipSlotHolder;
  Ref<EquipGearButton> EquipSlot_1_ButtonDefault, EquipSlot_2_ButtonDefault, EquipSlot_1_Button, EquipSlot_2_Button;
  Ref<UiRect> equipPanel;
  Ref<Button> swapButton, openEquipSlotBtn, closeBtn;
  Ref<Text> equipListSlotText, equipDefault_1_Text, equipDefault_2_Text;
  Ref<SkinListView> skinListView;
  Ref<SceneObject> skinSection;  ///< Hidden for a part without skins.
  std::vector<Ref<Text>> gearNames;
  Ref<Text> upgradeCost;
  Ref<SceneObject> maxLevel, requirementText;
  Ref<GearButton> gearButton;
  Ref<UpgradeGearButton> upgradeGearButton;
  Ref<Button> getCardsButton, claimRVButton;
  Ref<GearStatUI> hpStatUI, atkStatUI, energyStatUI, resistanceStatUI, agilityStatUI, speedStatUI, rangeStatUI,
      reloadStatUI;
  Ref<Text> gearDescription;
  Ref<SceneObject> m_FTUEHandle_1;
  Ref<BCFTUESO> m_BCFTUESO;
  Ref<PPrefBoolVariable> upgradeFTUE;  ///< The main screen's upgrade lesson is done; none counts as done.
  std::map<RarityType, Ref<SceneObject>> rarityLabels;
  Ref<CanvasGroupVisibility> canvasGroupVisibility;
  Ref<UiRect> rectTransform;  ///< The panel that slides in and out.

  Ref<QZPartSO> partSO;
  Ref<GearButton> mainGearButton;
  int slotIndex = 0;
  bool isCallFromGearButton = false;
  bool isMoreThanOneSlot = false;
  bool isDisableEquip = false;
  bool hasNoSlot = false;
  bool isSelectEquipSlot = false;
  bool listensToOpen = true;
  bool upgradeLessonRunning = false;
  float originalEquipPanelX = 0;
  float _hpTotalSpecial = 0, _atkTotalSpecial = 0;
  float fullPanelHeight = 0;  ///< With the skins' room and every stat.
  float statRowPitch = 92;    ///< A row of two stats and its spacing.

  std::string equipSlot_Text = "EQUIP", equippedSlot_Text = "EQUIPPED", unEquippedSlot_Text = "UNEQUIP";
  std::string noSlot_Text = "NO SLOT", used_Text = "USED", use_Text = "USE";
  /// Put before the upgrade's price.
  static constexpr const char* moneyIcon = "<size=60><voffset=-5><sprite name=Standard></voffset></size>";
};

}  // namespace qz
