/*
 * Runs the player's league: unlocking, divisions, standings by crowns, bot progress and the reward
 * still owed. The saved record holds the bots and the division index; the sorted list joins those
 * bots with the local player and is put in order again only when it is asked for and sortFlag_ is
 * set. Code that changes crowns therefore sets the flag, and can raise onPlayerDataChanged.
 * Starting a division replaces the bots, saves the record and only then empties the crown balance.
 * FinishInterruptedDivisionStart completes those steps if the game stopped after the save.
 */
#include "game/progression/league/league_data_so.h"

#include "engine/core/math/random.h"
#include "engine/scene/scene.h"
#include "game/economy/currency_manager.h"
#include "game/economy/currency_so.h"
#include "game/economy/wallet.h"
#include "game/foundation/timers/time_based_reward_so.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/framework/loading/loading_screen_ui.h"
#include "game/framework/scenes/scene_manager.h"
#include "game/framework/view/main_camera_find_cache.h"
#include "game/home/shell/main_screen_ui.h"
#include "game/packs/model/qz_gacha_pack_manager_so.h"
#include "game/progression/identity/bots/player_database_so.h"
#include "game/progression/identity/country/national_flag_manager_so.h"
#include "game/progression/league/league_data_storage_so.h"
#include "game/progression/league/screens/league_end_ui.h"
#include "game/progression/league/screens/league_promotion_ui.h"
#include "game/progression/league/screens/league_start_ui.h"
#include "game/shop/offers/ultimate/qz_ultimate_pack_popup.h"

