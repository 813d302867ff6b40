/*
 * Leads a player from the dock's season entry to the first claim on the prelude screen. The
 * entry's routine waits for the unlock, shows its lesson if the entry was never pressed, then
 * records the end and raises OnEndFTUE. The prelude routine waits for that end, lifts the claim
 * button, and goes on once FTUE_SeasonPassTab is set, which the claim button's own click does.
 * When claiming completes it passes the first mission's object to the listeners of
 * ShowDoMissionFTUE. The event and the ended flag live in per-run state, so the two components
 * need no reference to each other.
 */
#include "game/tutorial/main_screen/season_tab_lesson.h"

#include "engine/render/texture/sprite.h"
#include "engine/ui/controls/button.h"
#include "game/analytics/analytics_events.h"
#include "game/analytics/analytics_support.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/home/dock/docker_button.h"
#include "game/home/dock/docker_controller.h"
#include "game/home/play/play_mode_group.h"
#include "game/packs/dock/qz_pack_dock_ui.h"
#include "game/season/model/season_pass_manager.h"
#include "game/season/model/season_pass_so.h"
#include "game/season/screen/season_mission_cell.h"
#include "game/season/screen/season_prelude_ui.h"
#include "game/shop/toast_ui.h"
#include "game/tutorial/main_screen/home_screen_idle.h"
#include "game/tutorial/tutorial_events.h"
#include "game/tutorial/tutorial_flags.h"

namespace qz {

ENGINE_DESCRIBE(FTUESeasonPassTabButton) {
  FIELD(ftueHand);
  REQUIRED(FTUE_SeasonPassTab);
  REQUIRED(tabButton);
  REQUIRED(dockerButton);
  REQUIRED(lockIcon);
  REQUIRED(preludeIcon);
  REQUIRED(seasonIcon);
  FIELD(tabPressed);
}

ENGINE_DESCRIBE(FTUEPreludeSeason) {
  FIELD(ftueHand);
  REQUIRED(FTUE_SeasonPassTab);
  REQUIRED(button);
  REQUIRED(seasonPreludeUI);
}

namespace {

// Without a manager the state reads as None, which the icon code treats like the prelude.
SeasonPassState StateNow() {
  const auto manager = SeasonPassManager::Instance();
  return manager ? manager->state() : SeasonPassState::None;
}

bool IsNewUser() {
  const auto manager = SeasonPassManager::Instance();
  return manager && manager->seasonPassSO()->data().isNewUser;
}

bool IsUnlocked() {
  const auto manager = SeasonPassManager::Instance();
  return manager && manager->isUnlockSeasonPass();
}

/// The lesson waits for the idle home screen, with no box popup up either.
bool AnotherLessonShows() {
  // A popup instance that does not exist counts as not showing.
  const auto boxPopup = QZPackDockSlotInfoUI::Instance();
  return !IsHomeScreenIdle() || (boxPopup && boxPopup->IsShowing());
}

}  // namespace

namespace {

// Event and flag belong together: the event serves a listener already waiting, the flag one that
// comes after the event was raised.
struct TabLesson {
  Event<> onEnd;
  bool ended = false;  ///< In this run: a prelude screen that opens later need not wait.
};

}  // namespace

Event<>& FTUESeasonPassTabButton::OnEndFTUE() { return PerRun<TabLesson>().onEnd; }

bool FTUESeasonPassTabButton::HasEnded() { return PerRun<TabLesson>().ended; }

void FTUESeasonPassTabButton::OnCreate() {
  tabButton->onClick.Add(this, [this] {
    // Two records of one press: the bool releases the waiting routine, while the step keeps the
    // lesson from showing again.
    hasClickedTabBtn = true;
    MarkStepDone(tabPressed);
  });
  // While locked, a tap says how many medals open the season, as a locked mode does.
  tabButton->onRefusedClick.Add(this, [] {
    // Stays silent when there is no manager, the season is already unlocked or no toast exists.
    // The cast drops any fraction of the medal count.
    const auto manager = SeasonPassManager::Instance();
    if (!manager || manager->isUnlockSeasonPass() || !ToastUI::Instance()) return;
    ToastUI::Show(PlayModeGroup::MedalsNeededText(std::to_string(static_cast<int>(manager->unlockTrophies()))));
  });
  if (ftueHand) ftueHand->SetActive(false);
}

void FTUESeasonPassTabButton::ShowIconByState() {
  const SeasonPassState state = StateNow();
  dockerButton->SetOverrideIcon(state == SeasonPassState::PreludeSeason || state == SeasonPassState::None ? preludeIcon
                                                                                                          : seasonIcon);
}

Routine FTUESeasonPassTabButton::Run() {
  // Once the first claim was pressed, the entry opens at once, with no lock, no lesson and no end
  // event.
  if (FTUE_SeasonPassTab->value()) {
    ShowIconByState();
    tabButton->SetInteractable(true);
  } else {
    dockerButton->SetOverrideIcon(lockIcon);
    tabButton->SetInteractable(false);
    while (!IsUnlocked()) co_await NextFrame();
    ShowIconByState();
    tabButton->SetInteractable(true);
    // HeldFor comes first in the loop's condition so that it runs once every frame. At 0.25
    // seconds a frame it reaches 0.25, 0.5 and 0.75, so the third idle frame passes; one busy
    // frame puts it back to 0.
    if (!IsStepDone(tabPressed)) {
      // A little longer than the box lessons, which go first when both are due.
      for (HomeScreenIdleWatch idle; !idle.HeldFor(0.6f) || AnotherLessonShows();) co_await NextFrame();
      RaiseAnalytics(LogFTUEEventCode::StartPreludeSeason);
      // Read once and kept, so that the start and end events stay paired even if the user's data
      // changes during the wait.
      const bool isNew = IsNewUser();
      if (isNew) {
        RaiseAnalytics(LogFTUEEventCode::StartPreludeSeason_Explore);
        GameEventHandler::Invoke(FTUEEventCode::OnPreludeSeasonUnlocked_FTUE, object());
      }
      if (ftueHand) ftueHand->SetActive(true);
      // Only a press from here on ends the wait.
      hasClickedTabBtn = false;
      while (!hasClickedTabBtn) co_await NextFrame();
      RaiseAnalytics(LogFTUEEventCode::EndPreludeSeason);
      if (isNew) {
        RaiseAnalytics(LogFTUEEventCode::EndPreludeSeason_Explore);
        GameEventHandler::Invoke(FTUEEventCode::OnPreludeSeasonUnlocked_FTUE);
      }
      if (ftueHand) ftueHand->SetActive(false);
    }
    // Set before the event is raised, so a listener that asks HasEnded already gets true. Both
    // also happen when the entry had been pressed before and the hand was skipped.
    PerRun<TabLesson>().ended = true;
    OnEndFTUE().Raise();
  }
  const auto isPrelude = [] {
    const SeasonPassState state = StateNow();
    return state == SeasonPassState::PreludeSeason || state == SeasonPassState::None;
  };
  // Only a prelude, or no state yet, needs watching; in any other state the routine ends here.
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
    // This flag ends both waits in Run below and keeps later starts from repeating the lesson.
    if (!FTUE_SeasonPassTab->value()) FTUE_SeasonPassTab->SetValue(true);
  });
  if (ftueHand) ftueHand->SetActive(false);
}

