/*
 * Shows the season tab's screen for the current season state and reports visits and claimable
 * missions. Events lead to UpdateView, which reads the state from the season manager, leaves one
 * screen active and refreshes it. The running season's screen is an instance of a prefab that can
 * be destroyed and rebuilt, while the other two are only switched and refreshed. Separately, a
 * check on each frame keeps an unread dot in step with the mission lists. The logging methods read
 * the screens and lists, so they count on an instance existing and on cells having been refreshed.
 */
#include "game/season/screen/season_ui_controller.h"

#include <algorithm>

#include "engine/scene/instantiate.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "game/analytics/analytics_events.h"
#include "game/analytics/analytics_support.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/framework/framework_events.h"
#include "game/home/home_events.h"
#include "game/missions/generator/mission_manager.h"
#include "game/missions/storage/mission_saved_data_so.h"
#include "game/season/model/season_pass_manager.h"
#include "game/season/model/season_pass_so.h"
#include "game/season/screen/season_in_season_ui.h"
#include "game/season/screen/season_mission_cell.h"
#include "game/season/screen/season_mission_section.h"
#include "game/season/screen/season_prelude_ui.h"
#include "game/season/season_events.h"
#include "game/shop/unread/unread_manager.h"

namespace qz {

ENGINE_DESCRIBE(SeasonTabButton) { FIELD(selected); }
ENGINE_DESCRIBE(SeasonIndex) {}
ENGINE_DESCRIBE(SeasonIndexSetter) { ACTION(UpdateIndexes); }
ENGINE_DESCRIBE(SeasonUIController) {
  REQUIRED(seasonPreludeUI);
  REQUIRED(inSeasonUIPrefab);
  REQUIRED(preSeasonUI);
  REQUIRED(underBottomTabs);
  FIELD(inSeasonUIInstance);
}

// The function is static, so all tab buttons share one event, and the payload tells a listener
// which button opened. The local Holder type gives this event a storage type of its own.
Event<Ref<SeasonTabButton>>& SeasonTabButton::OnSetStateActive() {
  struct Holder {
    Event<Ref<SeasonTabButton>> event;
  };
  return PerRun<Holder>().event;
}

// Button and face are both optional. The event goes out last, when both already show the new
// state, and only on opening: SetState(false) raises nothing.
void SeasonTabButton::SetState(bool isActive) {
  if (button) button->SetInteractable(!isActive);
  if (selected) selected->SetActive(isActive);
  if (isActive) OnSetStateActive().Raise(Ref<SeasonTabButton>(this));
}

void SeasonIndexSetter::UpdateIndexes() {
  const auto manager = SeasonPassManager::Instance();
  if (!manager) return;
  const std::string number = std::to_string(manager->seasonPassSO()->GetSeasonIndex());
  // Inactive children are included, so a text that is hidden now already has the right number when
  // it is shown later. A marker whose object has no Text is skipped.
  for (const Ref<SeasonIndex>& marker : object()->GetAllInChildren<SeasonIndex>(Inactive::Include)) {
    if (const auto text = marker->object()->Get<Text>()) text->SetText(number);
  }
}

void SeasonUIController::OnCreate() {
  // Built before any handler is registered, because LogSeasonMenu gives up when there is no
  // instance.
  if (!inSeasonUIInstance) CreateInstance();
  GameEventHandler::AddActionEvent(MainSceneEventCode::OnClickButtonBattlePass, this, [this] {
    // The view is refreshed first because the entry event below reads mission cells from the
    // screens.
    UpdateView();
    LogEventEnterSeasonTab();
    const auto manager = SeasonPassManager::Instance();
    // The prelude passes 0 only to satisfy the parameter check in LogSeasonMenu. The tab number is
    // used there for a running season alone, so this 0 never reaches the analytics event.
    if (manager && manager->state() == SeasonPassState::PreludeSeason) LogSeasonMenu(EventParams::Of(0));
  });
  GameEventHandler::AddActionEvent(SeasonPassEventCode::UpdateSeasonUI, this, &SeasonUIController::UpdateView);
  GameEventHandler::AddActionEvent(SeasonPassEventCode::ResetSeasonUI, this, &SeasonUIController::ResetSeasonUI);
  GameEventHandler::AddActionEvent(SeasonTabEvent::TransitionTab, this, &SeasonUIController::LogSeasonMenu);
}

// The screens mark their own missions while they are open; the dock's season entry also shows, from the start and
// between visits, that a mission finished in a match waits to be claimed.
bool SeasonUIController::AnyMissionToClaim() {
  const auto season = SeasonPassManager::Instance();
  const auto missions = MissionManager::Instance();
  if (!season || !missions) return false;
  // True at the first mission that is completed but unclaimed; null entries are passed over. A
  // list with one claimed and one unfinished mission gives false.
  const auto waiting = [](const MissionList& list) {
    return std::ranges::any_of(list, [](const auto& mission) {
      return mission && mission->isCompleted() && !MissionSavedDataSO::IsClaimed(*mission);
    });
  };
  switch (season->state()) {
    case SeasonPassState::PreludeSeason:
      return waiting(missions->preludeMissions());
    case SeasonPassState::InSeason:
      return waiting(missions->dailyMissions()) || waiting(missions->weeklyMissions()) ||
             waiting(missions->seasonMissions());
    // Outside the prelude and a running season nothing counts as waiting, so OnFrame takes the dot
    // down even if a list still holds an unclaimed mission.
    default:
      return false;
  }
}

void SeasonUIController::OnFrame() {
  const bool waiting = AnyMissionToClaim();
  // The unread manager is called only when the answer changes. A mission that completes turns
  // false into true and adds the tag once; later frames return here until the claim turns it back
  // and removes the tag. missionsToClaim_ must therefore change only together with the tag.
  if (waiting == missionsToClaim_) return;
  missionsToClaim_ = waiting;
  if (waiting) {
    UnreadManager::AddUnreadTag(UnreadType::Dot, UnreadLocation::SeasonCompletedMissions, this);
  } else {
    UnreadManager::RemoveUnreadTag(UnreadType::Dot, UnreadLocation::SeasonCompletedMissions, this);
  }
}

void SeasonUIController::OnDestroy() {
  UnreadManager::RemoveUnreadTag(UnreadType::Dot, UnreadLocation::SeasonCompletedMissions, this);
  // Must list every code registered in OnCreate, or a handler would stay registered for a
  // destroyed controller. The codes come from different enums, so each is wrapped in EnumValue to
  // fit one list.
  for (const EnumValue code :
       {EnumValue(MainSceneEventCode::OnClickButtonBattlePass), EnumValue(SeasonPassEventCode::UpdateSeasonUI),
        EnumValue(SeasonPassEventCode::ResetSeasonUI), EnumValue(SeasonTabEvent::TransitionTab)})
    GameEventHandler::RemoveActionEvent(code, this);
}

// Screens are compared by identity, and each is set either on or off, so the previous one needs no
// separate closing. The in-season instance is the one screen that may not exist yet.
void SeasonUIController::EnableOnlyOneUI(Ref<Component> screen) {
  seasonPreludeUI->object()->SetActive(screen.get() == seasonPreludeUI.get());
  if (inSeasonUIInstance) inSeasonUIInstance->object()->SetActive(screen.get() == inSeasonUIInstance.get());
  preSeasonUI->object()->SetActive(screen.get() == preSeasonUI.get());
}

void SeasonUIController::UpdateView() {
  const auto manager = SeasonPassManager::Instance();
  if (!manager) return;
  switch (manager->state()) {
    case SeasonPassState::PreludeSeason:
      EnableOnlyOneUI(seasonPreludeUI);
      seasonPreludeUI->InitOrRefresh();
      break;
    case SeasonPassState::PreSeason:
      EnableOnlyOneUI(preSeasonUI);
      preSeasonUI->InitOrRefresh();
      break;
    case SeasonPassState::InSeason:
      // EnableOnlyOneUI and the refresh both need the instance, so a missing one is built first.
      if (!inSeasonUIInstance) CreateInstance();
      EnableOnlyOneUI(inSeasonUIInstance);
      inSeasonUIInstance->InitOrRefresh();
      break;
    // None, EndSeason and StartSeason change nothing: whichever screen was active before stays
    // active.
    default:
      break;
  }
}

// Replaces any existing instance, so whatever the old screen held is lost. The prefab's object
// must carry a SeasonInSeasonUI, since the result is used at once. The new screen starts inactive
// and appears only when UpdateView picks it.
void SeasonUIController::CreateInstance() {
  if (inSeasonUIInstance) Destroy(inSeasonUIInstance->object());
  inSeasonUIInstance = Instantiate(inSeasonUIPrefab, underBottomTabs)->Get<SeasonInSeasonUI>();
  inSeasonUIInstance->object()->SetActive(false);
}

// The instance is rebuilt in any state, but UpdateView shows it only during a running season. In
// the prelude, for example, the fresh copy stays hidden.
void SeasonUIController::ResetSeasonUI() {
  CreateInstance();
  UpdateView();
}

void SeasonUIController::LogEventEnterSeasonTab() {
  const auto manager = SeasonPassManager::Instance();
  if (!manager) return;
  // Stays as it is unless a matching cell is found, so states without a branch below, such as
  // PreSeason, are also reported as incomplete.
  std::string status = "MissionIncomplete";
  if (manager->state() == SeasonPassState::InSeason && inSeasonUIInstance) {
    const auto missions = inSeasonUIInstance->SeasonMissionUI();
    for (const auto& section : {missions->DailySection(), missions->WeeklySection(), missions->SeasonSection()}) {
      for (const auto& cell : section->Cells()) {
        // One completed, unclaimed mission in any of the three sections is enough; cells without a
        // mission are skipped.
        if (cell->mission() && cell->mission()->isCompleted() && !MissionSavedDataSO::IsClaimed(*cell->mission()))
          status = "MissionComplete";
      }
    }
  } else if (manager->state() == SeasonPassState::PreludeSeason) {
    bool anyShown = false;
    for (const auto& cell : seasonPreludeUI->MissionCells()) {
      // Only cells that are switched on and hold a mission count. If none does, the method returns
      // without sending an event.
      if (!cell->object()->IsActiveSelf() || !cell->mission()) continue;
      anyShown = true;
      if (cell->mission()->isCompleted()) status = "MissionComplete";
    }
    if (!anyShown) return;
  }
  RaiseAnalytics(ProgressionEvent::EnterSeasonTab, std::string(ProgressionEventStatus::Start), status);
}

void SeasonUIController::LogSeasonMenu(const EventParams& parameters) {
  const auto manager = SeasonPassManager::Instance();
  const auto missions = MissionManager::Instance();
  // The instance is required in every state, the prelude included, although only its existence is
  // checked here.
  if (parameters.empty() || !parameters.Has(0) || !inSeasonUIInstance || !manager || !missions) return;
  const int tab = static_cast<int>(parameters.GetNumber(0));
  const SeasonPassState state = manager->state();
  // With claimable false each entry counts, which gives the list's size; with true only completed,
  // unclaimed ones do. Of four missions, two completed and one of those claimed, the results are 4
  // and 1.
  const auto count = [](const MissionList& list, bool claimable) {
    return static_cast<int>(std::ranges::count_if(list, [claimable](const auto& m) {
      return !claimable || (m->isCompleted() && !MissionSavedDataSO::IsClaimed(*m));
    }));
  };
  // Slots 0 to 2 hold claimable daily, weekly and season missions, 3 to 5 the sizes of those
  // lists, 6 the completed missions and 7 the total. With 3 daily, 5 weekly and 10 season
  // missions, slot 7 is 18. Slots that a state does not fill are sent as 0, so the order here must
  // match the call at the end.
  int slots[8] = {0, 0, 0, 0, 0, 0, 0, 0};
  std::string first = state == SeasonPassState::PreSeason ? "pre-season" : "season", tabText = "null";
  if (state == SeasonPassState::InSeason) {
    slots[0] = count(missions->dailyMissions(), true);
    slots[1] = count(missions->weeklyMissions(), true);
    slots[2] = count(missions->seasonMissions(), true);
    slots[3] = count(missions->dailyMissions(), false);
    slots[4] = count(missions->weeklyMissions(), false);
    slots[5] = count(missions->seasonMissions(), false);
    slots[6] = missions->GetAllMissionCompletedInSeason();
    slots[7] = slots[3] + slots[4] + slots[5];
    tabText = tab != 0 ? "rewards" : "missions";
  } else if (state == SeasonPassState::PreludeSeason) {
    first = "prelude";
    const MissionList& prelude = missions->preludeMissions();
    // The prelude has a single list, so only the completed count and the total are filled, and the
    // tab text stays "null".
    slots[6] = static_cast<int>(std::ranges::count_if(prelude, [](const auto& m) { return m->isCompleted(); }));
    slots[7] = static_cast<int>(prelude.size());
  }
  RaiseAnalytics(LogFirebaseEventCode::SeasonMenuReached, first, slots[0], slots[1], slots[2], slots[3], slots[4],
                 slots[5], slots[6], slots[7], tabText, manager->seasonPassSO()->GetSeasonIndex());
}

}  // namespace qz
