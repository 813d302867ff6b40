/*
 * Drives the season as a state machine kept in the season pass's saved record. OnFrame compares
 * the current time with the record's dates to open the prelude, start a season, refresh missions
 * or end the season, and SetState queues a popup when a season starts or ends. That popup routine,
 * not OnFrame, moves StartSeason on to InSeason and hands out the first missions. PreludeSeason
 * and EndSeason stay until something calls CheckTime or SetState.
 */
#include "game/season/model/season_pass_manager.h"

#include <algorithm>

#include "engine/storage/preferences.h"
#include "game/economy/currency_so.h"
#include "game/economy/wallet.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/framework/boot/game_data_so.h"
#include "game/framework/helpers/date_time_extensions.h"
#include "game/framework/loading/loading_screen_ui.h"
#include "game/framework/scenes/object_find_cache.h"
#include "game/home/dock/docker_controller.h"
#include "game/missions/generator/mission_manager.h"
#include "game/missions/storage/mission_saved_data_so.h"
#include "game/progression/trophy_road/arena_variables.h"
#include "game/season/model/season_pass_so.h"
#include "game/season/season_events.h"
#include "game/shop/iap/iap_product_so.h"
#include "game/shop/iap/qz_pack_iap_handler.h"

namespace qz {

ENGINE_DESCRIBE(SeasonPassManager) {
  FIELD(unlockAtTrophies);
  REQUIRED(highestTrophy);
  REQUIRED(_seasonPassSO);
  REQUIRED(_missionSavedDataSO);
  FIELD(removedPreludeMissionTargetTypesForOldUsers);
  FIELD(_offsetHoursForTesting);
  FIELD(passProduct);
  ACTION(CheckTime);
}

namespace {
constexpr std::string_view kDetectNewUser = "DETECT_NEW_USER";
}

// Outside dev mode, or without game data, the offset is 0. In dev mode 24 makes now() this time
// tomorrow, and the date checks here move with it.
float SeasonPassManager::offsetHoursForTesting() const {
  const auto game = GameDataSO::Instance();
  return game && game->isDevMode() ? _offsetHoursForTesting : 0.f;
}

DateTime SeasonPassManager::now() const { return DateTime::Now().AddHours(offsetHoursForTesting()); }

std::string SeasonPassManager::nowTime() const {
  const DateTime at = now();
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", at.Year(), at.Month(), at.Day(), at.Hour(), at.Minute(),
                     at.Second());
}

bool SeasonPassManager::isUnlockSeasonPass() const { return highestTrophy->value() >= unlockAtTrophies; }

SeasonPassState SeasonPassManager::state() const { return _seasonPassSO->data().state; }

// Setting the state it already has does nothing, so a repeated call can't restart a popup that is
// still waiting.
void SeasonPassManager::SetState(SeasonPassState value) {
  SeasonPassSavedData& record = _seasonPassSO->data();
  if (record.state == value) return;
  record.state = value;
  if (value == SeasonPassState::EndSeason || value == SeasonPassState::StartSeason) WaitToShowSeasonPopup();
}

std::string SeasonPassManager::preSeasonRemainingTime() const {
  return DateTimeExtensions::ToReadableTimeSpan(now(), _seasonPassSO->data().firstDayOfSeason, 3);
}
std::string SeasonPassManager::endSeasonRemainingTime() const {
  return DateTimeExtensions::ToReadableTimeSpan(now(), _seasonPassSO->GetLastDay(), 3);
}
std::string SeasonPassManager::endDayRemainingTime() const {
  return DateTimeExtensions::ToReadableTimeSpan(now(), _seasonPassSO->GetNextMissionDay(), 2);
}
std::string SeasonPassManager::endWeekRemainingTime() const {
  return DateTimeExtensions::ToReadableTimeSpan(now(), _seasonPassSO->GetNextMissionWeek(), 2);
}
std::string SeasonPassManager::endHalfSeasonRemainingTime() const {
  return DateTimeExtensions::ToReadableTimeSpan(now(), _seasonPassSO->GetNextMissionHalfSeason(), 2);
}

void SeasonPassManager::OnStart() {
  // The store's purchase of the pass product buys this season's pass.
  if (passProduct)
    QZPackIAPHandler::AddGrant(passProduct, this, [season = _seasonPassSO] { season->PurchaseSeasonPass(); });
  // Decided once, on the first start without the key. With a threshold of 20, a player at 0 is new
  // and later gets the scripted missions; one who already has 50 is not.
  if (!Preferences::HasKey(kDetectNewUser)) {
    Preferences::SetInt(kDetectNewUser, 1);
    _seasonPassSO->data().isNewUser = highestTrophy->value() < unlockAtTrophies;
  }
  // Missions whose goal left the game get new ones before anyone shows them.
  if (const auto missions = MissionManager::Instance()) missions->ReplaceUnresolvedMissions();
  // A popup still due when the game closed has lost its routine, and SetState would not start one
  // for an unchanged state, so it is queued again here.
  if (state() == SeasonPassState::StartSeason || state() == SeasonPassState::EndSeason) WaitToShowSeasonPopup();
}