namespace qz {

ENGINE_DESCRIBE(LeagueDataSO::Config) {
  FIELD(m_HasBonusCard);
  FIELD(m_UnlockTrophyThreshold);
  FIELD(m_LeagueEndUIPrefab);
  FIELD(m_LeagueStartUIPrefab);
  FIELD(m_LeagueInfoUIPrefab);
  FIELD(m_LeaguePromotionUIPrefab);
  FIELD(m_BotProgressPerHour);
  FIELD(m_OnlineBotUpdateTimeMin);
  FIELD(m_OnlineBotUpdateTimeMax);
  FIELD(m_OnlineBotUpdateProgressMin);
  FIELD(m_OnlineBotUpdateProgressMax);
}

ENGINE_DESCRIBE(LeagueDataSO) {
  FIELD(onPlayerDataChanged);
  FIELD(onUnlocked);
  FIELD(m_ConfigLeague);
  FIELD(m_ConfigLeaderboardUI);
  REQUIRED(m_DataStorageSO);
  REQUIRED(m_HighestNumOfTrophiesVar);
  REQUIRED(m_PlayerDatabaseSO);
  FIELD(m_NationalFlagManagerSO);
  REQUIRED(m_TimeLeftUntilDivisionEnds);
  REQUIRED(m_TimeLeftUntilLeagueEnds);
  REQUIRED(m_TimeLeftUntilOnlineBotCrownUpdate);
  REQUIRED(m_TimeLeftUntilBotOnlineRefresh);
  REQUIRED(m_TimeLeftUntilAllBotCrownUpdate);
  FIELD(m_GachaPackManagerSO);
  FIELD(m_Divisions);
  FIELD(m_LeagueBotProfiles);
  FIELD(m_LeaguePlayedTimeToReachRank);
  FIELD(m_LeagueStartDatetime);
}

namespace {

float CrownBalance() {
  const auto manager = CurrencyManager::Instance();
  // Without a currency manager the balance counts as 0.
  return manager ? manager->GetCurrencySO(CurrencyType::Crown)->value() : 0.f;
}

}  // namespace

// Drops what was built while running and leaves the saved record alone. The registered keys go
// too, so whoever follows rank changes has to add its key again.
void LeagueDataSO::OnDisable() {
  m_SortedPlayers.clear();
  hasSortedPlayers = false;
  m_LocalPlayer.reset();
  m_CrownAndRankChangedDataKeys.clear();
  m_RankChangedDataDictionary.clear();
  m_CrownChangedDataDictionary.clear();
}

// Made on first use and then kept. GetPlayerRank looks for this very object by address, so
// replacing it while the sorted list exists would make the player's rank 0.
LeaguePlayer& LeagueDataSO::localPlayer() {
  if (!m_LocalPlayer) {
    m_LocalPlayer = std::make_shared<LeaguePlayer>();
    m_LocalPlayer->playerIndex = -1;
    m_LocalPlayer->numOfCrowns = CrownBalance();
    m_LocalPlayer->isOnline = true;
  }
  return *m_LocalPlayer;
}

std::vector<std::shared_ptr<LeaguePlayer>>& LeagueDataSO::GetSortedPlayersByCrown() {
  if (!hasSortedPlayers) {
    sortFlag_ = true;
    // Only the pointers are copied: the list and the saved record share the same player objects.
    // New bots in the record need a rebuild, which is why StartDivision clears hasSortedPlayers.
    m_SortedPlayers = m_DataStorageSO->data().m_BotPlayers;
    localPlayer();
    m_SortedPlayers.push_back(m_LocalPlayer);
    hasSortedPlayers = true;
  }
  if (sortFlag_) {
    sortFlag_ = false;
    // Each name is fetched once here, so the comparisons below need not call name() again.
    std::vector<std::pair<std::string, std::shared_ptr<LeaguePlayer>>> named;
    for (const auto& player : m_SortedPlayers) named.emplace_back(player->name(), player);
    // Most crowns first, then by name: 30, 30 and 20 crowns put the two with 30 in name order
    // ahead of the third.
    std::ranges::stable_sort(named, [](const auto& a, const auto& b) {
      if (a.second->numOfCrowns != b.second->numOfCrowns) return a.second->numOfCrowns > b.second->numOfCrowns;
      return LeagueNameBefore(a.first, b.first);
    });
    for (size_t i = 0; i < named.size(); ++i) m_SortedPlayers[i] = named[i].second;
  }
  return m_SortedPlayers;
}

// Ranks count from 1, and 0 means not in the list. Players are matched by address, so a copy of a
// player is not found.
int LeagueDataSO::GetPlayerRank(const LeaguePlayer& player) {
  const auto& sorted = GetSortedPlayersByCrown();
  for (size_t i = 0; i < sorted.size(); ++i) {
    if (sorted[i].get() == &player) return static_cast<int>(i) + 1;
  }
  return 0;
}

int LeagueDataSO::GetLocalPlayerRank(bool updateLocalPlayerData) {
  // This also raises onPlayerDataChanged, so a handler of that event that passes true here would
  // raise it again.
  if (updateLocalPlayerData) UpdateLocalPlayerData(true);
  return GetPlayerRank(localPlayer());
}

void LeagueDataSO::UpdateLocalPlayerData(bool isNotify) {
  localPlayer().numOfCrowns = CrownBalance();
  localPlayer().isOnline = true;
  sortFlag_ = true;
  if (isNotify) onPlayerDataChanged.Raise();
}

void LeagueDataSO::UpdateSortFlag(bool flag, bool isNotify) {
  // False cancels a sort that is still pending, and the list then keeps its present order.
  sortFlag_ = flag;
  if (isNotify) onPlayerDataChanged.Raise();
}

bool LeagueDataSO::IsAbleToUnlock() const {
  return m_HighestNumOfTrophiesVar->value() >= static_cast<float>(m_ConfigLeague.m_UnlockTrophyThreshold);
}

bool LeagueDataSO::IsUnlocked() { return m_DataStorageSO->data().m_IsUnlocked; }

void LeagueDataSO::Unlock() {
  // The saved flag makes a second call do nothing, so onUnlocked is not raised again.
  if (IsUnlocked()) return;
  m_DataStorageSO->data().m_IsUnlocked = true;
  onUnlocked.Raise();
}

int LeagueDataSO::GetCurrentDivisionIndex() { return m_DataStorageSO->data().m_CurrentDivisionIndex; }

// Promotion out of the last division stores the number of divisions as the index: with five, 0 to
// 4 are in play and 5 means over.
bool LeagueDataSO::IsLeagueOver() { return GetCurrentDivisionIndex() >= static_cast<int>(m_Divisions.size()); }

bool LeagueDataSO::IsAbleToStartNewLeague() const { return GetCurrentTime() >= m_TimeLeftUntilLeagueEnds->value(); }

bool LeagueDataSO::IsDivisionOver() const { return m_TimeLeftUntilDivisionEnds->canGetReward(); }

// An index outside the list gives null, or the nearest division when clamped: with five divisions,
// index 5 gives null or the fifth. An empty list gives null either way.
const LeagueDivision* LeagueDataSO::GetCurrentDivision(bool isClamped) {
  if (m_Divisions.empty()) return nullptr;
  const int index = GetCurrentDivisionIndex();
  if (index >= 0 && index < static_cast<int>(m_Divisions.size())) return &m_Divisions[index];
  if (!isClamped) return nullptr;
  return &m_Divisions[std::clamp(index, 0, static_cast<int>(m_Divisions.size()) - 1)];
}

bool LeagueDataSO::IsReachFinalDivision() { return GetCurrentDivision(false) == &m_Divisions.back(); }

bool LeagueDataSO::IsLocalPlayerGetPromoted() {
  const LeagueDivision* division = GetCurrentDivision(false);
  // When the league is over there is no division and so no promotion. With 10 promoted, rank 10
  // still passes and 11 does not.
  return division && division->m_PlayerGetPromotedCount >= GetPlayerRank(localPlayer());
}

// Brings the balance to the given number by booking just the difference: 120 held and 0 wanted
// spends 120. An equal balance books nothing.
void LeagueDataSO::SetCrowns(float crowns) {
  const auto manager = CurrencyManager::Instance();
  if (!manager) return;
  const float held = manager->GetCurrencySO(CurrencyType::Crown)->value();
  if (held == crowns) return;
  Wallet::Transaction reset(ResourceLocation::League, "division");
  if (held > crowns) {
    reset.Spend(CurrencyType::Crown, held - crowns);
  } else {
    reset.Acquire(CurrencyType::Crown, crowns - held);
  }
  reset.Unreported().Commit();
}

void LeagueDataSO::StartDivision(const LeagueDivision& division, int keepStart, int keepLength) {
  // The list still points at the old bots, so it has to be built again from the new ones.
  m_SortedPlayers.clear();
  hasSortedPlayers = false;
  // Read before GetReward() restarts the clock. SaveDivisionChange stores it as the mark by which
  // an interrupted start is recognised.
  const DateTime ended = m_TimeLeftUntilDivisionEnds->LastRewardTime();
  m_TimeLeftUntilDivisionEnds->GetReward();
  m_DataStorageSO->data().m_BotPlayers = m_DataStorageSO->GenerateRandomPlayers(division, keepStart, keepLength);
  // Comes after the new bots are in the record, because it raises onPlayerDataChanged and a
  // handler may ask for the sorted list at once.
  RefreshBotOnlineStatus(true, true);
  ResetCrownAndRankChangedData();
  SaveDivisionChange(ended);
  SetCrowns(0);
}

void LeagueDataSO::SaveDivisionChange(DateTime ended) {
  // The new standings, and the reward the ended ones owe, reach the disk before the crowns go with the old day: a game
  // stopped in between pays the reward and finishes the start when it comes back.
  auto& data = m_DataStorageSO->data();
  data.m_EndedDivisionStart = ended;
  data.m_DivisionStart = m_TimeLeftUntilDivisionEnds->LastRewardTime();
  // The length is stored beside the start, so that FinishInterruptedDivisionStart can restore both
  // parts of the clock.
  data.m_DivisionPeriod = m_TimeLeftUntilDivisionEnds->CoolDownInterval();
  m_DataStorageSO->Save();
}

void LeagueDataSO::FinishInterruptedDivisionStart() {
  const auto& data = m_DataStorageSO->data();
  // The stored clock still holds the start of the day that ended.
  const DateTime stored = m_TimeLeftUntilDivisionEnds->LastRewardTime();
  // The start is unfinished only if the clock still shows the ended day's start and the record
  // names a later one. With Monday ended and Tuesday recorded, a clock on Monday is moved on and
  // the crowns are emptied. A clock already on Tuesday returns here, so crowns won since then are
  // kept.
  if (stored != data.m_EndedDivisionStart.dateTime() || !(data.m_DivisionStart.dateTime() > stored)) return;
  m_TimeLeftUntilDivisionEnds->SetLastRewardTime(data.m_DivisionStart);
  m_TimeLeftUntilDivisionEnds->SetCoolDownInterval(data.m_DivisionPeriod);
  SetCrowns(0);
}

// Notes a reward by division and rank, and OwedReward looks up its contents later. There is one
// slot, so a new debt replaces the one before. Nothing is noted for a rank without a reward or a
// key already claimed. The note reaches the disk with the next save of the record, such as the one
// in SaveDivisionChange.
void LeagueDataSO::OweReward(const std::string& key, int divisionIndex, int rank) {
  if (divisionIndex < 0 || divisionIndex >= static_cast<int>(m_Divisions.size())) return;
  if (!m_Divisions[divisionIndex].GetRewardInfoByRank(rank) || Wallet::IsClaimed(key)) return;
  auto& data = m_DataStorageSO->data();
  data.m_OwedRewardKey = key;
  data.m_OwedRewardDivisionIndex = divisionIndex;
  data.m_OwedRewardRank = rank;
}

// Fills key only when the debt is unpaid and its division exists. The result can still be null
// after that, if the rank has no reward in that division.
const RewardGroupInfo* LeagueDataSO::OwedReward(std::string& key) {
  auto& data = m_DataStorageSO->data();
  const int index = data.m_OwedRewardDivisionIndex;
  if (data.m_OwedRewardKey.empty()) return nullptr;
  // Paid before the game stopped, and not yet forgotten on the disk.
  if (Wallet::IsClaimed(data.m_OwedRewardKey)) {
    data.m_OwedRewardKey.clear();
    return nullptr;
  }
  // A damaged record may name a division that does not exist.
  if (index < 0 || index >= static_cast<int>(m_Divisions.size())) return nullptr;
  key = data.m_OwedRewardKey;
  return m_Divisions[index].GetRewardInfoByRank(data.m_OwedRewardRank);
}

void LeagueDataSO::SettleReward(const std::string& key) {
  auto& data = m_DataStorageSO->data();
  // Clears only the debt that was paid: an empty key or one for another reward leaves the record
  // as it is.
  if (key.empty() || data.m_OwedRewardKey != key) return;
  // The claim's key keeps it paid once until the record is saved again.
  data.m_OwedRewardKey.clear();
}

void LeagueDataSO::PromoteToNextDivision() {
  const int index = GetCurrentDivisionIndex();
  const int last = static_cast<int>(m_Divisions.size()) - 1;
  // Nothing follows the last division, so the index moves one past it and the league counts as
  // over. No division is started here, so the crowns and the division's clock stay as they are.
  if (index >= last) {
    ResetCrownAndRankChangedData();
    m_DataStorageSO->data().m_CurrentDivisionIndex = static_cast<int>(m_Divisions.size());
    m_DataStorageSO->Save();
    return;
  }
  const int promoted = m_Divisions[index].m_PlayerGetPromotedCount;
  // Set before StartDivision, which looks up the current division for the bots' online status and
  // saves the record.
  m_DataStorageSO->data().m_CurrentDivisionIndex = index + 1;
  // The local player takes one of the promoted places, so one bot fewer comes along: with 10
  // promoted, the range starts at 0 and is 9 long.
  StartDivision(m_Divisions[index + 1], 0, promoted - 1);
}

void LeagueDataSO::RemainInCurrentDivision(bool resetForCheater) {
  const LeagueDivision* division = GetCurrentDivision(false);
  // This case also restarts the bots' timers and moves the end of the league to next Monday;
  // otherwise only the division starts again.
  if (resetForCheater) {
    m_TimeLeftUntilAllBotCrownUpdate->GetReward();
    m_TimeLeftUntilBotOnlineRefresh->GetReward();
    m_TimeLeftUntilOnlineBotCrownUpdate->GetReward();
    m_TimeLeftUntilLeagueEnds->SetValue(GetDayOfNextWeek(GetToday()));
  }
  if (!division) {
    // Past the last division, or before any: there is no division to stay in, only the timers to restart.
    m_TimeLeftUntilDivisionEnds->GetReward();
    return;
  }
  // The range begins after the promoted players and leaves out the local one: a pool of 50 with 10
  // promoted starts at 10 and is 50 - 10 - 1 = 39 long.
  StartDivision(*division, division->m_PlayerGetPromotedCount,
                division->m_PlayerPoolCount - division->m_PlayerGetPromotedCount - 1);
}

void LeagueDataSO::ResetLeague() {
  m_DataStorageSO->data().m_CurrentDivisionIndex = 0;
  m_TimeLeftUntilAllBotCrownUpdate->GetReward();
  m_TimeLeftUntilLeagueEnds->SetValue(GetDayOfNextWeek(GetToday()));
  // A length of 0 asks for no bots to be kept from the previous league. StartDivision also saves
  // the index set above.
  if (!m_Divisions.empty()) StartDivision(m_Divisions[0], 0, 0);
}

void LeagueDataSO::RefreshBotOnlineStatus(bool isForced, bool isNotify) {
  // Forcing skips this check but still restarts the timer below, so the next regular refresh
  // counts from now.
  if (!isForced && !m_TimeLeftUntilBotOnlineRefresh->canGetReward()) return;
  m_TimeLeftUntilBotOnlineRefresh->GetReward();
  if (const LeagueDivision* division = GetCurrentDivision(false)) m_DataStorageSO->RefreshBotOnlineStatus(*division);
  sortFlag_ = true;
  if (isNotify) onPlayerDataChanged.Raise();
}

void LeagueDataSO::UpdateOnlineBotCrowns(bool isNotify) {
  if (!m_TimeLeftUntilOnlineBotCrownUpdate->canGetReward()) return;
  const float delay = Random().Range(static_cast<float>(m_ConfigLeague.m_OnlineBotUpdateTimeMin),
                                     static_cast<float>(m_ConfigLeague.m_OnlineBotUpdateTimeMax));
  // The time is set ahead by a random delay, which makes the gaps between updates uneven: a range
  // of 60 to 180 seconds may draw 90 and store a time 90 seconds from now.
  m_TimeLeftUntilOnlineBotCrownUpdate->SetLastRewardTime(GetCurrentTime().AddSeconds(delay));
  const float fraction =
      Random().Range(m_ConfigLeague.m_OnlineBotUpdateProgressMin, m_ConfigLeague.m_OnlineBotUpdateProgressMax);
  // The filter leaves offline bots out; their crowns grow through UpdateAllBotCrowns.
  m_DataStorageSO->UpdateBotCrowns(fraction, [](const LeaguePlayer& bot) { return bot.isOnline; });
  sortFlag_ = true;
  if (isNotify) onPlayerDataChanged.Raise();
}

void LeagueDataSO::UpdateAllBotCrowns(bool isNotify) {
  if (!m_TimeLeftUntilAllBotCrownUpdate->canGetReward()) return;
  // Several steps are made up in one go: with 0.04 per hour, 3 steps pass 0.12 to the bots.
  const int steps = m_TimeLeftUntilAllBotCrownUpdate->GetRewardByAmount();
  m_DataStorageSO->UpdateBotCrowns(m_ConfigLeague.m_BotProgressPerHour * static_cast<float>(steps));
  sortFlag_ = true;
  if (isNotify) onPlayerDataChanged.Raise();
}

// Passes the whole fraction, 1, for the bots without asking a timer or whether they are online.
void LeagueDataSO::UpdateFinalBotCrows(bool isNotify) {
  m_DataStorageSO->UpdateBotCrowns(1);
  sortFlag_ = true;
  if (isNotify) onPlayerDataChanged.Raise();
}

void LeagueDataSO::AddCrownAndRankChangedDataKey(const std::string& key) {
  // A key is kept once however often it is added, so repeated registration does no harm.
  if (std::ranges::find(m_CrownAndRankChangedDataKeys, key) == m_CrownAndRankChangedDataKeys.end()) {
    m_CrownAndRankChangedDataKeys.push_back(key);
  }
}

ValueDataChanged<int> LeagueDataSO::GetRankChangedData(const std::string& key) const {
  const auto* found = m_RankChangedDataDictionary.Find(key);
  // A pair of zeros stands for no change recorded. Real ranks start at 1, so an old rank of 0
  // cannot be mistaken for one.
  return found ? *found : ValueDataChanged<int>{0, 0};
}

void LeagueDataSO::SetRankChangedData(const std::string& key, ValueDataChanged<int> data) {
  m_RankChangedDataDictionary[key] = data;
}

ValueDataChanged<float> LeagueDataSO::GetCrownChangedData(const std::string& key) const {
  const auto* found = m_CrownChangedDataDictionary.Find(key);
  return found ? *found : ValueDataChanged<float>{0, 0};
}

void LeagueDataSO::SetCrownChangedData(const std::string& key, ValueDataChanged<float> data) {
  m_CrownChangedDataDictionary[key] = data;
}

void LeagueDataSO::UpdateCrownAndRankChangedData(const ValueDataChanged<float>& crownChangedData) {
  // Taken before the next line reads the new crown balance and sorts again; the other way round,
  // both ranks would be the new one.
  const int oldRank = GetPlayerRank(localPlayer());
  const int newRank = GetLocalPlayerRank(true);
  for (const std::string& key : m_CrownAndRankChangedDataKeys) {
    const ValueDataChanged<int> stored = GetRankChangedData(key);
    // The first old rank is kept until the data is reset, so changes join up: 12 to 9 and then 9
    // to 7 is stored as 12 to 7. The crown change is not joined, and the latest replaces the one
    // before.
    SetRankChangedData(key, {stored.oldValue != 0 ? stored.oldValue : oldRank, newRank});
    SetCrownChangedData(key, crownChangedData);
  }
}

// Zeroes the pairs but keeps the keys registered, so the next change records a fresh old rank for
// each of them.
void LeagueDataSO::ResetCrownAndRankChangedData() {
  for (const std::string& key : m_CrownAndRankChangedDataKeys) {
    SetRankChangedData(key, {0, 0});
    SetCrownChangedData(key, {0, 0});
  }
}

// The league's end time is part of the key, so the same division has a new key in a later league.
// The key of a league that is ending has to be made before ResetLeague moves that time.
std::string LeagueDataSO::RewardClaimKey(int divisionIndex) const {
  return fmt::format("league/{}/{}", m_TimeLeftUntilLeagueEnds->value().ticks(), divisionIndex);
}

DateTime LeagueDataSO::GetCurrentTime() { return DateTime::Now(); }

DateTime LeagueDataSO::GetToday() { return DateTime::Today(); }

// With a current value of 2, 1 is passed, 2 is present and 3 is upcoming.
LeagueDataSO::Status LeagueDataSO::GetStatus(int value, int currentValue) {
  if (value < currentValue) return Status::Passed;
  return value == currentValue ? Status::Present : Status::Upcoming;
}

// The time of day is dropped: a Wednesday at 15:00 gives the Monday five days later at 0:00.
DateTime LeagueDataSO::GetDayOfNextWeek(DateTime day) {
  // Midnight starting the next Monday: a league begun on a Monday lasts the whole week, one begun on a Sunday a day.
  DateTime next = day.Date().AddDays(1);
  while (next.Weekday() != DayOfWeek::Monday) next = next.AddDays(1);
  return next;
}

// True only when the main scene is active, loading has finished, the main screen is showing, no
// ultimate pack offer is open and the centre of the view is uncovered. An offer popup that does
// not exist does not count against it.
bool LeagueDataSO::IsOnMainScreen() {
  const Ref<Scene> active = SceneManager::GetActiveScene();
  if (!active || active->name() != "MainScene") return false;
  if (!LoadingScreenUI::IS_LOADING_COMPLETE() || !MainScreenUI::IsShowing()) return false;
  if (const auto offer = QZUltimatePackPopup::Instance(); offer && offer->IsShowing()) return false;
  return !MainCameraFindCache::CentreIsCovered();
}

}  // namespace qz
