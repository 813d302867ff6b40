#pragma once

#include "game/foundation/timers/time_span_format.h"
#include "game/packs/dock/pack_dock_manager.h"
#include "game/shop/ads/rv_button_behavior.h"

namespace engine {
class Button;
class Image;
class SoundClip;
class Text;
}  // namespace engine

namespace qz {

class BCFTUESO;
class PackDockOpenByGemButton;
class PPrefBoolVariable;

/// One slot of the dock on the main screen: empty, a box waiting for its unlock, a box with its countdown, or a box
/// ready to open. A tap opens a ready box and shows the details of any other.
class QZPackDockSlotUI : public Component {
 public:
  void Refresh();
  void HandleBtnClicked();
  /// While a won box looks for a slot to take from another, a tap puts it here.
  void SetReplacing(bool replacing);
  /// The box lands in the slot; the dock remembers that it was shown.
  Routine PlayFillAnim();
  int slotIndex = 0;

 protected:
  void OnCreate() override;
  void OnStart() override { Start(StartLessons()); }
  void OnFrame() override;

 private:
  ENGINE_TYPE(QZPackDockSlotUI, Component);
  // The two box lessons: the first docked box (lesson 1) and the first box won in a match (lesson 2).
  Routine StartLessons();
  void OnDockChangedForLessons();
  Routine CheckSecondOpenNextFrame();
  Routine CheckFirstOpenNextFrame();
  void LessonsOnTap();
  bool SecondLessonAllowed() const;
  bool HasBox() const;
  PackDockSlotState State() const;
  void ShowHand(bool shown);

  Ref<Button> button;
  Ref<SceneObject> emptyGroup;
  Ref<SceneObject> boxGroup;
  Ref<Image> boxImage;
  Ref<Text> stateText;
  Ref<Image> stateBack;
  Ref<SceneObject> clockIcon;  ///< Beside a countdown.
  Ref<SceneObject> readyGlow;
  Ref<SceneObject> replaceMark;
  Ref<SoundClip> fillSound;
  TimeSpanFormat timeFormat;
  Color waitingColor = Color::FromBytes(0x3A, 0x4A, 0x7D);
  Color unlockingColor = Color::FromBytes(0x23, 0x2E, 0x54);
  Color readyColor = Color::FromBytes(0x4C, 0xD9, 0x64);

  Ref<SceneObject> ftueHand;
  Ref<PPrefBoolVariable> clickOpenBoxSlotFTUE;
  Ref<PPrefBoolVariable> startUnlockBoxSlot;
  Ref<PPrefBoolVariable> lootBoxSlotFTUE;
  Ref<PPrefBoolVariable> activeBoxSlotTheFirstTime;
  Ref<PPrefBoolVariable> clickOpenBoxSlotTheFirstTimeFTUE;
  Ref<PPrefBoolVariable> startUnlockBoxTheFirstTimeSlot;
  Ref<PPrefBoolVariable> lootBoxSlotTheFirstTimeFTUE;
  /// The shooter tutorial, whose lessons come first: the box lessons wait until its last step is done.
  Ref<BCFTUESO> m_BCFTUESO;

  std::string shownText_;
  bool replacing_ = false;
  bool askedFirstOpen_ = false;   ///< Lesson 1's open was asked for in this scene.
  bool askedSecondOpen_ = false;  ///< Lesson 2's.
};

/// The row of dock slots. When it starts it tells, once, whether boxes are arriving that the player has not yet seen
/// land, and then lands them one after another.
class QZPackDockUI : public Component {
 public:
  /// Raised once each time a dock screen starts, after its slots are set up: true when boxes then land.
  static Event<bool>& OnCheckFillAnimCompleted();
  /// Puts the box that waits for a slot into this one, in place of the box there.
  void ReplaceWith(int slotIndex);
  void CancelReplace();

 protected:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  ENGINE_TYPE(QZPackDockUI, Component);
  Routine Begin();
  Routine LandNew();
  void OnDockChanged();
  void OnShowReplaceUI(const EventParams& parameters);

  std::vector<Ref<QZPackDockSlotUI>> slots;
  Ref<SceneObject> replaceBar;  ///< Says what to do while a box waits for a slot, with a way out.
  Ref<GachaPack> replacing_;
  bool started_ = false;
  bool landing_ = false;
};

/// How many cards of a rarity a box promises, and the row that tells it.
struct RarityGuaranteedCardInfo {
  Ref<Text> rarityCardAmountTxt;
  Ref<SceneObject> groupGO;

  ENGINE_RECORD(RarityGuaranteedCardInfo);
};

/// The popup of a docked box: what it holds, how long it takes, and the ways to open it.
class QZPackDockSlotInfoUI : public Singleton<QZPackDockSlotInfoUI> {
 public:
  using RarityGuaranteedCardInfo = qz::RarityGuaranteedCardInfo;

  void Show(int slotIndex);
  void Hide();
  bool IsShowing() const { return popup && popup->IsActiveSelf(); }
  void OnStartUnlockClicked();
  void OnOpenNowButtonClicked();
  void OnRewardGranted(const RewardGrantedEventData& data);

 protected:
  void OnCreateInstance() override;
  void OnFrame() override;

 private:
  ENGINE_TYPE(QZPackDockSlotInfoUI, Singleton<QZPackDockSlotInfoUI>);
  void Fill();

  Ref<SceneObject> popup;
  Ref<Text> titleText;
  Ref<Image> boxImage;
  Ref<Text> coinRangeAmountTxt;
  Ref<Text> gemRangeAmountTxt;
  Ref<Text> cardRangeAmountTxt;
  Ref<Text> durationText;
  Ref<SceneObject> gemRow;
  OrderedMap<RarityType, RarityGuaranteedCardInfo> rarityGuaranteedCardInfoDictionary;
  Ref<Button> unlockBtn;
  Ref<Button> openNowBtn;
  Ref<PackDockOpenByGemButton> openByGemBtn;
  Ref<RVButtonBehavior> openByAdsBtn;
  Ref<Text> waitText;
  TimeSpanFormat timeFormat;

  int slotIndex_ = -1;
  PackDockSlotState shownState_ = PackDockSlotState::Empty;
};

}  // namespace qz
