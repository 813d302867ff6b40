#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "game/economy/currency_type.h"
#include "game/foundation/events/event_params.h"
#include "game/foundation/singleton.h"
#include "game/tutorial/lifted_canvas.h"

namespace engine {
class Canvas;
class ScrollView;
}  // namespace engine

namespace qz {

class ActiveSkillFTUERun;
class BoolVariable;
class CanvasGroupVisibility;
class FloatVariable;
class IntVariable;
class OpenPackAnimationSM;
class PPrefBoolVariable;
class QZPartManagerSO;
class QZPartSO;
class VORoviBase;

/// The main screen's lessons: features ask on the bus for one of their objects to be lifted above a blocker that dims
/// the rest, so that only that object takes a tap, and for the hint bubbles; this director answers, runs the
/// tap-to-continue lessons (the power limit, the skins) and records the steps that end with it.
class FTUEMainScene : public Singleton<FTUEMainScene> {
 public:
  static constexpr int BLOCK_SORTING_ORDER = 99;
  static constexpr int HIGH_LINE_SORTING_ORDER = 9000;
  static constexpr int HEADER_SORTING_ORDER_DEFAULT = 50;
  static constexpr int FOOTER_SORTING_ORDER_DEFAULT = 2;

  /// True while an object is lifted above the blocker.
  bool IsShowingFTUE() const { return static_cast<bool>(lifted_); }
  Ref<SceneObject> LiftedObject() const { return lifted_.object; }
  Ref<SceneObject> Blocker() const { return lockBackGroundFTUE; }
  void ShowUpgradeMakeYouStronger();
  /// Makes the active-skill lesson new again; for developers.
  void ResetActiveSkillFTUE();
  void StartActiveSkillFTUE();

  /// Lifts `object` above a blocker that dims the screen (`opaque`) or only stops taps.
  void Lift(const Ref<SceneObject>& object, bool opaque);
  /// A blocker that stops every tap, with nothing lifted.
  void BareBlocker();
  void Clear();
  /// Makes `lifted` the lifted object of a blocker of this director, as `Lift` does; the active-skill lesson lifts
  /// several objects itself and hands the first one here.
  void RaiseBlockerFor(LiftedCanvas lifted);

  // The saved steps, which other pieces read through the instance.
  Ref<PPrefBoolVariable> FTUE_Equip;
  Ref<PPrefBoolVariable> FTUEUpgrade;
  Ref<PPrefBoolVariable> FTUE_PVP;
  Ref<PPrefBoolVariable> FTUE_OpenBoxSlot;
  Ref<PPrefBoolVariable> FTUE_LootBoxSlotFTUE;
  Ref<PPrefBoolVariable> FTUE_OnClickBoxSlotTheFirstTime;
  Ref<PPrefBoolVariable> FTUE_LootBoxSlotTheFirstTimeFTUE;
  Ref<PPrefBoolVariable> FTUE_ActiveBuildTab;
  Ref<PPrefBoolVariable> FTUE_ActiveSkillEnter;
  Ref<PPrefBoolVariable> FTUE_ActiveSkillClaim;
  Ref<PPrefBoolVariable> FTUE_ActiveSkillEquip;

  // Read by the active-skill lesson.
  Ref<SceneObject> tutorialHandPrefab;
  Ref<CanvasGroupVisibility> activeSkillTutorialBubbleText1;
  Ref<CanvasGroupVisibility> activeSkillTutorialBubbleText2;
  Ref<CanvasGroupVisibility> activeSkillTutorialBubbleText3;

 protected:
  void OnCreateInstance() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  ENGINE_TYPE(FTUEMainScene, Singleton<FTUEMainScene>);

  void LiftFromParams(const EventParams& params, bool opaque);
  /// Lifts the object that a lesson step's code names, showing `bubble` with it, or hides the bubble when the code
  /// names none, as it does once the step is over; true when it lifted one.
  bool LiftNamed(const EventParams& params, bool opaque = true, const Ref<CanvasGroupVisibility>& bubble = nullptr);
  /// Marks the steps done and takes the blocker away.
  void EndStep(std::initializer_list<Ref<PPrefBoolVariable>> done);
  void MakeBlocker(bool withLift, bool transparent);
  void StepAside();
  void StepBack();
  void RaiseCurrencies(const std::vector<CurrencyType>& types);
  void TapToContinue(std::function<void()> action, float wait, Ref<CanvasGroupVisibility> prompt);
  Routine ShowPromptAfter(float wait, Ref<CanvasGroupVisibility> prompt, std::function<void()> action);
  void OpenEquipLesson();
  Routine EquipLessonNextFrame(bool giveInput);
  void OnBuildScreenOpened();
  Routine BuildScreenOpenedLater();
  void OnUnpackDone();
  void ClearTombrockNew();
  void HideGreatJob();
  Routine ShowBubbleAfter(float wait, Ref<CanvasGroupVisibility> bubble);
  Routine PlaySkinPanelAfter(float wait);