Routine FTUEPreludeSeason::Run() {
  if (FTUE_SeasonPassTab->value() || !IsNewUser()) co_return;
  // The flag is read before the listener is added, with no wait between them, so an end that came
  // earlier and one still to come are both noticed.
  tabLessonEnded_ = FTUESeasonPassTabButton::HasEnded();
  FTUESeasonPassTabButton::OnEndFTUE().Add(this, [this] { tabLessonEnded_ = true; });
  while (!tabLessonEnded_) co_await NextFrame();
  FTUESeasonPassTabButton::OnEndFTUE().RemoveAll(this);
  RaiseAnalytics(LogFTUEEventCode::StartPreludeSeason_ClaimRewards);
  // The claim button shows once the first mission is done; it is lifted from then on.
  const auto claimable = [this] {
    // The button may be active while another dock tab is open, so the selected tab is tested too.
    return button->object()->IsActive() && QZDockController::CurrentSelectedButtonType() == ButtonType::BattlePass;
  };
  while (!claimable() && !FTUE_SeasonPassTab->value()) co_await NextFrame();
  // The wait above also ends when the flag is set; then there is nothing left to point at.
  if (!FTUE_SeasonPassTab->value()) {
    GameEventHandler::Invoke(BlockBackGround::LockWhiteHasObject, button->object());
    if (ftueHand) ftueHand->SetActive(true);
  }
  while (!FTUE_SeasonPassTab->value()) co_await NextFrame();
  RaiseAnalytics(LogFTUEEventCode::EndPreludeSeason_ClaimRewards);
  if (ftueHand) ftueHand->SetActive(false);
  // The lift of the claim button is ended first, with no object, before the hand takes its place.
  GameEventHandler::Invoke(BlockBackGround::LockWhiteHasObject);
  // While the claim plays an invisible blocker stops every tap: the hidden hand is what is lifted.
  if (ftueHand) GameEventHandler::Invoke(BlockBackGround::LockWhiteHasObject, ftueHand);
  // Cleared before listening, so only a completion raised after this point ends the wait.
  claimed_ = false;
  seasonPreludeUI->OnCompletedClaiming.Add(this, [this] { claimed_ = true; });
  button->object()->SetActive(false);
  co_await NextFrame();
  button->object()->SetActive(true);
  while (!claimed_) co_await NextFrame();
  GameEventHandler::Invoke(BlockBackGround::LockWhiteHasObject);
  seasonPreludeUI->OnCompletedClaiming.RemoveAll(this);
  const auto& cells = seasonPreludeUI->MissionCells();
  // The emptiness test comes first because front() on an empty container is undefined.
  if (!cells.empty() && ShowDoMissionFTUE().HasListeners()) ShowDoMissionFTUE().Raise(cells.front()->object());
}

}  // namespace qz
