/*
 * Runs the play button and the mode chooser, with the tutorial steps that lead to them. The
 * chooser's buttons end in HandleChoosenMode, which checks the medals and then either saves the
 * mode and lets OnBattle act on it, or shows a toast. The play button bypasses that path and
 * enters Battle directly. The isCondition methods pick the tutorial step from flags and medals, so
 * setting a flag can close one step and open the next. Routines delay some hints and check the
 * state again after waiting, because the player may have moved on.
 */
#include "game/home/play/play_mode_group.h"

#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/text/locale/localization.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/ui_rect.h"
#include "game/analytics/analytics_events.h"
#include "game/analytics/analytics_support.h"
#include "game/boss/boss_events.h"
#include "game/boss/ladder/boss_fight_streak_handle.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/helpers/scene/component_helper.h"
#include "game/foundation/variables/basic_variables.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/visibility/animations/canvas_group_visibility.h"
#include "game/home/home_events.h"
#include "game/home/mode_variable.h"
#include "game/home/play/match_scene_switch.h"
#include "game/home/play/pvp_play_button.h"
#include "game/home/play/qz_open_boss_map_button.h"
#include "game/match/arenas/pvp_arena_so.h"
#include "game/packs/dock/pack_dock_manager.h"
#include "game/packs/packs_events.h"
#include "game/progression/progression_events.h"
#include "game/progression/trophy_road/arena_variables.h"
#include "game/shop/toast_ui.h"
#include "game/tutorial/main_screen/ftue_main_scene.h"
#include "game/tutorial/main_screen/home_screen_idle.h"
#include "game/tutorial/shooter/bc_ftue_so.h"
#include "game/tutorial/tutorial_events.h"

