/*
 * Answers the bus by lifting one named object above a blocker, showing hint bubbles and saving
 * finished steps. An event that names an object goes through LiftNamed to Lift and MakeBlocker;
 * for many lesson codes the same event without an object ends the step through EndStep or Clear.
 * lifted_, lockBackGroundFTUE and _currencyCanvasTemps describe the lift in progress, so Lift,
 * RaiseBlockerFor and BareBlocker start with Clear. The first equip lesson builds its own blocker,
 * and tap-to-continue lessons put a PointerDarkenUICallBack on theirs, which destroys the blocker
 * before running the lesson's action.
 */
#include "game/tutorial/main_screen/ftue_main_scene.h"

#include "engine/input/input.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/ui_rect.h"
#include "game/analytics/analytics_events.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/variables/basic_variables.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/framework/motion/vorovi.h"
#include "game/framework/visibility/animations/canvas_group_visibility.h"
#include "game/garage/build_screen/character_info_ui.h"
#include "game/home/home_events.h"
#include "game/items/modules/new_item_module.h"
#include "game/items/parts/qz_part_manager_so.h"
#include "game/items/parts/qz_part_so.h"
#include "game/packs/opening/open_pack_animation_sm.h"
#include "game/packs/packs_events.h"
#include "game/progression/progression_events.h"
#include "game/tutorial/main_screen/active_skill_ftue.h"
#include "game/tutorial/tutorial_events.h"
#include "game/tutorial/tutorial_flags.h"