  // Answers of the bus.
  void OnClickMoreButton();
  void OnFinishUpgrade();
  void OnBossMode(const EventParams& params);
  void OnRoyalModeHighlightArena(const EventParams& params);
  void OnClickOpenBoxSlot(const EventParams& params);
  void OnShowEnergy(const EventParams& params);
  void OnSkinLesson(const EventParams& params);
  void OnBubble(const EventParams& params, Ref<CanvasGroupVisibility> bubble, bool blocker);

  static void ShowBubble(const Ref<CanvasGroupVisibility>& bubble, bool show);

  Ref<SceneObject> eventSystem;  ///< Inactive, it stops every input.
  Ref<SceneObject> _darkenBackgroundPrefab;
  Ref<SceneObject> _mainSceneUI;
  Ref<Canvas> _headerCanvas;
  Ref<Canvas> _footerCanvas;
  Ref<SceneObject> _mainTabUI;
  Ref<SceneObject> _buttonTrophyRoad;
  Ref<ScrollView> scrollRect;
  Ref<SceneObject> ftueShopHand;
  Ref<SceneObject> equipBackground;
  OrderedMap<CurrencyType, Ref<Component>> _mainSceneCurrencies;  ///< The header's bar of each.
  Ref<CanvasGroupVisibility> equipBubbleText;
  Ref<CanvasGroupVisibility> equipBubbleText_2;
  Ref<CanvasGroupVisibility> equipBubbleText_3;
  Ref<CanvasGroupVisibility> equipBubbleText_4;
  Ref<CanvasGroupVisibility> equipBubbleText_5;
  Ref<CanvasGroupVisibility> selectGameMode_BubbleText;
  Ref<CanvasGroupVisibility> aNewGameModeIsAvailable_BubbleText;
  Ref<CanvasGroupVisibility> tapToOpenBoxSlot_BubbleText;
  Ref<CanvasGroupVisibility> greatJobNowGetYourReward_BubbleText;
  Ref<CanvasGroupVisibility> itemsConsumesTheRobotsBodyPower_BubbleText;
  Ref<CanvasGroupVisibility> overThePowerLimit;
  Ref<CanvasGroupVisibility> tapToContinueFTUE;
  Ref<CanvasGroupVisibility> skinUI_TapToContinue_FTUE;
  Ref<CanvasGroupVisibility> seasonPass_PreludeSeason_FTUE;
  Ref<CanvasGroupVisibility> seasonPass_CompleteMissions_FTUE;
  Ref<VORoviBase> skinUI_PanelAnim;
  Ref<BoolVariable> m_IsFTUEFocus;
  Ref<QZPartSO> _tombrockBody;
  Ref<QZPartManagerSO> _specialManagerSO;
  Ref<FloatVariable> highestTrophiesVar;
  Ref<IntVariable> requiredTrophiesToUnlockActiveSkillVar;

  Ref<SceneObject> lockBackGroundFTUE;
  LiftedCanvas lifted_;  ///< The canvas and hit testing given to the lifted object.
  std::vector<LiftedCanvas> _currencyCanvasTemps;
  Ref<OpenPackAnimationSM> openPackAnimation;
  Ref<VORoviBase> energyPulse_;  ///< The power panel's, while its lesson runs.
  Ref<ActiveSkillFTUERun> activeSkillRun_;
  bool hasDoneEquipButNotUpgrade = false;
  bool hasOpenCharacterTab = false;
};

/// On a blocker: the first press anywhere runs the action and takes the blocker away.
class PointerDarkenUICallBack : public Component {
 public:
  void SetupPointerAction(std::function<void()> action) { action_ = std::move(action); }

 private:
  ENGINE_TYPE(PointerDarkenUICallBack, Component);
  void OnFrame() override;

  std::function<void()> action_;
  bool armed_ = false;  ///< A press that was already down when it came does not count.
};

}  // namespace qz
