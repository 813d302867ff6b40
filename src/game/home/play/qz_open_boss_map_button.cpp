/*
 * Draws the boss entry of the mode chooser from three sources: the player's highest medals, the
 * current chapter and boss reached through BossFightManager, and the strength comparison of the
 * two robots. UpdateView redraws everything from scratch, at start, on each medal change, and when
 * the entry or the mode panel is shown. The lesson runs apart from it: OnBossModeFTUE leads to
 * FTUEBossMode, which starts DelayLoadFTUE to bring up the hand, and a tap on the button hides it.
 * NewTagPlayButton asks the same conditions for a tag elsewhere.
 */
#include "game/home/play/qz_open_boss_map_button.h"

#include "engine/core/strings.h"
#include "engine/render/texture/sprite.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/ui_rect.h"
#include "game/analytics/analytics_events.h"
#include "game/boss/boss_fight_manager.h"
#include "game/boss/ladder/boss_chapter_so.h"
#include "game/boss/ladder/boss_map_so.h"
#include "game/boss/ladder/boss_so.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/helpers/scene/component_helper.h"
#include "game/foundation/variables/basic_variables.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/framework/localization_helper.h"
#include "game/home/home_events.h"
#include "game/home/mode_variable.h"
#include "game/items/parts/stats/qz_robot_stats_so.h"
#include "game/match/matchmaking/rps_calculator_so.h"
#include "game/progression/identity/bots/ai_bot_info.h"
#include "game/progression/progression_events.h"
#include "game/tutorial/tutorial_events.h"