void SeasonPassManager::OnFrame() {
  switch (state()) {
    case SeasonPassState::None:
      if (isUnlockSeasonPass()) OpenPrelude();
      break;
    case SeasonPassState::PreSeason: {
      const DateTime at = now();
      SeasonPassSavedData& record = _seasonPassSO->data();
      // Buying the pass during the pre-season starts the season early, without waiting for the
      // first day.
      if (at > record.firstDayOfSeason || _seasonPassSO->isPurchased()) {
        SetState(SeasonPassState::StartSeason);
      } else if (at > _seasonPassSO->GetLastDay() || at < _seasonPassSO->GetStartPreSeasonDay()) {
        CheckTime();
      }
      break;
    }
    case SeasonPassState::InSeason:
      RunSeason();
      break;
    default:
      break;
  }
}

void SeasonPassManager::OpenPrelude() {
  const auto missions = MissionManager::Instance();
  // The state stays None without a mission manager, so OnFrame tries again on the next frame.
  if (!missions) return;
  isAddingMissions = true;
  const bool isNew = _seasonPassSO->data().isNewUser;
  int position = 0;
  for (const auto& authored : _missionSavedDataSO->preludeMissions()) {
    if (!isNew && std::ranges::count(removedPreludeMissionTargetTypesForOldUsers, authored->targetType())) continue;
    const auto copy = missions->GetClonedPreludeMission(authored);
    // Positions 0 to 2 are left active and the fourth mission onwards is paused. A mission skipped
    // above takes no position.
    if (position++ >= 3) copy->SetPaused(true);
    _missionSavedDataSO->AddMission(copy);
  }
  SetState(SeasonPassState::PreludeSeason);
  isAddingMissions = false;
}

// Steps from the old date, so weeks stay counted from the season's first day and not from the day
// of play. With passedWeek on the 1st and now the 16th at 09:00, it moves to the 8th, then the
// 15th, and stops.
void SeasonPassManager::CatchUpWeeks(DateTime at) {
  SeasonPassSavedData& record = _seasonPassSO->data();
  while (record.passedWeek.AddDays(7) < at) record.passedWeek = record.passedWeek.AddDays(7).Date();
}

void SeasonPassManager::RunSeason() {
  const DateTime at = now();
  SeasonPassSavedData& record = _seasonPassSO->data();
  // Tested first, so a finished season hands out no more missions. The lower bound is the
  // pre-season start, not the first day, because a bought pass can start the season up to two days
  // early.
  if (at > _seasonPassSO->GetLastDay() || at < _seasonPassSO->GetStartPreSeasonDay()) {
    SetState(SeasonPassState::EndSeason);
    return;
  }
  // The date moves on before the refresh, or this test would hold again next frame. It jumps to
  // today, so three days away bring one daily refresh, not three.
  if (at > _seasonPassSO->GetNextMissionDay()) {
    record.SetPassedDay(at.Date());
    UpdateMissions(MissionScope::Daily);
  }
  if (at > _seasonPassSO->GetNextMissionWeek()) {
    CatchUpWeeks(at);
    UpdateMissions(MissionScope::Weekly);
  }
  // Happens once a season: when passedHalfSeason no longer equals the first day, the next date is
  // the last day, and past that the check above has ended the season.
  if (at > _seasonPassSO->GetNextMissionHalfSeason()) {
    record.passedHalfSeason = _seasonPassSO->GetNextMissionHalfSeason().Date();
    UpdateMissions(MissionScope::Season);
  }
}

void SeasonPassManager::UpdateMissions(MissionScope scope) {
  const auto missions = MissionManager::Instance();
  if (!missions) return;
  isAddingMissions = true;
  _missionSavedDataSO->ClearAllMissionsByScope(scope);
  const int count = scope == MissionScope::Daily    ? TODAY_MISSION_AMOUNT
                    : scope == MissionScope::Weekly ? WEEK_MISSION_AMOUNT
                    : scope == MissionScope::Season ? HALF_SEASON_MISSION_AMOUNT
                                                    : 1;
  // Scripted missions fill the first slots and random ones the rest: with 2 scripted for a day of
  // 3, slots 0 and 1 are scripted and slot 2 is random.
  const MissionList scripted = _seasonPassSO->data().isNewUser ? missions->GetScriptedMissions(scope) : MissionList{};
  for (int i = 0; i < count; ++i)
    missions->AddMission(i < static_cast<int>(scripted.size()) ? scripted[i] : missions->GetRandomMission(scope, i));
  isAddingMissions = false;
  GameEventHandler::Invoke(EnumValue(scope == MissionScope::Daily ? SeasonPassEventCode::OnUpdateNewDailyMissions
                                     : scope == MissionScope::Weekly
                                         ? SeasonPassEventCode::OnUpdateNewWeeklyMissions
                                         : SeasonPassEventCode::OnUpdateNewHalfSeasonMissions));
}

