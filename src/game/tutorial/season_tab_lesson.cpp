/*
 * Takes a new player from the season entry to the first prelude claim in two linked routines. The
 * entry's routine keeps the button locked until the season opens, points at it until it is
 * pressed, then raises OnEndFTUE. The prelude routine listens for that event, points at the claim
 * button until FTUE_SeasonPassTab is set, waits for the claim to complete, and hands the first
 * mission's object to the listeners of ShowDoMissionFTUE. Both events are held in per-run storage
 * and reached through static functions.
 */
#include "game/tutorial/season_tab_lesson.h"

#include "engine/render/texture/sprite.h"
#include "engine/ui/controls/button.h"
#include "game/analytics/analytics_events.h"
#include "game/analytics/analytics_support.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/home/dock/docker_button.h"
#include "game/season/model/season_pass_manager.h"
#include "game/season/model/season_pass_so.h"
#include "game/season/screen/season_mission_cell.h"
#include "game/season/screen/season_prelude_ui.h"

namespace qz {

ENGINE_DESCRIBE(FTUESeasonPassTabButton) {
  FIELD(ftueHand);
  REQUIRED(FTUE_SeasonPassTab);
  REQUIRED(tabButton);
  REQUIRED(dockerButton);
  REQUIRED(lockIcon);
  REQUIRED(preludeIcon);
  REQUIRED(seasonIcon);
}

ENGINE_DESCRIBE(FTUEPreludeSeason) {
  FIELD(ftueHand);
  REQUIRED(FTUE_SeasonPassTab);
  REQUIRED(button);
  REQUIRED(seasonPreludeUI);
}

namespace {

// No manager reads as None, so the entry shows the prelude icon.
SeasonPassState StateNow() {
  const auto manager = SeasonPassManager::Instance();
  return manager ? manager->state() : SeasonPassState::None;
}

bool IsNewUser() {
  const auto manager = SeasonPassManager::Instance();
  return manager && manager->seasonPassSO()->data().isNewUser;
}

// False without a manager, so the entry stays locked until one exists and reports the unlock.
bool IsUnlocked() {
  const auto manager = SeasonPassManager::Instance();
  return manager && manager->isUnlockSeasonPass();
}

}  // namespace

Event<>& FTUESeasonPassTabButton::OnEndFTUE() {
  struct Holder {
    Event<> event;
  };
  return PerRun<Holder>().event;
}

void FTUESeasonPassTabButton::OnCreate() {
  // The handler only leaves a mark; the routine notices it on a later frame and does the rest.
  tabButton->onClick.Add(this, [this] { hasClickedTabBtn = true; });
  if (ftueHand) ftueHand->SetActive(false);
}

void FTUESeasonPassTabButton::ShowIconByState() {
  const SeasonPassState state = StateNow();
  dockerButton->SetOverrideIcon(state == SeasonPassState::PreludeSeason || state == SeasonPassState::None ? preludeIcon
                                                                                                          : seasonIcon);
}

Routine FTUESeasonPassTabButton::Run() {
  // The claim button sets this flag, so a player who has pressed it finds the entry open with no
  // lesson.
  if (FTUE_SeasonPassTab->value()) {
    ShowIconByState();
    tabButton->SetInteractable(true);
  } else {
    dockerButton->SetOverrideIcon(lockIcon);
    tabButton->SetInteractable(false);
    while (!IsUnlocked()) co_await NextFrame();
    ShowIconByState();
    tabButton->SetInteractable(true);
    RaiseAnalytics(LogFTUEEventCode::StartPreludeSeason);
    // Kept for the whole lesson, so an Explore start is always matched by an Explore end, even if
    // the user's data changes meanwhile.
    const bool isNew = IsNewUser();
    if (isNew) RaiseAnalytics(LogFTUEEventCode::StartPreludeSeason_Explore);
    if (ftueHand) ftueHand->SetActive(true);
    // Presses made before the hand appeared do not count.
    hasClickedTabBtn = false;
    while (!hasClickedTabBtn) co_await NextFrame();
    RaiseAnalytics(LogFTUEEventCode::EndPreludeSeason);
    if (isNew) RaiseAnalytics(LogFTUEEventCode::EndPreludeSeason_Explore);
    if (ftueHand) ftueHand->SetActive(false);
    OnEndFTUE().Raise();
  }
  const auto isPrelude = [] {
    const SeasonPassState state = StateNow();
    return state == SeasonPassState::PreludeSeason || state == SeasonPassState::None;
  };
  // Ends at once when a season already runs. Otherwise it polls each frame and swaps the icon when
  // the state leaves both PreludeSeason and None.
  if (!isPrelude()) co_return;
  while (isPrelude()) co_await NextFrame();
  dockerButton->SetOverrideIcon(seasonIcon);
  tabButton->SetInteractable(true);
}

Event<Ref<SceneObject>>& FTUEPreludeSeason::ShowDoMissionFTUE() {
  struct Holder {
    Event<Ref<SceneObject>> event;
  };
  return PerRun<Holder>().event;
}

void FTUEPreludeSeason::OnCreate() {
  button->onClick.Add(this, [this] {
    // Setting the flag releases the prelude routine's second wait and stops the lesson from
    // running at later starts.
    if (!FTUE_SeasonPassTab->value()) FTUE_SeasonPassTab->SetValue(true);
  });
  if (ftueHand) ftueHand->SetActive(false);
}

Routine FTUEPreludeSeason::Run() {
  // Nothing is shown after the first claim press or to a user who is not new.
  if (FTUE_SeasonPassTab->value() || !IsNewUser()) co_return;
  tabLessonEnded_ = false;
  FTUESeasonPassTabButton::OnEndFTUE().Add(this, [this] { tabLessonEnded_ = true; });
  while (!tabLessonEnded_) co_await NextFrame();
  // The listener captures this object and has done its work, so it is taken off.
  FTUESeasonPassTabButton::OnEndFTUE().RemoveAll(this);
  RaiseAnalytics(LogFTUEEventCode::StartPreludeSeason_ClaimRewards);
  if (ftueHand) ftueHand->SetActive(true);
  while (!FTUE_SeasonPassTab->value()) co_await NextFrame();
  RaiseAnalytics(LogFTUEEventCode::EndPreludeSeason_ClaimRewards);
  if (ftueHand) ftueHand->SetActive(false);
  // Cleared before the listener is added, so an older completion cannot pass for this one.
  claimed_ = false;
  seasonPreludeUI->OnCompletedClaiming.Add(this, [this] { claimed_ = true; });
  while (!claimed_) co_await NextFrame();
  seasonPreludeUI->OnCompletedClaiming.RemoveAll(this);
  const auto& cells = seasonPreludeUI->MissionCells();
  // With no mission cells, or nobody listening, the lesson ends without a hint; the size test also
  // guards front().
  if (!cells.empty() && ShowDoMissionFTUE().HasListeners()) ShowDoMissionFTUE().Raise(cells.front()->object());
}

}  // namespace qz