namespace qz {

ENGINE_DESCRIBE(PlayModeGroup) {
  FIELD(soundBattleClick);
  FIELD(soundShowBossMapClick);
  FIELD(imageMode);
  FIELD(closeBtn);
  FIELD(visibility).Note("The whole play panel.");
  REQUIRED(selectModeUI);
  FIELD(battleBtn).Note("The play button.");
  FIELD(modesBtn);
  FIELD(handFTUEModes);
  FIELD(m_WinStreakBanner);
  FIELD(listModesBtn);
  FIELD(singleModeObject);
  FIELD(battleModeObject);
  REQUIRED(currentChosenModeVariable);
  REQUIRED(m_HighestAchievedMedalsVariable);
  FIELD(requiredNumOfMedalsToUnlockSingleMode);
  FIELD(requiredNumOfMedalsToUnlockBossMode);
  FIELD(requiredNumOfMedalsToUnlockBattleMode);
  REQUIRED(highestArenaVariable);
  FIELD(isActiveFullSlotBox);
  FIELD(m_CumulatedWinMatch);
  FIELD(handFTUEPlay);
  FIELD(handchoosenModeFTUE);
  FIELD(pprefBoolFTUE_Upgrade);
  FIELD(pprefBoolFTUE_PVP);
  FIELD(pPrefBoolFTUEBattleBoss);
  FIELD(pPrefBoolBattleBossFightingUI);
  FIELD(pPrefBoolBattleRoyal);
  FIELD(m_BCFTUESO);
  FIELD(bossFightStreakHandle);
  FIELD(m_ScaleDown);
  FIELD(m_TimeScaleDown);
  FIELD(m_ScaleUp);
  FIELD(m_TimeScaleUp);
  ACTION(OnClickPlayBtn);
  ACTION(ChooseSingleMode);
  ACTION(ChooseBattleMode);
  ACTION(ChooseBossMode);
  ACTION(ShowModeUI);
  ACTION(HideModeUI);
  ACTION(Show);
  ACTION(ShowFromButton);
  ACTION(UpdateView);
}

namespace {

// An unassigned flag counts as off, so code that needs to know a step is undone must also check
// that the flag exists.
bool IsOn(const Ref<PPrefBoolVariable>& flag) { return flag && flag->value(); }
void SetOn(const Ref<PPrefBoolVariable>& flag) {
  if (flag) flag->SetValue(true);
}

}  // namespace

void PlayModeGroup::OnCreate() {
  if (closeBtn) closeBtn->onClick.Add(this, &PlayModeGroup::HideModeUI);
  if (battleBtn) battleBtn->onClick.Add(this, &PlayModeGroup::OnClickPlayBtn);
  // Looked up with find, so a chooser may leave out a mode, or leave its button empty, and the
  // other buttons still get their handlers.
  if (const auto it = listModesBtn.find(Mode::Normal); it != listModesBtn.end() && it->second)
    it->second->onClick.Add(this, &PlayModeGroup::ChooseSingleMode);
  if (const auto it = listModesBtn.find(Mode::Boss); it != listModesBtn.end() && it->second)
    it->second->onClick.Add(this, &PlayModeGroup::ChooseBossMode);
  if (const auto it = listModesBtn.find(Mode::Battle); it != listModesBtn.end() && it->second)
    it->second->onClick.Add(this, &PlayModeGroup::ChooseBattleMode);
  GameEventHandler::AddActionEvent(MainSceneEventCode::OnClickOnSelectingButton, this, &PlayModeGroup::HideModeUI);
  GameEventHandler::AddActionEvent(MainSceneEventCode::OnClickButtonMain, this, &PlayModeGroup::OnClickButtonMain);
  // Clearing ftueRunning_ stops no routine. OnUpdateStartFTUE reads it after its wait and drops
  // the single-mode hint if the player has gone elsewhere.
  GameEventHandler::AddActionEvent(MainSceneEventCode::OnClickButtonCharacter, this, [this] { ftueRunning_ = false; });
  GameEventHandler::AddActionEvent(TrophyRoadEventCode::OnTrophyRoadOpened, this, [this] { ftueRunning_ = false; });
  GameEventHandler::AddActionEvent(TrophyRoadEventCode::OnTrophyRoadClosed, this, &PlayModeGroup::RestartFTUE);
  GameEventHandler::AddActionEvent(UnpackEventCode::OnUnpackStart, this, [this] { ftueRunning_ = false; });
  GameEventHandler::AddActionEvent(UnpackEventCode::OnUnpackDone, this, [this] {
    if (IsOn(pprefBoolFTUE_Upgrade)) RestartFTUE();
  });
  m_HighestAchievedMedalsVariable->onValueChanged.Add(this, &PlayModeGroup::OnMedalsChanged);
}

void PlayModeGroup::OnStart() {
  if (m_BCFTUESO) {
    const Ref<SceneObject> play = battleBtn ? battleBtn->object() : nullptr;
    if (!IsOn(m_BCFTUESO->FTUEStartFirstMatch)) {
      SetActive(handFTUEPlay, true);
      GameEventHandler::Invoke(BCFTUEBlockAction::Block, play, BCFTUEBubbleText::StartFirstMatch);
      GameEventHandler::Invoke(BCLogFTUEEventCode::StartFirstMatch);
    }
    if (IsOn(m_BCFTUESO->FTUEOpenInfoPopup) && !IsOn(m_BCFTUESO->FTUEStart2ndMatch)) {
      SetActive(handFTUEPlay, true);
      GameEventHandler::Invoke(BCFTUEBlockAction::Block, play, BCFTUEBubbleText::Start2ndMatch);
      GameEventHandler::Invoke(BCLogFTUEEventCode::Start2ndMatch);
    }
  }
  // Creates the stored key if it is missing and brings the saved mode into the run-time value.
  currentChosenModeVariable->AdjustSaveMode();
  if (isActiveFullSlotBox && !isActiveFullSlotBox->value()) {
    if (const auto dock = PackDockManager::Instance(); dock && dock->IsFull()) {
      isActiveFullSlotBox->SetValue(true);
      GameEventHandler::Invoke(DesignEvent::FullSlotBoxSlot);
    }
  }
  RestartFTUE();
  Start(ModeLessonsWhenIdle());
}

Routine PlayModeGroup::ModeLessonsWhenIdle() {
  // Medals are won in matches, away from this screen: a mode they opened is pointed out once the screen is back
  // and free, and again at each start until its lesson is done.
  if (!isConditionBossFTUE() && !isConditionBattleRoyalFTUE()) co_return;
  for (HomeScreenIdleWatch idle; !idle.HeldFor(0.6f);) co_await NextFrame();
  // An open chooser needs no pointer towards it: ModeHintsWhenUncovered gives the lesson there.
  // OnMedalsChanged tests the conditions again, so a lesson finished during the wait is not shown.
  if (!isShowingModeUI) OnMedalsChanged();
}

float PlayModeGroup::Medals() const { return m_HighestAchievedMedalsVariable->value(); }

// The requirement is inclusive: with 200 required, 200 medals are enough and 199.5 are not. An
// unassigned requirement counts as 0, which is why the Boss and Battle lesson conditions check
// that the variable exists before calling this.
bool PlayModeGroup::IsReached(const Ref<IntVariable>& required) const {
  return Medals() >= static_cast<float>(required ? required->value() : 0);
}

bool PlayModeGroup::isConditionSingleFTUE() const {
  return IsOn(pprefBoolFTUE_Upgrade) && pprefBoolFTUE_PVP && !pprefBoolFTUE_PVP->value();
}

// Follows the single-mode lesson, since it needs pprefBoolFTUE_PVP on where that one needs it off.
// In the same way pPrefBoolBattleBossFightingUI separates it from the Battle lesson, so this
// condition is never true together with either of the other two.
bool PlayModeGroup::isConditionBossFTUE() const {
  // No lesson for a mode that the chooser does not offer.
  return ModeButtonObject(Mode::Boss) && pPrefBoolBattleBossFightingUI && !pPrefBoolBattleBossFightingUI->value() &&
         IsOn(pprefBoolFTUE_PVP) && requiredNumOfMedalsToUnlockBossMode &&
         IsReached(requiredNumOfMedalsToUnlockBossMode);
}

bool PlayModeGroup::isConditionBattleRoyalFTUE() const {
  return pPrefBoolBattleRoyal && !pPrefBoolBattleRoyal->value() && IsOn(pPrefBoolBattleBossFightingUI) &&
         requiredNumOfMedalsToUnlockBattleMode && IsReached(requiredNumOfMedalsToUnlockBattleMode);
}

Ref<SceneObject> PlayModeGroup::ModeButtonObject(Mode mode) const {
  const auto it = listModesBtn.find(mode);
  return it != listModesBtn.end() && it->second ? it->second->object() : nullptr;
}

void PlayModeGroup::OnClickPlayBtn() {
  if (m_BCFTUESO) {
    if (!IsOn(m_BCFTUESO->FTUEStartFirstMatch)) GameEventHandler::Invoke(BCLogFTUEEventCode::EndFirstMatch);
    if (IsOn(m_BCFTUESO->FTUEOpenInfoPopup) && !IsOn(m_BCFTUESO->FTUEStart2ndMatch))
      GameEventHandler::Invoke(BCLogFTUEEventCode::End2ndMatch);
  }
  // Playing from here counts as having done the single-mode lesson: isConditionSingleFTUE turns
  // false, and the Boss lesson can begin once its medals are reached.
  SetOn(pprefBoolFTUE_PVP);
  // Saved before the event, so a listener that reads the mode finds Battle. No medal requirement
  // is checked on this path.
  currentChosenModeVariable->SetGameMode(Mode::Battle);
  GameEventHandler::Invoke(BattleBetEventCode::OnEnterBattle, highestArenaVariable->value());
  ReportPlayScreen();
}

void PlayModeGroup::ReportPlayScreen() {
  // The match is already on its way: whatever goes wrong here costs only the report.
  try {
    const auto battleIt = listModesBtn.find(Mode::Battle);
    const Ref<PvPPlayBattleModeButton> battle = battleIt != listModesBtn.end() && battleIt->second
                                                    ? battleIt->second->object()->Get<PvPPlayBattleModeButton>()
                                                    : nullptr;
    // Jumps to the catch below, so a chooser without this button logs an error and sends no
    // report.
    if (!battle) throw std::runtime_error("the chooser has no battle button");
    const auto bossIt = listModesBtn.find(Mode::Boss);
    const Ref<QZOpenBossMapButton> boss =
        bossIt != listModesBtn.end() && bossIt->second ? bossIt->second->object()->Get<QZOpenBossMapButton>() : nullptr;
    // A chooser without the boss entry reports it locked.
    const bool bossUnlocked = boss && boss->isUnlocked();
    // The order is wins, boss state, boss progress, battle state, battle requirement. With the
    // boss locked and Battle open it sends the win count, "locked", "0", "unlocked" and the
    // trophies Battle requires.
    GameEventHandler::Invoke(
        LogFirebaseEventCode::PlayScreenReached, m_CumulatedWinMatch ? m_CumulatedWinMatch->value() : 0,
        std::string(bossUnlocked ? "unlocked" : "locked"), bossUnlocked ? boss->StateText() : std::string("0"),
        std::string(battle->IsUnlockedMode() ? "unlocked" : "locked"), battle->RequiredNumOfTrophyToUnlock());
  } catch (const std::exception& exception) {
    LogException(exception);
    LogError("{}-{}", LogErrorKeyGA::Key, exception.what());
  }
}

void PlayModeGroup::ChooseSingleMode() {
  if (isConditionSingleFTUE()) {
    SetOn(pprefBoolFTUE_PVP);
    SetActive(handchoosenModeFTUE, false);
    GameEventHandler::Invoke(LogFTUEEventCode::EndPlaySingle);
    GameEventHandler::Invoke(FTUEEventCode::OnDuelModeFTUE);
  }
  ScaleEffectWinStreak();
  HandleChoosenMode(Mode::Normal, requiredNumOfMedalsToUnlockSingleMode);
}

void PlayModeGroup::ChooseBossMode() {
  if (isConditionBossFTUE()) {
    // This is not the flag that isConditionBossFTUE reads, so the condition stays true until
    // pPrefBoolBattleBossFightingUI is set.
    SetOn(pPrefBoolFTUEBattleBoss);
    SetActive(handchoosenModeFTUE, false);
    GameEventHandler::Invoke(LogFTUEEventCode::EndEnterBossUI);
    GameEventHandler::Invoke(LogFTUEEventCode::StartPlayBossFight);
    GameEventHandler::Invoke(FTUEEventCode::OnBossModeFTUE);
  }
  HandleChoosenMode(Mode::Boss, requiredNumOfMedalsToUnlockBossMode);
}

void PlayModeGroup::ChooseBattleMode() {
  if (isConditionBattleRoyalFTUE()) {
    SetActive(handchoosenModeFTUE, false);
    GameEventHandler::Invoke(LogFTUEEventCode::EndPlayBattle);
    GameEventHandler::Invoke(FTUEEventCode::OnRoyalModeSelectArena);
  }
  HandleChoosenMode(Mode::Battle, requiredNumOfMedalsToUnlockBattleMode);
}

void PlayModeGroup::HandleChoosenMode(Mode mode, const Ref<IntVariable>& requiredNumOfMedals) {
  ScaleEffectButton(ModeButtonObject(mode));
  if (IsReached(requiredNumOfMedals)) {
    // Must come before OnBattle, which takes no argument and reads the mode from this variable.
    currentChosenModeVariable->SetGameMode(mode);
    OnBattle();
    return;
  }
  // The saved mode stays as it was. The toast names the whole requirement, not what is missing:
  // with 200 medals of 250 it says 250.
  CreateNoticeTextFade(fmt::format("{}", requiredNumOfMedals ? requiredNumOfMedals->value() : 0));
}

void PlayModeGroup::OnBattle() {
  const Mode mode = currentChosenModeVariable->value();
  if (const auto sound = SoundManager::Instance())
    sound->PlayLoopSFX(mode == Mode::Boss ? EnumValue(soundShowBossMapClick) : EnumValue(soundBattleClick), 1.f);
  // Choosing any mode but Boss ends the boss streaks, even when Battle has so far only raised its
  // opening event.
  if (mode != Mode::Boss && bossFightStreakHandle) bossFightStreakHandle->ResetAllStreak();
  switch (mode) {
    case Mode::Normal:
      MatchSceneSwitch::Enter(SceneName::PvP);
      break;
    case Mode::Battle:
      GameEventHandler::Invoke(BattleBetEventCode::OnBattleBetOpened);
      break;
    case Mode::Boss:
      GameEventHandler::Invoke(BossFightEventCode::OnBossMapOpened);
      break;
  }
}

void PlayModeGroup::ShowModeUI() {
  isShowingModeUI = true;
  SetActive(handFTUEPlay, false);
  SetActive(handFTUEModes, false);
  SetActive(handchoosenModeFTUE, false);
  // Reading the flag also clears it, so only the first opening after OnMedalsChanged set it raises
  // these. The flag does not tell which of the two texts was raised there, so both codes go out,
  // this time without the true.
  if (std::exchange(newModeWords_, false)) {
    GameEventHandler::Invoke(FTUEBubbleText::ANewGameModeIsAvailable);
    GameEventHandler::Invoke(FTUEBubbleText::SelectGameMode);
  }
  selectModeUI->Show();
  GameEventHandler::Invoke(PlayModePopup::Enable);
  // Each opening gets its own number. If the chooser is closed and reopened during the wait, the
  // routine of opening 1 finds the counter at 2 and ends, leaving the hint to the newer one.
  Start(ModeHintsWhenUncovered(++chooserOpenings_));
}

Routine PlayModeGroup::ModeHintsWhenUncovered(int opening) {
  // The chooser also opens by itself back from a match, when another popup (the piggy bank's first showing) may
  // open over it: a new mode's button is lifted once nothing has covered it for a moment, never from under that popup.
  const std::optional<Mode> taught = isConditionSingleFTUE()        ? std::optional(Mode::Normal)
                                     : isConditionBossFTUE()        ? std::optional(Mode::Boss)
                                     : isConditionBattleRoyalFTUE() ? std::optional(Mode::Battle)
                                                                    : std::nullopt;
  if (!taught) co_return;
  // A lesson already on screen (the chooser's button lifted on the main screen) goes on at once.
  const auto director = FTUEMainScene::Instance();
  const bool lessonShowing = director && director->IsShowingFTUE();
  // The clear time must be unbroken: after 0.2 seconds clear, one frame with something else over
  // the button's centre puts the count back to 0. Hitting nothing counts as clear. When a lesson
  // is already showing, the loop is skipped along with the checks inside it.
  for (float uncovered = 0.f; !lessonShowing && uncovered < 0.3f; co_await NextFrame()) {
    if (!isShowingModeUI || opening != chooserOpenings_) co_return;
    const Ref<SceneObject> button = ModeButtonObject(*taught);
    const Ref<UiRect> rect = button ? button->Get<UiRect>() : nullptr;
    if (!rect) co_return;
    const Ref<SceneObject> hit = UiInput::HitAt(rect->ScreenBounds().Center());
    uncovered = !hit || hit->IsUnder(button) ? uncovered + Time::RealDelta() : 0.f;
  }
  const auto hint = [this](EnumValue code, Mode mode) {
    SetActive(handFTUEPlay, false);
    GameEventHandler::Invoke(FTUEEventCode::OnPlayBattleButton);
    GameEventHandler::Invoke(code, ModeButtonObject(mode));
  };
  // The conditions are read again instead of using taught, which only chose the button to watch. A
  // lesson completed during the wait therefore gives no hint.
  if (isConditionSingleFTUE()) hint(FTUEEventCode::OnDuelModeFTUE, Mode::Normal);
  if (isConditionBossFTUE()) hint(FTUEEventCode::OnBossModeFTUE, Mode::Boss);
  if (isConditionBattleRoyalFTUE()) hint(FTUEEventCode::OnRoyalModeFTUE, Mode::Battle);
}

// Clearing isShowingModeUI also makes a waiting ModeHintsWhenUncovered end at its next check.
// Nothing here tests whether the chooser was open, so listeners can receive Disable without an
// Enable before it.
void PlayModeGroup::HideModeUI() {
  isShowingModeUI = false;
  selectModeUI->Hide();
  GameEventHandler::Invoke(PlayModePopup::Disable);
}

void PlayModeGroup::SetCanAutoShow(bool value) {
  canAutoShow = value;
  // Withdrawing the permission also closes a chooser that is already open; granting it opens
  // nothing.
  if (!value && isShowingModeUI) HideModeUI();
}

void PlayModeGroup::Show() {
  if (visibility) visibility->ShowImmediately();
  GameEventHandler::Invoke(MainSceneEventCode::OnShowPlayModePanel);
}

void PlayModeGroup::UpdateView() {
  const Mode mode = currentChosenModeVariable->value();
  if (imageMode) imageMode->SetSprite(currentChosenModeVariable->CurrentSpriteMode());
  // For Boss both objects are off, which leaves the mode image as the only sign.
  SetActive(singleModeObject, mode == Mode::Normal);
  SetActive(battleModeObject, mode == Mode::Battle);
}

void PlayModeGroup::ScaleEffectButton(const Ref<SceneObject>& button) {
  if (!button) return;
  tween::Scale(button, m_ScaleDown, m_TimeScaleDown).OnComplete(this, [this, button] {
    // The button is checked again because it may have gone while the first tween ran.
    if (button) tween::Scale(button, m_ScaleUp, m_TimeScaleUp);
  });
}

std::string PlayModeGroup::MedalsNeededText(const std::string& medals) {
  std::string message = Localization::Translate("PlayModeUI_RequiresMedal");
  // Only the first placeholder is filled: with medals "250" it becomes 250, and a second one in
  // the translation would stay as written.
  message = ReplaceFirst(message, "{[value]}", medals);
  return message;
}

void PlayModeGroup::CreateNoticeTextFade(const std::string& text) {
  ToastUI::Show(MedalsNeededText(text), selectModeUI->object());
}

void PlayModeGroup::OnClickButtonMain() {
  if (m_BCFTUESO && IsOn(m_BCFTUESO->FTUEOpenInfoPopup) && !IsOn(m_BCFTUESO->FTUEStart2ndMatch)) {
    SetActive(handFTUEPlay, true);
    GameEventHandler::Invoke(BCFTUEBlockAction::Block, battleBtn ? battleBtn->object() : nullptr,
                             BCFTUEBubbleText::Start2ndMatch);
  }
  // While the flag is unset, the event only sets it and stops here, so the chooser is not closed
  // by that first one. The second-match hint above comes before this test and is not held back.
  if (!std::exchange(hasIgnoredFirstClickButtonMainEvent, true)) return;
  RestartFTUE();
  HideModeUI();
}

void PlayModeGroup::OnMedalsChanged() {
  // The way to a new mode is the chooser: the play button would only start another battle.
  const Ref<Button> opener = modesBtn ? modesBtn : battleBtn;
  // The chooser's own hand is used only when both it and modesBtn are assigned; otherwise the play
  // button's hand stands in, even if the lifted button is modesBtn.
  const Ref<SceneObject> hand = modesBtn && handFTUEModes ? handFTUEModes : handFTUEPlay;
  // The director's bubble over the lifted button says which mode has opened.
  if (isConditionBossFTUE()) {
    SetActive(hand, true);
    GameEventHandler::Invoke(LogFTUEEventCode::StartEnterBossUI);
    GameEventHandler::Invoke(FTUEEventCode::OnPlayBattleButton, opener ? opener->object() : nullptr);
    GameEventHandler::Invoke(FTUEBubbleText::ANewGameModeIsAvailable, true);
    // Tells the next ShowModeUI that a bubble was raised for the new mode.
    newModeWords_ = true;
  }
  if (isConditionBattleRoyalFTUE()) {
    SetActive(hand, true);
    GameEventHandler::Invoke(LogFTUEEventCode::StartPlayBattle);
    GameEventHandler::Invoke(FTUEEventCode::OnPlayBattleButton, opener ? opener->object() : nullptr);
    GameEventHandler::Invoke(FTUEBubbleText::SelectGameMode, true);
    newModeWords_ = true;
  }
}

void PlayModeGroup::RestartFTUE() {
  ftueRunning_ = true;
  Start(OnUpdateStartFTUE());
}

Routine PlayModeGroup::OnUpdateStartFTUE() {
  if (!isConditionSingleFTUE() || isCallOneTimeSingleFTUE) co_return;
  co_await Seconds(0.f);
  // Both flags are read again after the wait. The player may have opened the trophy road or an
  // unpacking, and as every RestartFTUE starts another routine, one of those may have shown the
  // hint already; the first to pass sets isCallOneTimeSingleFTUE and the rest end here.
  if (!ftueRunning_ || isCallOneTimeSingleFTUE) co_return;
  isCallOneTimeSingleFTUE = true;
  SetActive(handFTUEPlay, true);
  GameEventHandler::Invoke(LogFTUEEventCode::StartPlaySingle);
}

}  // namespace qz