namespace qz {

ENGINE_DESCRIBE(QZOpenBossMapButton) {
  FIELD(stateText);
  FIELD(m_CallToFightGroup);
  FIELD(m_RPSGroup);
  REQUIRED(m_RPSCalculatorSO);
  REQUIRED(bossQZRobotStatsSO);
  REQUIRED(playerQZRobotStatsSO);
  FIELD(m_Arrow);
  FIELD(m_CurveX);
  FIELD(rpsObject);
  REQUIRED(m_RequiredNumOfMedalsToUnlockVariable);
  REQUIRED(m_HighestAchievedMedalsVariable);
  FIELD(currentChosenModeVariable);
  FIELD(imageMode);
  FIELD(unlockAtGroup);
  FIELD(bossInfoGroup);
  FIELD(unlockTrophyGroup);
  FIELD(availableTxt);
  FIELD(trophyAmountTxt);
  FIELD(lockedTrophyAmountTxt);
  FIELD(bossNameTxt);
  FIELD(newTag);
  FIELD(skillDisableNoticeGO);
  FIELD(requiredTrophiesToUnlockActiveSkill);
  FIELD(backGroundMode);
  FIELD(EnableBackGround);
  FIELD(DisableBackGround);
  FIELD(button);
  FIELD(_handFTUE);
  FIELD(_pPrefBoolFTUEBattleBoss);
  ACTION(UpdateView);
  ACTION(Show);
  ACTION(Hide);
}

namespace {

std::string Plain(float number) { return fmt::format("{}", number); }

std::string TextOf(const Ref<Text>& text) { return text ? text->text() : std::string(); }

void SetText(const Ref<Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

}  // namespace

// Null when there is no manager; currentChapterSO passes the null on, and the checks built on it
// then answer as for a chapter still to come.
Ref<BossMapSO> QZOpenBossMapButton::bossMapSO() const {
  const auto manager = BossFightManager::Instance();
  return manager ? manager->bossMapSO : nullptr;
}

Ref<BossChapterSO> QZOpenBossMapButton::currentChapterSO() const {
  const auto map = bossMapSO();
  return map ? map->currentChapterSO() : nullptr;
}

bool QZOpenBossMapButton::isUnlocked() const {
  return m_HighestAchievedMedalsVariable->value() >= static_cast<float>(m_RequiredNumOfMedalsToUnlockVariable->value());
}

bool QZOpenBossMapButton::isUnlockedTrophyRequirement() const {
  const auto chapter = currentChapterSO();
  return chapter && chapter->isUnlockedTrophyRequirement();
}

bool QZOpenBossMapButton::isComingSoonChapter() const {
  const auto chapter = currentChapterSO();
  // No chapter at all counts as coming soon, so callers may use the chapter's boss only after
  // checking it for null themselves.
  return !chapter || chapter->isComingSoonChapter();
}

bool QZOpenBossMapButton::currentBossIsUnlocked() const {
  const auto chapter = currentChapterSO();
  const auto boss = chapter ? chapter->currentBossSO() : nullptr;
  // This is the boss's own medal bound, separate from the one for the whole mode in isUnlocked.
  return boss && m_HighestAchievedMedalsVariable->value() >= boss->unlockedTrophyAmount;
}

std::string QZOpenBossMapButton::StateText() const { return TextOf(stateText); }

void QZOpenBossMapButton::OnCreate() {
  // The texts are taken before OnStart draws for the first time, since UpdateView overwrites the
  // labels and their placeholders would be gone.
  originalTrophyAmountString = TextOf(trophyAmountTxt);
  originalLockedTrophyAmountString = TextOf(lockedTrophyAmountTxt);
  originalBossNameString = TextOf(bossNameTxt);
  if (imageMode && currentChosenModeVariable) {
    const auto it = currentChosenModeVariable->SpriteMode.find(Mode::Boss);
    if (it != currentChosenModeVariable->SpriteMode.end() && it->second) imageMode->SetSprite(it->second);
  }
}

void QZOpenBossMapButton::OnStart() {
  UpdateView();
  m_HighestAchievedMedalsVariable->onValueChanged.Add(this, [this] { UpdateView(); });
  GameEventHandler::AddActionEvent(TrophyRoadEventCode::OnTrophyRoadOpened, this,
                                   &QZOpenBossMapButton::OnOpenrophyRoad);
  GameEventHandler::AddActionEvent(TrophyRoadEventCode::OnTrophyRoadClosed, this,
                                   &QZOpenBossMapButton::OnOutTrophyRoad);
  GameEventHandler::AddActionEvent(MainSceneEventCode::OnShowPlayModePanel, this,
                                   &QZOpenBossMapButton::OnShowPlayModePanel);
  GameEventHandler::AddActionEvent(MainSceneEventCode::OnClickButtonCharacter, this, &QZOpenBossMapButton::Hide);
  GameEventHandler::AddActionEvent(MainSceneEventCode::OnClickButtonMain, this, &QZOpenBossMapButton::Show);
  GameEventHandler::AddActionEvent(FTUEEventCode::OnBossModeFTUE, this, &QZOpenBossMapButton::OnBossModeFTUE);
  GameEventHandler::AddActionEvent(FTUEEventCode::OnChoosenModeButton, this, &QZOpenBossMapButton::ChooseModeEvent);
}

void QZOpenBossMapButton::Show() {
  // _isShow doesn't affect the drawing; FTUEBossMode reads it, so that no lesson starts while the
  // entry is hidden.
  _isShow = true;
  UpdateView();
}

void QZOpenBossMapButton::UpdateView() {
  const bool u = isUnlocked();
  const bool s = isComingSoonChapter();
  // The three flags are separate: `u` is the mode unlocked, `s` no chapter to play yet, `a` the
  // current boss within reach. Say the mode needs 100 medals and the boss 150. At 80, `u` is false
  // and the lock shows 100; at 120, `u` is true and `a` false, so the boss's 150 shows; at 150 the
  // available text takes its place.
  const bool a = !s && currentBossIsUnlocked();
  const float required = static_cast<float>(m_RequiredNumOfMedalsToUnlockVariable->value());
  SetActive(rpsObject, u);
  SetActive(bossInfoGroup, u);
  SetActive(unlockAtGroup, !u);
  SetActive(m_RPSGroup, true);
  SetActive(availableTxt, u && !s && a);
  // Stricter than the available text above: the chapter's own trophy requirement has to be met as
  // well.
  SetActive(newTag, isUnlockedTrophyRequirement() && u && !s && a);
  SetActive(lockedTrophyAmountTxt, !u);
  SetActive(bossNameTxt, u);
  SetText(lockedTrophyAmountTxt, ReplaceFirst(originalLockedTrophyAmountString, "{Value}", Plain(required)));
  const auto chapter = currentChapterSO();
  const auto boss = chapter ? chapter->currentBossSO() : nullptr;
  // A chapter without a current boss is titled like one still to come, which also keeps the null
  // `boss` out of the other branch.
  if (s || !boss) {
    SetActive(unlockTrophyGroup, true);
    SetText(trophyAmountTxt, ReplaceFirst(originalTrophyAmountString, "{Value}", "???"));
    SetText(bossNameTxt, LocalizationHelper::TranslateTerm(LocalizationTerm::ButtonTitle_ComingSoon));
  } else {
    SetActive(unlockTrophyGroup, u && !a);
    SetText(trophyAmountTxt, ReplaceFirst(originalTrophyAmountString, "{Value}", Plain(boss->unlockedTrophyAmount)));
    const std::string name = boss->botInfo ? boss->botInfo->name() : std::string();
    // The index counts from 0 and is shown from 1, so the first boss reads 1. The name goes in
    // last, so a name that happens to contain "{Index}" stays as it is.
    SetText(bossNameTxt, ReplaceFirst(ReplaceFirst(originalBossNameString, "{Index}",
                                                   std::to_string(chapter->currentBossIndex() + 1)),
                                      "{Name}", name));
  }
  // While the mode is locked or the chapter is still to come, no comparison is made, and the state
  // text and arrow keep their last values.
  if (u && !s) {
    const auto data = m_RPSCalculatorSO->CalcRPSValue(playerQZRobotStatsSO->value(), bossQZRobotStatsSO->value());
    SetText(stateText, data->stateLabel());
    if (m_Arrow) {
      const Vec2 at = m_Arrow->anchoredPosition();
      // Only x follows the comparison, through the curve; y stays where the layout put it.
      m_Arrow->SetAnchoredPosition({m_CurveX.Evaluate(data->rpsInverseLerp()), at.y});
    }
    SetActive(m_RPSGroup, true);
  }
  SetActive(m_CallToFightGroup, false);
  if (backGroundMode) backGroundMode->SetSprite(u ? EnableBackGround : DisableBackGround);
  // Without the variable the notice stays off; with it, the notice shows from that medal count
  // upwards, the count itself included.
  SetActive(skillDisableNoticeGO, requiredTrophiesToUnlockActiveSkill &&
                                      m_HighestAchievedMedalsVariable->value() >=
                                          static_cast<float>(requiredTrophiesToUnlockActiveSkill->value()));
}

void QZOpenBossMapButton::OnOpenrophyRoad() { DelayFTUE.Stop(); }

void QZOpenBossMapButton::OnBossModeFTUE(const EventParams& eventData) {
  // The event starts the lesson only when its first argument is a scene object that isn't null; a
  // missing argument or a null one does nothing.
  if (eventData.TryGet<Ref<SceneObject>>(0).value_or(nullptr)) FTUEBossMode(0.f);
}

void QZOpenBossMapButton::FTUEBossMode(float timedelay) {
  if (!_isShow || !isUnlocked() || !_pPrefBoolFTUEBattleBoss) return;
  // Stops a routine still waiting, so that two of them don't both switch the button and the hand.
  DelayFTUE.Stop();
  DelayFTUE = Start(DelayLoadFTUE(timedelay));
}

Routine QZOpenBossMapButton::DelayLoadFTUE(float delay) {
  // Checked before anything else, so a finished lesson neither sends the analytics event nor
  // disables the button.
  if (_pPrefBoolFTUEBattleBoss->value()) co_return;
  GameEventHandler::Invoke(LogFTUEEventCode::StartEnterBossUI);
  // Taps are held off until the hand is up, and the listener that hides it is added only then.
  if (button) button->SetEnabled(false);
  co_await Seconds(delay);
  SetActive(_handFTUE, true);
  if (button) {
    button->SetEnabled(true);
    button->onClick.Add(this, &QZOpenBossMapButton::HideHand);
  }
}

void QZOpenBossMapButton::ChooseModeEvent() {
  // Lets a tap hide the hand also when DelayLoadFTUE has not added its own listener. An unset
  // lesson variable adds nothing here.
  if (_pPrefBoolFTUEBattleBoss && !_pPrefBoolFTUEBattleBoss->value() && button)
    button->onClick.Add(this, &QZOpenBossMapButton::HideHand);
}

void QZOpenBossMapButton::HideHand() { SetActive(_handFTUE, false); }

ENGINE_DESCRIBE(NewTagPlayButton) {
  REQUIRED(openBossMapButton);
  FIELD(newTag);
}

void NewTagPlayButton::OnStart() {
  // Asks the entry's conditions and not what it has drawn, so it doesn't matter which of the two
  // components starts first. Nothing is subscribed, so medals won later don't change this tag.
  SetActive(newTag, openBossMapButton->isUnlockedTrophyRequirement() && openBossMapButton->isUnlocked() &&
                        !openBossMapButton->isComingSoonChapter() && openBossMapButton->currentBossIsUnlocked());
}

}  // namespace qz
