/*
 * Queues completed missions and shows them one card at a time, with a bar that runs from the old
 * progress to the new. OnMissionProgressUpdated feeds the queue, adds to the stored totals, and
 * starts two routines: Display, which empties the queue through the single shared cell, and
 * Report, which sends the analytics event. The season tab, the trophy road and match scenes switch
 * the cards off; Display then waits, and the queue keeps filling until they may show again.
 */
#include "game/season/screen/mission_notification.h"

#include "engine/storage/preferences.h"
#include "game/analytics/analytics_events.h"
#include "game/analytics/analytics_support.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/framework/framework_events.h"
#include "game/framework/motion/vorovi.h"
#include "game/framework/scene_name.h"
#include "game/home/home_events.h"
#include "game/missions/generator/mission_manager.h"
#include "game/missions/storage/mission_saved_data_so.h"
#include "game/progression/progression_events.h"
#include "game/season/model/season_pass_manager.h"
#include "game/season/model/season_pass_so.h"
#include "game/season/screen/season_mission_cell.h"

namespace qz {

ENGINE_DESCRIBE(MissionNotification) {
  FIELD(gradientAnim);
  FIELD(showMissionCellAnim);
  // The cell is used without a null check throughout, so it has to be assigned; the two animations
  // are tested before each use and may be left empty.
  REQUIRED(seasonMissionCell);
  FIELD(updateCellProgressCurve);
  // Seconds a card stays up; queueSpacingDuration follows each card shown in full. With 2 and 0.5,
  // three queued cards take about 7.5 seconds.
  FIELD(displayDuration);
  FIELD(queueSpacingDuration);
  FIELD(updateCellProgressDuration);
}

void MissionNotification::OnCreateInstance() {
  // Every subscription made here needs its removal in OnDestroy, because the static event and the
  // handler are not owned by this object.
  MissionData::OnMissionCompleted_Static().Add(this, &MissionNotification::OnMissionProgressUpdated);
  GameEventHandler::AddActionEvent(SceneManagementEventCode::OnLoadSceneCompleted, this,
                                   &MissionNotification::OnLoadSceneCompleted);
  seasonMissionCell->object()->SetActive(false);
  if (gradientAnim) gradientAnim->SetActive(false);
  GameEventHandler::AddActionEvent(MainSceneEventCode::OnClickButtonBattlePass, this, [this] { OnSeasonTab(true); });
  for (const EnumValue other :
       {EnumValue(MainSceneEventCode::OnClickButtonMain), EnumValue(MainSceneEventCode::OnClickButtonShop),
        EnumValue(MainSceneEventCode::OnClickButtonLeaderBoard), EnumValue(MainSceneEventCode::OnClickButtonCharacter)})
    GameEventHandler::AddActionEvent(other, this, [this] { OnSeasonTab(false); });
  GameEventHandler::AddActionEvent(TrophyRoadEventCode::OnTrophyRoadOpened, this, [this] { OnTrophyRoad(true); });
  GameEventHandler::AddActionEvent(TrophyRoadEventCode::OnTrophyRoadClosed, this, [this] { OnTrophyRoad(false); });
}

// A card over the season tab would cover the very missions it tells of, and their claim.
void MissionNotification::OnSeasonTab(bool shown) {
  // Only a change gets through: going from the season tab to Main and then to Shop sends false
  // twice, and the second call returns here without another enable.
  if (std::exchange(onSeasonTab, shown) == shown) return;
  if (shown) {
    OnDisableMissionNotification();
  } else {
    OnEnableMissionNotification();
  }
}

void MissionNotification::OnTrophyRoad(bool shown) {
  if (std::exchange(onTrophyRoad, shown) == shown) return;
  if (shown) {
    OnDisableMissionNotification();
    // Gone before the road is first drawn; the card's routine puts it back in the queue.
    seasonMissionCell->object()->SetActive(false);
  } else {
    OnEnableMissionNotification();
  }
}

void MissionNotification::OnDestroy() {
  MissionData::OnMissionCompleted_Static().RemoveAll(this);
  GameEventHandler::RemoveActionEvent(SceneManagementEventCode::OnLoadSceneCompleted, this);
  for (const EnumValue code :
       {EnumValue(MainSceneEventCode::OnClickButtonBattlePass), EnumValue(MainSceneEventCode::OnClickButtonMain),
        EnumValue(MainSceneEventCode::OnClickButtonShop), EnumValue(MainSceneEventCode::OnClickButtonLeaderBoard),
        EnumValue(MainSceneEventCode::OnClickButtonCharacter), EnumValue(TrophyRoadEventCode::OnTrophyRoadOpened),
        EnumValue(TrophyRoadEventCode::OnTrophyRoadClosed)})
    GameEventHandler::RemoveActionEvent(code, this);
}

// Off while a match runs, on again when the main scene is back.
void MissionNotification::OnLoadSceneCompleted(const EventParams& args) {
  // A scene starts on no tab of the dock's, with the road closed.
  OnSeasonTab(false);
  OnTrophyRoad(false);
  // Both flags are cleared before the scene is judged, so an enable they trigger cannot come after
  // the disable for a match. A scene that is none of the three named below makes no further call.
  const std::string scene = args.TryGet<std::string>(0).value_or("");
  if (scene == EnumName(SceneName::PvP) || scene == EnumName(SceneName::PvP_BossFight)) {
    OnDisableMissionNotification();
  } else if (scene == EnumName(SceneName::MainScene)) {
    OnEnableMissionNotification();
  }
}

void MissionNotification::OnMissionProgressUpdated(std::shared_ptr<MissionData> missionData,
                                                   std::pair<float, float> progressRange) {
  // A mission has at most one entry in the queue. A second update moves only the end of its range:
  // 0.2 to 0.5 followed by 0.5 to 0.8 becomes one card running 0.2 to 0.8.
  const auto queued =
      std::ranges::find_if(updatedMissionProgressRanges, [&](const auto& entry) { return entry.first == missionData; });
  if (queued != updatedMissionProgressRanges.end()) {
    queued->second.second = progressRange.second;
  } else {
    updatedMissionProgressRanges.emplace_back(missionData, progressRange);
  }
  // One Display at a time, since two would fight over the same cell. A running one finds the new
  // entry when it next tests the queue.
  if (!display_.IsRunning()) display_ = Start(Display());
  if (const auto manager = MissionManager::Instance()) {
    const auto store = manager->missionSavedDataSO();
    switch (missionData->scope()) {
      case MissionScope::Daily:
        store->SetTotalTodayMissionCompletedInSeason(store->TotalTodayMissionCompletedInSeason() + 1);
        break;
      case MissionScope::Weekly:
        store->SetTotalWeeklyMissionCompletedInSeason(store->TotalWeeklyMissionCompletedInSeason() + 1);
        break;
      default:
        store->SetTotalSeasonMissionCompletedInSeason(store->TotalSeasonMissionCompletedInSeason() + 1);
        break;
    }
  }
  Start(Report(missionData));
}

Routine MissionNotification::Display() {
  bool backdrop = false;
  if (!isDisable() && gradientAnim) {
    gradientAnim->SetActive(true);
    backdrop = true;
  }
  // The queue is tested again after each card's pause, so entries added while a card is up are
  // shown in the same run.
  while (!updatedMissionProgressRanges.empty()) {
    if (isDisable()) {
      if (backdrop && gradientAnim) gradientAnim->SetActive(false);
      backdrop = false;
      while (isDisable()) co_await NextFrame();
      if (gradientAnim) gradientAnim->SetActive(backdrop = true);
    }
    // The entry is copied, not referenced, because the pop destroys it and the values are needed
    // until the card is done.
    auto [mission, range] = updatedMissionProgressRanges.front();
    updatedMissionProgressRanges.pop_front();
    seasonMissionCell->object()->SetActive(true);
    seasonMissionCell->Init(mission, mission->isPreludeMission() ? CurrencyType::Standard : CurrencyType::SeasonToken,
                            false, {}, false);
    seasonMissionCell->UpdateViewManually(range.first);
    if (showMissionCellAnim) showMissionCellAnim->Play();
    // The last card's bar may still be running if its duration is longer than the display and the
    // pause together; left alone, it would write the old mission's progress into this card.
    bar_.Stop();
    bar_ = Start(RunBar(range.first, range.second));
    // Ends early once cards are disabled, which the check after the loop turns into a requeue.
    for (float shown = 0.f; shown < displayDuration && !isDisable(); shown += Time::Delta()) co_await NextFrame();
    if (showMissionCellAnim) showMissionCellAnim->InversePlay();
    seasonMissionCell->object()->SetActive(false);
    // A screen that cards wait for opened over it: it goes at once and comes again, whole, once they may show.
    if (isDisable()) {
      bar_.Stop();
      const auto again =
          std::ranges::find_if(updatedMissionProgressRanges, [&](const auto& entry) { return entry.first == mission; });
      if (again != updatedMissionProgressRanges.end()) {
        again->second.first = range.first;  // moved on since: it runs from where this card began
      } else {
        // Back at the front, so the interrupted card is the first to return, with its full range.
        updatedMissionProgressRanges.emplace_front(mission, range);
      }
      continue;
    }
    co_await Seconds(queueSpacingDuration);
  }
  if (gradientAnim) gradientAnim->SetActive(false);
}

Routine MissionNotification::RunBar(float start, float end) {
  for (float elapsed = 0;; elapsed += Time::Delta()) {
    // The floor on the duration avoids a division by zero, and the clamp cuts a curve that
    // overshoots, keeping the bar between start and end. From 0.2 to 0.8, a curve value of 0.5
    // draws 0.5.
    const float c =
        std::clamp(updateCellProgressCurve.Evaluate(elapsed / std::max(updateCellProgressDuration, 1e-3f)), 0.f, 1.f);
    seasonMissionCell->UpdateViewManually(start + c * (end - start));
    // Tested after the draw, so the frame that reaches the duration is still shown.
    if (elapsed >= updateCellProgressDuration) co_return;
    co_await NextFrame();
  }
}

// Takes the pointer by value, which keeps the mission alive across the waits. Nothing is sent if
// either manager is absent.
Routine MissionNotification::Report(std::shared_ptr<MissionData> mission) {
  const auto season = SeasonPassManager::Instance();
  while (season && season->isAddingMissions) co_await NextFrame();
  const auto manager = MissionManager::Instance();
  if (!season || !manager) co_return;
  const SeasonPassState state = season->state();
  int completed = 0, total = 0;
  if (state == SeasonPassState::PreludeSeason) {
    const MissionList& prelude = manager->preludeMissions();
    completed = static_cast<int>(std::ranges::count_if(prelude, [](const auto& m) { return m->isCompleted(); }));
    total = static_cast<int>(prelude.size());
  } else {
    completed = manager->GetAllMissionCompletedInSeason();
    total = static_cast<int>(manager->dailyMissions().size() + manager->weeklyMissions().size() +
                             manager->seasonMissions().size());
  }
  // A running number for reports, starting at 1: the first stores 1 under its target type and
  // leaves 2 for the next. It advances in every state but is sent only in the early ones;
  // otherwise 0 goes out.
  const int n = Preferences::GetInt("PreludeSeason-Key-Mission", 1);
  Preferences::SetInt("PreludeSeason-Key-ClaimMission-" + EnumName(mission->targetType()), n);
  const bool early = state == SeasonPassState::None || state == SeasonPassState::PreludeSeason;
  Preferences::SetInt("PreludeSeason-Key-Mission", n + 1);
  const std::string stateText = state == SeasonPassState::PreSeason  ? "pre-season"
                                : state == SeasonPassState::InSeason ? "season"
                                                                     : "prelude";
  std::string scope = "null";
  if (!early)
    scope = mission->scope() == MissionScope::Daily    ? "today"
            : mission->scope() == MissionScope::Weekly ? "weekly"
                                                       : "season";
  RaiseAnalytics(LogFirebaseEventCode::AvailableMissionReward, stateText, completed, total, early ? n : 0,
                 mission->description(), scope, season->seasonPassSO()->GetSeasonIndex());
}

}  // namespace qz