namespace qz {

ENGINE_DESCRIBE(FTUEMainScene) {
  FIELD(eventSystem);
  REQUIRED(_darkenBackgroundPrefab);
  FIELD(_mainSceneUI);
  FIELD(_headerCanvas);
  FIELD(_footerCanvas);
  FIELD(_mainTabUI);
  FIELD(_buttonTrophyRoad);
  FIELD(scrollRect);
  FIELD(ftueShopHand);
  FIELD(equipBackground);
  FIELD(_mainSceneCurrencies);
  FIELD(equipBubbleText);
  FIELD(equipBubbleText_2);
  FIELD(equipBubbleText_3);
  FIELD(equipBubbleText_4);
  FIELD(equipBubbleText_5);
  FIELD(selectGameMode_BubbleText);
  FIELD(aNewGameModeIsAvailable_BubbleText);
  FIELD(tapToOpenBoxSlot_BubbleText);
  FIELD(greatJobNowGetYourReward_BubbleText);
  FIELD(itemsConsumesTheRobotsBodyPower_BubbleText);
  FIELD(overThePowerLimit);
  FIELD(tapToContinueFTUE);
  FIELD(skinUI_TapToContinue_FTUE);
  FIELD(seasonPass_PreludeSeason_FTUE);
  FIELD(seasonPass_CompleteMissions_FTUE);
  FIELD(activeSkillTutorialBubbleText1);
  FIELD(activeSkillTutorialBubbleText2);
  FIELD(activeSkillTutorialBubbleText3);
  FIELD(skinUI_PanelAnim);
  FIELD(tutorialHandPrefab);
  FIELD(m_IsFTUEFocus);
  FIELD(_tombrockBody);
  FIELD(_specialManagerSO);
  FIELD(highestTrophiesVar);
  FIELD(requiredTrophiesToUnlockActiveSkillVar);
  FIELD(FTUE_Equip);
  FIELD(FTUEUpgrade);
  FIELD(FTUE_PVP);
  FIELD(FTUE_OpenBoxSlot);
  FIELD(FTUE_LootBoxSlotFTUE);
  FIELD(FTUE_OnClickBoxSlotTheFirstTime);
  FIELD(FTUE_LootBoxSlotTheFirstTimeFTUE);
  FIELD(FTUE_ActiveBuildTab);
  FIELD(FTUE_ActiveSkillEnter);
  FIELD(FTUE_ActiveSkillClaim);
  FIELD(FTUE_ActiveSkillEquip);
  ACTION(ShowUpgradeMakeYouStronger);
  ACTION(ResetActiveSkillFTUE);
  ACTION(Clear);
}

ENGINE_DESCRIBE(PointerDarkenUICallBack) {}

namespace {

Ref<SceneObject> FirstObject(const EventParams& params) { return params.Find<SceneObject>(0); }

}  // namespace

void FTUEMainScene::OnCreateInstance() {
  using F = FTUEMainScene;
  GameEventHandler::AddActionEvent(BlockBackGround::Lock, this, &F::BareBlocker);
  GameEventHandler::AddActionEvent(BlockBackGround::LockDarkHasObject, this,
                                   [this](const EventParams& p) { LiftFromParams(p, true); });
  GameEventHandler::AddActionEvent(BlockBackGround::LockWhiteHasObject, this,
                                   [this](const EventParams& p) { LiftFromParams(p, false); });
  GameEventHandler::AddActionEvent(FTUEEventCode::OnFinishEquipFTUE, this, &F::OnBuildScreenOpened);
  GameEventHandler::AddActionEvent(FTUEEventCode::OnClickMoreButton, this, &F::OnClickMoreButton);
  GameEventHandler::AddActionEvent(FTUEEventCode::OnFinishUpgradeFTUE, this, &F::OnFinishUpgrade);
  GameEventHandler::AddActionEvent(FTUEEventCode::OnEquipUpperFTUECompleted, this, &F::Clear);
  GameEventHandler::AddActionEvent(FTUEEventCode::OnBossModeFTUE, this, &F::OnBossMode);
  for (const EnumValue code :
       {EnumValue(FTUEEventCode::OnRoyalModeFTUE), EnumValue(FTUEEventCode::OnDuelModeFTUE),
        EnumValue(FTUEEventCode::OnChoosenModeButton), EnumValue(FTUEEventCode::OnPlayBattleButton)}) {
    GameEventHandler::AddActionEvent(code, this, [this](const EventParams& p) { LiftFromParams(p, true); });
  }
  for (const EnumValue code :
       {EnumValue(FTUEEventCode::OnWaitEquipUpperFTUE), EnumValue(FTUEEventCode::OnEquipUpperFTUE)}) {
    GameEventHandler::AddActionEvent(code, this, [this](const EventParams& p) { LiftFromParams(p, false); });
  }
  GameEventHandler::AddActionEvent(FTUEEventCode::OnShowEnergyFTUE, this, &F::OnShowEnergy);
  GameEventHandler::AddActionEvent(FTUEEventCode::OnRoyalModeHighlinetArena, this, &F::OnRoyalModeHighlightArena);
  GameEventHandler::AddActionEvent(FTUEEventCode::OnClickOpenBoxSlotFTUE, this, &F::OnClickOpenBoxSlot);
  GameEventHandler::AddActionEvent(FTUEEventCode::OnSkinUI_FTUE, this, &F::OnSkinLesson);
  // Steps whose code names the object to lift while they run, and comes without one once they are over.
  GameEventHandler::AddActionEvent(FTUEEventCode::OnOpenBoxSlotFTUE, this, [this](const EventParams& p) {
    if (!LiftNamed(p)) EndStep({FTUE_OpenBoxSlot});
  });
  // The box won in a match says why it is lifted: first to unlock it, then, unlocking, to open it at once.
  GameEventHandler::AddActionEvent(FTUEEventCode::OnClickBoxTheFisrtTime, this, [this](const EventParams& p) {
    if (!LiftNamed(p, true, tapToOpenBoxSlot_BubbleText)) EndStep({FTUE_OnClickBoxSlotTheFirstTime});
  });
  GameEventHandler::AddActionEvent(FTUEEventCode::OnClickOpenBoxTheFirstTime, this, [this](const EventParams& p) {
    if (!LiftNamed(p, true, greatJobNowGetYourReward_BubbleText))
      EndStep({FTUE_LootBoxSlotTheFirstTimeFTUE, FTUE_ActiveBuildTab});
  });
  GameEventHandler::AddActionEvent(FTUEEventCode::OnPreludeSeasonUnlocked_FTUE, this, [this](const EventParams& p) {
    if (!LiftNamed(p, true, seasonPass_PreludeSeason_FTUE)) EndStep({});
  });
  GameEventHandler::AddActionEvent(FTUEEventCode::OnPreludeDoMission_FTUE, this, [this](const EventParams& p) {
    if (!LiftNamed(p, true, seasonPass_CompleteMissions_FTUE)) EndStep({});
  });
  GameEventHandler::AddActionEvent(FTUEBubbleText::SelectGameMode, this,
                                   [this](const EventParams& p) { OnBubble(p, selectGameMode_BubbleText, false); });
  GameEventHandler::AddActionEvent(FTUEBubbleText::ANewGameModeIsAvailable, this, [this](const EventParams& p) {
    OnBubble(p, aNewGameModeIsAvailable_BubbleText, false);
  });
  GameEventHandler::AddActionEvent(FTUEBubbleText::GreatJobNowGetYourReward, this, [this](const EventParams& p) {
    OnBubble(p, greatJobNowGetYourReward_BubbleText, true);
  });
  GameEventHandler::AddActionEvent(FTUEBubbleText::TapToOpenBoxSlot, this,
                                   [this](const EventParams& p) { OnBubble(p, tapToOpenBoxSlot_BubbleText, true); });
  GameEventHandler::AddActionEvent(MainSceneEventCode::OnClickButtonMain, this,
                                   [this] { ShowBubble(equipBubbleText_3, false); });
  GameEventHandler::AddActionEvent(MainSceneEventCode::OnClickButtonCharacter, this, &F::OnBuildScreenOpened);
  GameEventHandler::AddActionEvent(TrophyRoadEventCode::OnTrophyRoadOpened, this, &F::StepAside);
  GameEventHandler::AddActionEvent(TrophyRoadEventCode::OnTrophyRoadClosed, this, &F::StepBack);
  GameEventHandler::AddActionEvent(UnpackEventCode::OnUnpackStart, this, &F::StepAside);
  GameEventHandler::AddActionEvent(UnpackEventCode::OnUnpackDone, this, &F::OnUnpackDone);
  GameEventHandler::AddActionEvent(UnpackEventCode::OnOpenSubPackStart, this, &F::HideGreatJob);
}

void FTUEMainScene::OnDestroy() {
  // The opening outlives the scene: its skip button forgets this director now.
  if (openPackAnimation) openPackAnimation->OnSkipButtonClicked.RemoveAll(this);
}

// --- Lifting ------------------------------------------------------------------------------------------------------

void FTUEMainScene::LiftFromParams(const EventParams& params, bool opaque) {
  if (!LiftNamed(params, opaque)) Clear();
}

// The bubble is told first and in both cases, so an event without an object hides it even though
// Lift is not reached. The caller decides what the end of the step means: LiftFromParams only
// clears, others mark flags through EndStep.
bool FTUEMainScene::LiftNamed(const EventParams& params, bool opaque, const Ref<CanvasGroupVisibility>& bubble) {
  const Ref<SceneObject> named = FirstObject(params);
  ShowBubble(bubble, static_cast<bool>(named));
  if (named) Lift(named, opaque);
  return static_cast<bool>(named);
}

// Flags are marked before Clear sends StateBlockBackGroundFTUE::End, so that a listener finds the
// step already done. An empty list only clears.
void FTUEMainScene::EndStep(std::initializer_list<Ref<PPrefBoolVariable>> done) {
  for (const Ref<PPrefBoolVariable>& flag : done) MarkStepDone(flag);
  Clear();
}

void FTUEMainScene::Lift(const Ref<SceneObject>& object, bool opaque) {
  // Must come before lifted_ is replaced, or the record needed to put the former object back would
  // be lost. When the same object is lifted again, it is restored before its state is recorded
  // anew. A null object amounts to a plain Clear.
  Clear();
  if (!object) return;
  lifted_ = LiftedCanvas::Lift(object, HIGH_LINE_SORTING_ORDER);
  MakeBlocker(true, !opaque);
}

// The caller has already raised the canvases, so Clear here concerns only the former lift. An
// empty `lifted` gives a bare blocker that still dims.
void FTUEMainScene::RaiseBlockerFor(LiftedCanvas lifted) {
  Clear();
  lifted_ = std::move(lifted);
  MakeBlocker(static_cast<bool>(lifted_), false);
}

void FTUEMainScene::BareBlocker() {
  Clear();
  MakeBlocker(false, false);
}

void FTUEMainScene::MakeBlocker(bool withLift, bool transparent) {
  const Ref<SceneObject> parent = _mainSceneUI ? _mainSceneUI : object();
  lockBackGroundFTUE = Instantiate(_darkenBackgroundPrefab, parent);
  if (const auto canvas = lockBackGroundFTUE->Get<Canvas>()) {
    canvas->SetOverridesSorting(true);
    // With the default orders, footer 2 and header 50 fall under the blocker at 99, while a lifted
    // canvas at 9000 stays above it.
    canvas->SetSortingOrder(BLOCK_SORTING_ORDER);
  }
  // Only a real lift announces Start and sets the focus. Clear sends End for a bare blocker as
  // well, so listeners cannot count on Start and End coming in pairs.
  if (withLift && lifted_) {
    GameEventHandler::Invoke(StateBlockBackGroundFTUE::Start);
    if (m_IsFTUEFocus) m_IsFTUEFocus->SetValue(true);
    lifted_.SetOrder(HIGH_LINE_SORTING_ORDER);
  }
  if (transparent) {
    if (const auto image = lockBackGroundFTUE->GetInChildren<Image>(Inactive::Include))
      image->SetColor({0.f, 0.f, 0.f, 0.f});
  }
}

// Can run with nothing up: End is sent only when a blocker exists, and goes out while that blocker
// is still there. Bubbles stay as they are, so whoever showed one must also hide it.
void FTUEMainScene::Clear() {
  lifted_.Restore();
  // A tap-to-continue blocker takes itself away: the focus ends with it all the same.
  if (m_IsFTUEFocus) m_IsFTUEFocus->SetValue(false);
  if (lockBackGroundFTUE) {
    GameEventHandler::Invoke(StateBlockBackGroundFTUE::End);
    DestroyNow(lockBackGroundFTUE);
  }
  lockBackGroundFTUE = nullptr;
  for (LiftedCanvas& bar : _currencyCanvasTemps) bar.Restore();
  _currencyCanvasTemps.clear();
}

// Hides the lesson without ending it: lifted_ and the blocker are kept, no End is sent and the
// focus stays, so that StepBack can show the same lesson again after the trophy road or an
// unpacking.
void FTUEMainScene::StepAside() {
  lifted_.SetRaised(false);
  if (lockBackGroundFTUE) lockBackGroundFTUE->SetActive(false);
}

void FTUEMainScene::StepBack() {
  lifted_.SetRaised(true);
  if (lockBackGroundFTUE) lockBackGroundFTUE->SetActive(true);
}

// Call it after Lift, whose Clear would put these bars back and empty the list. Types without a
// bar are skipped, and a bar that was hidden is active only while it is being lifted.
void FTUEMainScene::RaiseCurrencies(const std::vector<CurrencyType>& types) {
  for (const CurrencyType type : types) {
    const Ref<Component>* bar = _mainSceneCurrencies.Find(type);
    if (!bar || !*bar) continue;
    const Ref<SceneObject> barObject = (*bar)->object();
    const bool wasActive = barObject->IsActiveSelf();
    barObject->SetActive(true);
    LiftedCanvas lifted = LiftedCanvas::Lift(barObject, HIGH_LINE_SORTING_ORDER);
    // A bar takes no taps of its own in a lesson: only the lifted object does.
    if (lifted.addedHitTesting || lifted.addedCanvas) lifted.canvas->SetHitTesting(false);
    lifted.addedHitTesting = false;
    barObject->SetActive(wasActive);
    _currencyCanvasTemps.push_back(std::move(lifted));
  }
}

// --- Tap to continue ------------------------------------------------------------------------------------------------

void FTUEMainScene::TapToContinue(std::function<void()> action, float wait, Ref<CanvasGroupVisibility> prompt) {
  Start(ShowPromptAfter(wait, std::move(prompt), std::move(action)));
}

// Without an action only the prompt appears and the blocker stays as it is. With one, taps start
// to count only after the wait, since the component that listens for them is added at the very
// end.
Routine FTUEMainScene::ShowPromptAfter(float wait, Ref<CanvasGroupVisibility> prompt, std::function<void()> action) {
  co_await Seconds(wait);
  ShowBubble(prompt, true);
  if (!action) co_return;
  // Sent here because the tap destroys the blocker outside Clear; the lessons' actions forget the
  // blocker first, so their Clear sends no End of its own.
  GameEventHandler::Invoke(StateBlockBackGroundFTUE::End);
  if (!lockBackGroundFTUE) BareBlocker();
  lockBackGroundFTUE->Add<PointerDarkenUICallBack>()->SetupPointerAction(std::move(action));
}

// A frame with no pointer held arms it, and presses count from the next frame on. If the finger
// that opened the lesson is still down, frames pass unarmed until it lifts; the frame that sees it
// up only arms, and the press after that runs the action.
void PointerDarkenUICallBack::OnFrame() {
  if (!armed_) {
    armed_ = !Input::PointerHeld();
    return;
  }
  if (!Input::PointerPressed()) return;
  // Moved to a local because destroying the blocker destroys this component with it. The action
  // runs last, so it may raise a new blocker without this one in the way.
  const auto action = std::move(action_);
  action_ = nullptr;
  DestroyNow(object());
  if (action) action();
}

// --- Scene start and the first equip --------------------------------------------------------------------------------

void FTUEMainScene::ClearTombrockNew() {
  if (!IsStepDone(FTUE_LootBoxSlotFTUE) || !_tombrockBody) return;
  if (const auto isNew = _tombrockBody->GetModule<NewItemModule>()) isNew->SetIsNew(false);
}

void FTUEMainScene::OnStart() {
  ClearTombrockNew();
  // Checked before the FTUE_PVP return, so a player past the first duel still gets this lesson.
  // The limit itself counts: with 100 required, 100 starts it and 99 does not.
  if (!IsStepDone(FTUE_ActiveSkillEnter) && highestTrophiesVar && requiredTrophiesToUnlockActiveSkillVar &&
      highestTrophiesVar->value() >= static_cast<float>(requiredTrophiesToUnlockActiveSkillVar->value()))
    StartActiveSkillFTUE();
  if (IsStepDone(FTUE_PVP)) return;
  if (_specialManagerSO) {
    for (const Ref<QZPartSO>& chassis : _specialManagerSO->GetItems<QZPartSO>()) {
      if (chassis) chassis->IsEquipped = false;
    }
  }
  // The first box comes before the equip lesson; OnUnpackDone opens that lesson once the box is
  // done.
  if (!IsStepDone(FTUE_LootBoxSlotFTUE)) {
    openPackAnimation = OpenPackAnimationSM::Instance();
    if (openPackAnimation) openPackAnimation->OnSkipButtonClicked.Add(this, &FTUEMainScene::HideGreatJob);
    return;
  }
  // Taken once at scene start: an upgrade finished later does not change it.
  // BuildScreenOpenedLater reads it to choose which bubble to hide.
  hasDoneEquipButNotUpgrade = IsStepDone(FTUE_Equip) && !IsStepDone(FTUEUpgrade);
  if (!IsStepDone(FTUE_Equip)) OpenEquipLesson();
  // Equip done and upgrade not: scrolling stays locked until OnFinishUpgrade, and bubble 4 stays
  // until the build screen opens.
  if (IsStepDone(FTUE_Equip) && !IsStepDone(FTUEUpgrade)) {
    if (scrollRect) scrollRect->SetEnabled(false);
    if (ftueShopHand) ftueShopHand->SetActive(true);
    ShowBubble(equipBubbleText_4, true);
  }
  if (!IsStepDone(FTUEUpgrade) && ftueShopHand) ftueShopHand->SetActive(true);
}

// Input is cut during set-up: one routine brings up the main tab, the other gives input back. The
// lesson lifts nothing itself, and OnBuildScreenOpened uses an empty lifted_ to tell this blocker
// from another lesson's.
void FTUEMainScene::OpenEquipLesson() {
  Start(EquipLessonNextFrame(false));
  if (eventSystem) eventSystem->SetActive(false);
  // At 0 the header falls below the blocker at 2, while the footer shares the blocker's order.
  if (_headerCanvas) _headerCanvas->SetSortingOrder(0);
  lockBackGroundFTUE = Instantiate(_darkenBackgroundPrefab, _mainSceneUI ? _mainSceneUI : object());
  if (const auto canvas = lockBackGroundFTUE->Get<Canvas>()) {
    canvas->SetOverridesSorting(true);
    canvas->SetSortingOrder(FOOTER_SORTING_ORDER_DEFAULT);
  }
  if (_footerCanvas) _footerCanvas->SetSortingOrder(FOOTER_SORTING_ORDER_DEFAULT);
  if (equipBubbleText) {
    if (const auto rect = equipBubbleText->Get<UiRect>()) rect->SetAnchoredPosition({0.f, -500.f});
  }
  ShowBubble(equipBubbleText, true);
  if (scrollRect) scrollRect->SetEnabled(false);
  Start(EquipLessonNextFrame(true));
}

// Serves both halves of the lesson's opening. Waiting zero seconds puts the work off until the
// routine resumes, instead of doing it inside OpenEquipLesson.
Routine FTUEMainScene::EquipLessonNextFrame(bool giveInput) {
  co_await Seconds(0.f);
  if (giveInput) {
    if (eventSystem) eventSystem->SetActive(true);
    if (ftueShopHand) ftueShopHand->SetActive(true);
    co_return;
  }
  if (_mainTabUI) _mainTabUI->SetActive(true);
  if (_headerCanvas) {
    _headerCanvas->SetEnabled(false);
    _headerCanvas->SetEnabled(true);
  }
  if (_buttonTrophyRoad) _buttonTrophyRoad->SetActive(true);
}

// Answers both the finished equip and each press on the character button, so it also runs after
// the lesson is over and its steps must bear repeating. The header order that OpenEquipLesson
// lowered to 0 goes back to 50.
void FTUEMainScene::OnBuildScreenOpened() {
  if (_headerCanvas) _headerCanvas->SetSortingOrder(HEADER_SORTING_ORDER_DEFAULT);
  if (_footerCanvas) _footerCanvas->SetSortingOrder(FOOTER_SORTING_ORDER_DEFAULT);
  // Only the first equip's own blocker: a lifted object of another lesson keeps its blocker.
  if (lockBackGroundFTUE && !lifted_) DestroyNow(lockBackGroundFTUE);
  ShowBubble(equipBubbleText, false);
  if (ftueShopHand) ftueShopHand->SetActive(false);
  Start(BuildScreenOpenedLater());
}

Routine FTUEMainScene::BuildScreenOpenedLater() {
  // Set only after the wait, so the first opening hides the background and bubble 2 after half a
  // second and later ones stop here. The upgrade branch leaves it false, so each opening hides
  // bubble 4 again.
  if (hasOpenCharacterTab) co_return;
  if (hasDoneEquipButNotUpgrade) {
    ShowBubble(equipBubbleText_4, false);
    co_return;
  }
  co_await Seconds(0.5f);
  if (equipBackground) equipBackground->SetActive(false);
  ShowBubble(equipBubbleText_2, false);
  hasOpenCharacterTab = true;
}

void FTUEMainScene::OnUnpackDone() {
  StepBack();
  if (!IsStepDone(FTUE_Equip) && IsStepDone(FTUE_LootBoxSlotFTUE)) OpenEquipLesson();
  ClearTombrockNew();
}

void FTUEMainScene::HideGreatJob() {
  // Sent without a parameter, which OnBubble reads as hide. Until the first loot box is marked
  // done the bubble stays, even if a sub-pack opens or the skip button is pressed.
  if (IsStepDone(FTUE_LootBoxSlotFTUE)) GameEventHandler::Invoke(FTUEBubbleText::GreatJobNowGetYourReward);
}

void FTUEMainScene::ShowUpgradeMakeYouStronger() { ShowBubble(equipBubbleText_5, true); }

void FTUEMainScene::ResetActiveSkillFTUE() {
  for (const auto& flag : {FTUE_ActiveSkillEnter, FTUE_ActiveSkillEquip, FTUE_ActiveSkillClaim}) {
    if (flag) flag->Clear();
  }
}

void FTUEMainScene::StartActiveSkillFTUE() {
  if (activeSkillRun_) return;
  activeSkillRun_ = object()->Add<ActiveSkillFTUERun>();
  activeSkillRun_->Begin(this);
}

// --- Answers of the bus ---------------------------------------------------------------------------------------------

void FTUEMainScene::ShowBubble(const Ref<CanvasGroupVisibility>& bubble, bool show) {
  if (!bubble) return;
  if (show) {
    bubble->object()->SetActive(true);
    bubble->Show();
  } else {
    bubble->Hide();
  }
}

// A first parameter means show and none means hide: OnClickOpenBoxSlot sends `true`, HideGreatJob
// sends nothing. Hiding does not take the blocker away; that is left to Clear.
void FTUEMainScene::OnBubble(const EventParams& params, Ref<CanvasGroupVisibility> bubble, bool blocker) {
  const bool show = params.size() > 0 && params.Has(0);
  if (show && blocker) BareBlocker();
  ShowBubble(bubble, show);
}

// Trades bubble 5 for bubble 3 half a second later, as long as the upgrade is not done. A press on
// Main hides bubble 3.
void FTUEMainScene::OnClickMoreButton() {
  ShowBubble(equipBubbleText_5, false);
  if (IsStepDone(FTUEUpgrade)) return;
  Start(ShowBubbleAfter(0.5f, equipBubbleText_3));
}

Routine FTUEMainScene::ShowBubbleAfter(float wait, Ref<CanvasGroupVisibility> bubble) {
  co_await Seconds(wait);
  ShowBubble(bubble, true);
}

Routine FTUEMainScene::PlaySkinPanelAfter(float wait) {
  co_await Seconds(wait);
  if (skinUI_PanelAnim) skinUI_PanelAnim->Play();
}

void FTUEMainScene::OnFinishUpgrade() {
  if (scrollRect) scrollRect->SetEnabled(true);
}

void FTUEMainScene::OnBossMode(const EventParams& params) {
  if (LiftNamed(params)) return;
  GameEventHandler::Invoke(LogFTUEEventCode::EndEnterBossUI);
  GameEventHandler::Invoke(LogFTUEEventCode::StartPlayBossFight);
  EndStep({});
}

void FTUEMainScene::OnRoyalModeHighlightArena(const EventParams& params) {
  if (!LiftNamed(params)) return Clear();
  RaiseCurrencies({CurrencyType::Standard, CurrencyType::EventTicket});
}

void FTUEMainScene::OnClickOpenBoxSlot(const EventParams& params) {
  // Without an object the box step is over. The flag saved below is the one that lets HideGreatJob
  // work and OnUnpackDone open the equip lesson.
  if (LiftNamed(params)) return;
  GameEventHandler::Invoke(FTUEBubbleText::GreatJobNowGetYourReward, true);
  EndStep({FTUE_LootBoxSlotFTUE});
}

void FTUEMainScene::OnShowEnergy(const EventParams& params) {
  const auto lesson = params.TryGet<int>(0);
  const Ref<CharacterInfoUI> info = FindInScenes<CharacterInfoUI>();
  if (!lesson || !info || !info->PowerPanel()) return;
  // Lifted before TapToContinue, so that the tap listener goes onto this dimming blocker and not
  // onto a bare one.
  Lift(info->PowerPanel(), true);
  energyPulse_ = info->BreakthingAnimation();
  if (energyPulse_) energyPulse_->Play();
  Ref<CanvasGroupVisibility> bubble;
  if (*lesson == 1) {
    GameEventHandler::Invoke(DesignEvent::Popup, "Start");
    bubble = overThePowerLimit;
  } else if (*lesson == 0) {
    GameEventHandler::Invoke(LogFTUEEventCode::StartPower);
    bubble = itemsConsumesTheRobotsBodyPower_BubbleText;
  } else {
    return;
  }
  const int index = *lesson;
  // The bubble shows at once, the prompt and the tap follow after 2 seconds. The action captures
  // the index and the bubble by value because it runs long after this handler has returned.
  TapToContinue(
      [this, index, bubble] {
        ShowBubble(tapToContinueFTUE, false);
        if (energyPulse_) {
          if (const auto tween = energyPulse_.As<VORoviTween>()) tween->Rewind();
        }
        energyPulse_ = nullptr;
        if (index == 1) {
          GameEventHandler::Invoke(DesignEvent::Popup, "Complete");
        } else {
          GameEventHandler::Invoke(LogFTUEEventCode::EndPower);
          GameEventHandler::Invoke(LogFTUEEventCode::StartUpgrade);
        }
        ShowBubble(bubble, false);
        // The tap took the blocker; what was lifted goes back as it was.
        lockBackGroundFTUE = nullptr;
        Clear();
        // Comes last, so that a listener may lift something new without the Clear above undoing
        // it.
        GameEventHandler::Invoke(FTUEEventCode::OnFinishShowEnergyFTUE);
      },
      2.f, tapToContinueFTUE);
  ShowBubble(bubble, true);
}

void FTUEMainScene::OnSkinLesson(const EventParams& params) {
  const Ref<SceneObject> lock = FirstObject(params);
  if (!lock) return;
  Start(PlaySkinPanelAfter(0.25f));
  Lift(lock, true);
  TapToContinue(
      [this] {
        GameEventHandler::Invoke(LogFTUEEventCode::EndSkinUI);
        ShowBubble(skinUI_TapToContinue_FTUE, false);
        if (skinUI_PanelAnim) skinUI_PanelAnim->InversePlay();
        // The tap has already destroyed it; forgotten here so that Clear neither destroys it again
        // nor sends a second End, and only restores the lifted object and the focus.
        lockBackGroundFTUE = nullptr;
        Clear();
      },
      2.f, skinUI_TapToContinue_FTUE);
}

}  // namespace qz