void SeasonPassManager::UpdateInSeasonMissions() {
  isAddingMissions = true;
  UpdateMissions(MissionScope::Daily);
  UpdateMissions(MissionScope::Weekly);
  UpdateMissions(MissionScope::Season);
  isAddingMissions = false;
}

// In a 30-day month, the 29th and 30th are the pre-season of next month's first day; from the 1st
// to the 28th the season belongs to this month's first day, so a player who comes mid-month joins
// it late. The first day must be set before StartSeason, which works out claim keys and mission
// dates from it.
void SeasonPassManager::CheckTime() {
  const DateTime at = now();
  const DateTime first(at.Year(), at.Month(), 1);
  const DateTime next = first.AddMonths(1);
  const DateTime preStart = next.AddDays(-PRESEASON_DAY_AMOUNT);
  const bool preSeason = preStart <= at && at < next;
  _seasonPassSO->data().SetFirstDayOfSeason(preSeason ? next : first);
  SetState(preSeason ? SeasonPassState::PreSeason : SeasonPassState::StartSeason);
  StartSeason();
}

void SeasonPassManager::StartSeason() {
  SeasonPassSavedData& record = _seasonPassSO->data();
  const Ref<CurrencySO> tokens = _seasonPassSO->seasonCurrency();
  // Old tokens must go before InitRewardTree, which opens the milestones the balance reaches;
  // leftovers would unlock new rewards at once.
  if (tokens->value() > 0) {
    // Last season's tokens are spent on nothing; no player's economy event.
    Wallet::Transaction reset(ResourceLocation::Season, "SeasonStart");
    reset.Spend(tokens, tokens->value()).Unreported();
    reset.Commit();
  }
  record.seasonTokenUI = tokens->value();
  // A purchase made for this same first day still counts, since isPurchased also reads the
  // preference kept under that date.
  record.isPurchasedPass = false;
  record.firstTimeEarnReward = false;
  _seasonPassSO->InitRewardTree();
  if (const auto missions = MissionManager::Instance()) missions->ResetMissionCount();
  // Brings the dates up to now for a season joined late. With the first day on the 1st and now the
  // 18th, the day becomes the 18th and the week the 15th.
  const DateTime at = now();
  if (at > _seasonPassSO->GetNextMissionDay()) record.SetPassedDay(at.Date());
  if (at > _seasonPassSO->GetNextMissionWeek()) CatchUpWeeks(at);
  if (at > _seasonPassSO->GetNextMissionHalfSeason())
    record.passedHalfSeason = _seasonPassSO->GetNextMissionHalfSeason().Date();
}

void SeasonPassManager::WaitToShowSeasonPopup() {
  // One popup routine waits at a time. Stopping the older one loses nothing, as the state is read
  // only after the waits.
  waitToShowSeasonPopupCoroutine.Stop();
  waitToShowSeasonPopupCoroutine = Start(ShowSeasonPopup());
}

Routine SeasonPassManager::ShowSeasonPopup() {
  while (!LoadingScreenUI::IS_LOADING_COMPLETE()) co_await NextFrame();
  // The popups belong on the main screen: wait for its dock, and for the player to be on the main or season tab.
  const auto onTab = [] {
    const ButtonType tab = DockerController::s_CurrentSelectedButtonType();
    return tab == ButtonType::Main || tab == ButtonType::BattlePass;
  };
  while (!ObjectFindCache<QZDockController>::Get() || isAllowShowPopup || !onTab()) co_await NextFrame();
  // The state may have changed during the waits above, where a true isAllowShowPopup holds the
  // popup back. Setting InSeason queues no popup, so SetState does not stop this running routine.
  if (state() == SeasonPassState::StartSeason) {
    SetState(SeasonPassState::InSeason);
    UpdateInSeasonMissions();
    GameEventHandler::Invoke(SeasonPassEventCode::ShowStartSeasonPopup);
    co_await Seconds(0.25f);
    GameEventHandler::Invoke(SeasonPassEventCode::UpdateSeasonUI);
  } else if (state() == SeasonPassState::EndSeason) {
    GameEventHandler::Invoke(SeasonPassEventCode::ShowEndSeasonPopup);
  }
}

}  // namespace qz
