/*
 * Keeps the mission lists in the saved record, builds missions and brings them back to life after
 * loading. A new mission takes its target and its subject from a calculator, gets a tracker for
 * that subject and then a number, and starts counting once AddMission or ReplaceMission
 * initialises it. On loading, NotifyEventDataLoaded indexes the parts by ID first, since trackers
 * are rebuilt from stored text that may name a part. Missions whose subject can't be found are set
 * aside for the manager to replace. Calculators are cached by goal type and some are shared
 * between types.
 */
#include "game/missions/storage/mission_saved_data_so.h"

#include <algorithm>
#include <cmath>

#include "game/boss/boss_fight_manager.h"
#include "game/boss/ladder/boss_so.h"
#include "game/economy/shop/initial_weapons_ab_test.h"
#include "game/economy/wallet.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/items/parts/qz_part_manager_so.h"
#include "game/items/parts/qz_part_so.h"
#include "game/match/arenas/pvp_arena_so.h"
#include "game/match/arenas/pvp_tournament_so.h"
#include "game/missions/trackers/boss_trackers.h"
#include "game/missions/trackers/currency_trackers.h"
#include "game/missions/trackers/kill_trackers.h"
#include "game/missions/trackers/match_trackers.h"
#include "game/missions/trackers/progress_trackers.h"
#include "game/missions/trackers/weapon_mastery_trackers.h"
#include "game/packs/model/qz_gacha_pack_manager_so.h"
#include "game/progression/trophy_road/arena_variables.h"

namespace qz {

// The given and done prelude lists hold IDs and outlast the missions themselves, so a prelude
// mission that was removed is still known to have been handed out.
ENGINE_DESCRIBE(MissionSavedData) {
  FIELD(DailyMissions);
  FIELD(WeeklyMissions);
  FIELD(SeasonMissions);
  FIELD(PreludeMissions);
  FIELD(GivenPreludeMissions);
  FIELD(DonePreludeMissions);
  FIELD(ScriptedRoundCount);
  FIELD(weeklyMissionsCreatedInSeason);
  FIELD(seasonMissionsCreatedInSeason);
}

ENGINE_DESCRIBE(MissionSavedDataSO) {
  FIELD(_preludeMissions);
  FIELD(_preludeMissions_initialWeapons);
  REQUIRED(_isCompletedAllPrelude);
  FIELD(_currentWinStreak);
  REQUIRED(_lastMissionNumber);
  REQUIRED(_tournamentSO);
  REQUIRED(_highestArenaSO);
  REQUIRED(_gachaPackManagerSO);
  REQUIRED(_frontPartManagerSO);
  REQUIRED(_upperPartManagerSO);
  REQUIRED(_bodyPartManagerSO);
  REQUIRED(m_TotalTodayMissionCompletedInSeason);
  REQUIRED(m_TotalWeeklyMissionCompletedInSeason);
  REQUIRED(m_TotalSeasonMissionCompletedInSeason);
  FIELD(gemsPerRewardedVideo);
}

namespace {

bool Contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

template <class T>
Ref<T> ObjectAt(const std::vector<Box>& objects, size_t index) {
  // A list that is too short and an entry of another type both give null, so callers need a single
  // check.
  if (index >= objects.size()) return nullptr;
  const auto found = objects[index].TryAs<Ref<T>>();
  return found ? *found : nullptr;
}

std::string TextAt(const std::vector<Box>& objects, size_t index) {
  if (index >= objects.size()) return {};
  const auto text = objects[index].TryAs<std::string>();
  return text ? *text : std::string();
}

// Reads a number in either form: an int from a calculator or text from a save. The whole text has
// to be the number: "12" gives 12, while "12a" stops after two of its three characters and gives
// nothing. Empty and overflowing text make stoi throw, which also ends as nothing.
std::optional<int> NumberAt(const std::vector<Box>& objects, size_t index) {
  if (index >= objects.size()) return std::nullopt;
  if (const auto number = objects[index].TryAs<int>()) return number;
  const std::string text = TextAt(objects, index);
  try {
    size_t used = 0;
    const int number = std::stoi(text, &used);
    if (used == text.size()) return number;
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

// Wraps stored condition strings so that CreateMissionProgressTracker can take them through the
// same parameter as live objects.
std::vector<Box> Boxed(const std::vector<std::string>& texts) { return std::vector<Box>(texts.begin(), texts.end()); }

}  // namespace

// The test group decides which authored set applies. RemoveMission compares the number of finished
// prelude missions with the size of this set.
const MissionList& MissionSavedDataSO::preludeMissions() const {
  return InitialWeaponsABTest::isActive() ? _preludeMissions_initialWeapons : _preludeMissions;
}

// Points into the record itself, so a change made through the pointer changes what is saved. Gives
// null for a value outside the three scopes.
MissionList* MissionSavedDataSO::GetMissionListByScope(MissionScope scope) {
  switch (scope) {
    case MissionScope::Daily:
      return &data().DailyMissions;
    case MissionScope::Weekly:
      return &data().WeeklyMissions;
    case MissionScope::Season:
      return &data().SeasonMissions;
  }
  return nullptr;
}

// Creates the calculator on first use and keeps it in the map, which holds it alive for the
// returned reference. Types that share a calculator also share its additional data, so that data
// has to be read before the next target is worked out.
MissionTargetCalculator& MissionSavedDataSO::GetMissionTargetCalculator(MissionTargetType type) {
  if (const auto found = _missionTargetCalculators.find(type); found != _missionTargetCalculators.end())
    return *found->second;
  using T = MissionTargetType;
  std::shared_ptr<MissionTargetCalculator> made;
  // The types that the new calculator will be registered for: the requested one, unless a case
  // below names more.
  std::vector<T> serves{type};
  switch (type) {
    case T::WeaponMastery_Count_Equip:
    case T::WeaponMastery_Count_Win:
    case T::WeaponMastery_Count_Kill:
      made = std::make_shared<WeaponMastery_TargetCalculator>(_frontPartManagerSO, _upperPartManagerSO);
      serves = {T::WeaponMastery_Count_Equip, T::WeaponMastery_Count_Win, T::WeaponMastery_Count_Kill};
      break;
    case T::EarnCurrency_Count_Trophies:
      made = std::make_shared<EarnCurrency_Count_Trophies_TargetCalculator>(_highestArenaSO);
      break;
    case T::EarnCurrency_Count_Coins:
      made = std::make_shared<EarnCurrency_Count_Coins_TargetCalculator>(_highestArenaSO);
      break;
    case T::EarnCurrency_Count_Gems:
      made = std::make_shared<EarnCurrency_Count_Gems_TargetCalculator>(_highestArenaSO);
      break;
    case T::StreakMastery_Reach_Streak:
      made = std::make_shared<StreakMastery_Reach_Streak_TargetCalculator>();
      break;
    case T::CardCollection_Any:
      made = std::make_shared<CardCollection_Any_TargetCalculator>(_gachaPackManagerSO);
      break;
    case T::CardCollection_Specific:
      made = std::make_shared<CardCollection_Specific_TargetCalculator>(_gachaPackManagerSO);
      break;
    case T::ArenaUnlocks_Specific:
      made = std::make_shared<ArenaUnlocks_Specific_TargetCalculator>(_highestArenaSO, _tournamentSO);
      break;
    case T::SpendCurrency_Count_Coins:
    case T::SpendCurrency_Count_Gems:
      made = std::make_shared<SpendCurrency_TargetCalculator>(gemsPerRewardedVideo);
      serves = {T::SpendCurrency_Count_Coins, T::SpendCurrency_Count_Gems};
      break;
    case T::BossDefeats_Count:
      made = std::make_shared<BossDefeats_Count_TargetCalculator>();
      break;
    case T::BossDefeats_Specific:
      made = std::make_shared<BossDefeats_Specific_TargetCalculator>();
      break;
    case T::BossClaim_Count:
      made = std::make_shared<BossClaim_Count_TargetCalculator>();
      break;
    case T::BossClaim_Specific:
      made = std::make_shared<BossClaim_Specific_TargetCalculator>();
      break;
    case T::CardUpgrades_UptoLevel_Specific:
      made = std::make_shared<CardUpgrades_UptoLevel_Specific_TargetCalculator>(
          _frontPartManagerSO, _upperPartManagerSO, _bodyPartManagerSO);
      break;
    default:
      // Every count-only kind shares one plain calculator.
      for (const auto& [served, calculator] : _missionTargetCalculators) {
        // Compares the exact dynamic type, so the specialised calculators derived from the plain
        // one don't match. If MatchWins_Count_Any made the plain one, OpenBoxes_CountAny finds it
        // here and is registered for it. The method returns right after that insertion, so the
        // loop doesn't go on over a changed map.
        if (const MissionTargetCalculator& shared = *calculator; typeid(shared) == typeid(MissionTargetCalculator)) {
          _missionTargetCalculators[type] = calculator;
          return *calculator;
        }
      }
      made = std::make_shared<MissionTargetCalculator>();
      break;
  }
  // Registers the calculator for every type it serves: after a request for
  // WeaponMastery_Count_Win, one for WeaponMastery_Count_Kill finds the same object.
  for (const T served : serves) _missionTargetCalculators[served] = made;
  return *made;
}

std::shared_ptr<MissionData> MissionSavedDataSO::CreateMission(MissionScope scope, MissionTargetType targetType,
                                                               MissionDifficulty difficulty, float amountFactor,
                                                               float amountMultiplier, float tokenAmount) {
  MissionTargetCalculator& calculator = GetMissionTargetCalculator(targetType);
  // Rounded up to a whole number: 4.2 becomes 5, and 0.3 becomes 1 rather than a target that is
  // met from the start.
  const float target = std::ceil(calculator.CalculateTarget(amountFactor, amountMultiplier));
  // Read after the target: working it out is where a calculator settles what the mission is about.
  auto tracker = CreateMissionProgressTracker(false, targetType, calculator.additionalDatas());
  auto mission =
      std::make_shared<MissionData>(target, targetType, scope, tokenAmount, difficulty, std::move(tracker), false, -1);
  // The number is taken at creation, so a mission that is made and then not added still uses one
  // up.
  Number(*mission);
  return mission;
}

// The flag tells what the objects hold: live references from a calculator when false, stored text
// when true. Kinds that just count ignore them. Null means that the part, arena, boss or level
// could not be found, and on loading it marks the mission's subject as lost.
std::shared_ptr<MissionProgressTracker> MissionSavedDataSO::CreateMissionProgressTracker(
    bool isDeserialize, MissionTargetType type, const std::vector<Box>& objects) {
  if (!IsLoaded()) data();  // The part index is built as the record loads.
  using T = MissionTargetType;
  const auto part = [&]() -> Ref<QZPartSO> {
    if (!isDeserialize) return ObjectAt<QZPartSO>(objects, 0);
    // Looked up with find, so an unknown ID does not leave an empty entry in the index.
    const auto found = _idToPartDictionary.find(TextAt(objects, 0));
    return found == _idToPartDictionary.end() ? nullptr : found->second;
  };
  switch (type) {
    case T::MatchWins_Count_Any:
      return std::make_shared<MatchWins_Count_Any_ProgressTracker>();
    case T::MatchWins_Count_Duel:
      return std::make_shared<MatchWins_Count_Duel_ProgressTracker>();
    case T::Battle_Top_1:
      return std::make_shared<Battle_Top_1_ProgressTracker>();
    case T::WeaponMastery_Count_Equip:
    case T::WeaponMastery_Count_Win:
    case T::WeaponMastery_Count_Kill:
    case T::CardCollection_Specific: {
      const Ref<QZPartSO> required = part();
      // These four kinds can't count anything without their part, so a missing one ends here
      // before the type is told apart.
      if (!required) return nullptr;
      if (type == T::WeaponMastery_Count_Equip)
        return std::make_shared<WeaponMastery_Count_Equip_ProgressTracker>(required);
      if (type == T::WeaponMastery_Count_Win)
        return std::make_shared<WeaponMastery_Count_Win_ProgressTracker>(required);
      if (type == T::WeaponMastery_Count_Kill)
        return std::make_shared<WeaponMastery_Count_Kill_ProgressTracker>(required);
      return std::make_shared<CardCollection_Specific_ProgressTracker>(required);
    }
    case T::MatchPlay_Count_Any:
      return std::make_shared<MatchPlay_Count_Any_ProgressTracker>();
    case T::MatchPlay_Count_Duel:
      return std::make_shared<MatchPlay_Count_Duel_ProgressTracker>();
    case T::MatchPlay_Count_BattleRoyale:
      return std::make_shared<MatchPlay_Count_BattleRoyale_ProgressTracker>();
    case T::KillMaster_Count_Any:
      return std::make_shared<KillMaster_Count_Any_ProgressTracker>();
    case T::KillMaster_Count_DoubleKill:
      return std::make_shared<KillMaster_Count_DoubleKill_ProgressTracker>();
    case T::KillMaster_Count_TripleKill:
      return std::make_shared<KillMaster_Count_TripleKill_ProgressTracker>();
    case T::KillMaster_Count_UltraKill:
      return std::make_shared<KillMaster_Count_UltraKill_ProgressTracker>();
    case T::KillMaster_Count_RampageKill:
      return std::make_shared<KillMaster_Count_RampageKill_ProgressTracker>();
    case T::EarnCurrency_Count_Trophies:
      return std::make_shared<EarnCurrency_Count_Trophies_ProgressTracker>();
    case T::EarnCurrency_Count_Coins:
      return std::make_shared<EarnCurrency_Count_Coins_ProgressTracker>();
    case T::EarnCurrency_Count_Gems:
      return std::make_shared<EarnCurrency_Count_Gems_ProgressTracker>();
    case T::StreakMastery_Reach_Streak:
      return std::make_shared<StreakMastery_Reach_Streak_ProgressTracker>(_currentWinStreak);
    case T::BossDefeats_Count:
      return std::make_shared<BossDefeats_Count_ProgressTracker>();
    case T::OpenBoxes_CountAny:
      return std::make_shared<OpenBoxes_CountAny_ProgressTracker>();
    case T::CardCollection_Any:
      return std::make_shared<CardCollection_Any_ProgressTracker>();
    case T::ArenaUnlocks_Specific: {
      Ref<PvPArenaSO> arena;
      if (!isDeserialize) {
        arena = ObjectAt<PvPArenaSO>(objects, 0);
      } else if (const auto index = NumberAt(objects, 0)) {
        const auto& arenas = _tournamentSO->arenas();
        if (*index >= 0 && *index < static_cast<int>(arenas.size())) arena = arenas[*index];
      }
      if (!arena) return nullptr;
      return std::make_shared<ArenaUnlocks_Specific_ProgressTracker>(arena);
    }
    case T::BossClaim_Count:
      return std::make_shared<BossClaim_Count_ProgressTracker>();
    case T::SpendCurrency_Count_Coins:
      return std::make_shared<SpendCurrency_Count_Coins_ProgressTracker>();
    case T::SpendCurrency_Count_Gems:
      return std::make_shared<SpendCurrency_Count_Gems_ProgressTracker>();
    case T::CardUpgrades_UptoLevel_Specific: {
      const Ref<QZPartSO> required = part();
      // The part comes first and the level second. The level may be an int or text, so this line
      // serves both new and stored missions.
      const auto level = NumberAt(objects, 1);
      if (!required || !level) return nullptr;
      return std::make_shared<CardUpgrades_UptoLevel_Specific_ProgressTracker>(required, *level);
    }
    case T::PowerupsCollection_Count_Any:
      return std::make_shared<PowerupsCollection_Count_Any_ProgressTracker>();
    case T::OfferClaims_Count_HotOffers:
      return std::make_shared<OfferClaims_Count_HotOffers_ProgressTracker>();
    case T::Purchases_Count_Any:
      return std::make_shared<Purchases_Count_Any_ProgressTracker>();
    case T::WatchRVs_Count_Any:
      return std::make_shared<WatchRVs_Count_Any_ProgressTracker>();
    case T::BossDefeats_Specific:
    case T::BossClaim_Specific: {
      // The this-> is needed: the new variable has the method's name and already hides it in its
      // own initialiser.
      const Ref<BossSO> boss = this->boss(isDeserialize, objects);
      if (!boss) return nullptr;
      if (type == T::BossClaim_Specific) return std::make_shared<BossClaim_Specific_ProgressTracker>(boss);
      return std::make_shared<BossDefeats_Specific_ProgressTracker>(boss);
    }
  }
  // Each listed goal type returns from its case above, so this is reached just for a value outside
  // the enum, such as one from a damaged record.
  LogError("no tracker counts {}", EnumName(type));
  return nullptr;
}

Ref<BossSO> MissionSavedDataSO::boss(bool isDeserialize, const std::vector<Box>& objects) const {
  if (!isDeserialize) return ObjectAt<BossSO>(objects, 0);
  // Stored by its key, which never changes; a boss that left the ladder names nothing.
  const std::string key = TextAt(objects, 0);
  const Ref<BossFightManager> manager = BossFightManager::Instance();
  // Without a manager the result is null, as for an unknown key. On loading, that makes an
  // unfinished boss mission count as lost, so the boss manager has to exist before the record
  // loads.
  return manager && !key.empty() ? manager->GetBossSOByKey(key) : nullptr;
}

// Copies an authored mission without changing it. The condition is authored as text, so the
// tracker is built the way a stored one is. Progress is not carried over; the copy starts from
// zero.
std::shared_ptr<MissionData> MissionSavedDataSO::Clone(const MissionData& authored, bool asPrelude) {
  auto tracker = CreateMissionProgressTracker(true, authored._targetType, Boxed(authored._conditionParamaters));
  auto copy = std::make_shared<MissionData>(authored._targetValue, authored._targetType, authored._scope,
                                            authored._currencyRewardAmount, authored._difficulty, std::move(tracker),
                                            asPrelude, asPrelude ? authored._preludeID : -1);
  // A prelude mission is known by its authored ID and needs no number; any other gets a fresh
  // number and an ID of -1. ClaimKey relies on this split.
  if (!asPrelude) Number(*copy);
  return copy;
}

std::shared_ptr<MissionData> MissionSavedDataSO::GetClonedScriptedMission(const std::shared_ptr<MissionData>& mission) {
  return mission ? Clone(*mission, false) : nullptr;
}

std::shared_ptr<MissionData> MissionSavedDataSO::GetClonedPreludeMission(const std::shared_ptr<MissionData>& mission) {
  return mission ? Clone(*mission, true) : nullptr;
}

// The counter is a variable outside the record, so clearing the record does not start it over.
// Starting again would give new missions the claim keys of old ones, whose rewards the wallet
// already lists as paid.
void MissionSavedDataSO::Number(MissionData& mission) {
  _lastMissionNumber->SetValue(_lastMissionNumber->value() + 1);
  mission._number = _lastMissionNumber->value();
}

// Names the reward claim in the wallet. Prelude ID 3 gives "missions/prelude/3" and number 3 gives
// "missions/3", so the two kinds of ID can't clash. Changing the format would cut stored claims
// off from their missions.
std::string MissionSavedDataSO::ClaimKey(const MissionData& mission) {
  return mission.isPreludeMission() ? fmt::format("missions/prelude/{}", mission.PreludeID())
                                    : fmt::format("missions/{}", mission.number());
}

bool MissionSavedDataSO::IsClaimed(const MissionData& mission) {
  // Either sign is enough: the flag is saved with the mission and the claim is kept by the wallet,
  // so one can be ahead of the other.
  return mission.isRewardClaimed() || Wallet::IsClaimed(ClaimKey(mission));
}

void MissionSavedDataSO::AddMission(const std::shared_ptr<MissionData>& mission) {
  // Bound before it starts, since a tracker may report completion while starting and Complete then
  // needs the pointer to name the mission in the shared event.
  mission->Bind(mission);
  // The null keeps the tracker that the mission was created with.
  mission->InitData(nullptr);
  MissionSavedData& record = data();
  if (mission->isPreludeMission()) {
    // Checked against the given IDs and not the current list, so a prelude mission that was
    // already finished and removed does not come back.
    if (Contains(record.GivenPreludeMissions, mission->PreludeID())) return;
    record.GivenPreludeMissions.push_back(mission->PreludeID());
    record.PreludeMissions.push_back(mission);
    return;
  }
  MissionList* list = GetMissionListByScope(mission->scope());
  // The same instance is not listed twice; two different missions with the same goal would both be
  // accepted.
  if (list && std::find(list->begin(), list->end(), mission) == list->end()) list->push_back(mission);
}

// Stops the mission before taking it out. For a prelude mission, removal is also what marks it
// done, whatever its progress.
void MissionSavedDataSO::RemoveMission(const std::shared_ptr<MissionData>& mission) {
  mission->ClearData();
  MissionSavedData& record = data();
  if (mission->isPreludeMission()) {
    std::erase(record.PreludeMissions, mission);
    if (!Contains(record.DonePreludeMissions, mission->PreludeID()))
      record.DonePreludeMissions.push_back(mission->PreludeID());
    // Comparing sizes works because an ID enters the done list once: with five authored prelude
    // missions, the fifth different ID completes the prelude.
    if (record.DonePreludeMissions.size() == preludeMissions().size()) _isCompletedAllPrelude->SetValue(true);
    return;
  }
  if (MissionList* list = GetMissionListByScope(mission->scope())) std::erase(*list, mission);
}

// Swaps within one scope and keeps the place in the list. Prelude missions and pairs from
// different scopes are turned away without a message, while an old mission that isn't in its list
// is logged.
void MissionSavedDataSO::ReplaceMission(const std::shared_ptr<MissionData>& oldMission,
                                        const std::shared_ptr<MissionData>& newMission) {
  if (oldMission->isPreludeMission() || newMission->isPreludeMission() || oldMission->scope() != newMission->scope())
    return;
  MissionList* list = GetMissionListByScope(oldMission->scope());
  const auto at = list ? std::find(list->begin(), list->end(), oldMission) : MissionList::iterator{};
  if (!list || at == list->end()) return LogError("the mission to replace is not among its scope's missions");
  // The old mission stops listening before the new one starts, so the two don't count the same
  // event.
  oldMission->ClearData();
  newMission->InitData(nullptr);
  *at = newMission;
}

void MissionSavedDataSO::ClearAllMissionsByScope(MissionScope scope) {
  MissionList* list = GetMissionListByScope(scope);
  if (!list) return;
  // Detached before the list lets go of them, because the tracker and language events were given
  // the mission's plain address.
  for (const auto& mission : *list) mission->ClearData();
  list->clear();
}

void MissionSavedDataSO::ClearAllMissions() {
  MissionSavedData& record = data();
  for (MissionList* list :
       {&record.DailyMissions, &record.WeeklyMissions, &record.SeasonMissions, &record.PreludeMissions}) {
    for (const auto& mission : *list) mission->ClearData();
  }
  // Besides the lists, this resets the given and done prelude IDs, the scripted rounds and the
  // created counters. The mission number, the season totals and the flag for a finished prelude
  // are variables of their own and stay as they are.
  record = MissionSavedData{};
}

void MissionSavedDataSO::NotifyEventDataLoaded() {
  _idToPartDictionary.clear();
  // Filled before the missions are visited, because their trackers look parts up here. If two
  // parts share an ID, emplace keeps the first, in the order front, upper, body.
  for (const Ref<QZPartManagerSO>& manager : {_frontPartManagerSO, _upperPartManagerSO, _bodyPartManagerSO}) {
    for (const Ref<QZPartSO>& part : manager->Parts()) _idToPartDictionary.emplace(part->GetItemID(), part);
  }
  unresolved_.clear();
  MissionSavedData& record = *m_Data;
  for (MissionList* list :
       {&record.DailyMissions, &record.WeeklyMissions, &record.SeasonMissions, &record.PreludeMissions}) {
    // Empty entries go first, since the loop below uses each pointer without a check.
    std::erase(*list, nullptr);
    for (const auto& mission : *list) {
      mission->Bind(mission);
      // The record may be older than the wallet: a claim paid just before a kill counts.
      if (Wallet::IsClaimed(ClaimKey(*mission))) mission->EarnReward();
      auto tracker = CreateMissionProgressTracker(true, mission->targetType(), Boxed(mission->conditionParamaters()));
      // A finished mission may do without a tracker: it has nothing left to count and stays in its
      // list.
      if (!tracker && !mission->isCompleted()) {
        // What the mission was about is gone from the game: a prelude mission counts as done, so the prelude can
        // still finish; any other is replaced by a new one of its scope.
        if (mission->isPreludeMission()) {
          // Both values are set, so the mission is complete for the game and for its card. Written
          // directly, they raise no completion event, and InitData below then finds nothing to
          // start.
          mission->_progress = mission->_progressUI = mission->_targetValue;
        } else {
          // It stays in its list without a tracker, so it makes no progress until
          // MissionManager::ReplaceUnresolvedMissions puts a new one in its place.
          unresolved_.push_back(mission);
        }
      }
      // The tracker is not saved, so a loaded mission takes this one and, unless complete, starts
      // counting again from its stored progress.
      mission->InitData(std::move(tracker));
    }
  }
  // The base class is told last, when every mission is bound and has been initialised.
  SavedDataSO<MissionSavedData>::NotifyEventDataLoaded();
}

bool MissionSavedDataSO::isPreludeCompleted() const { return _isCompletedAllPrelude->value(); }
int MissionSavedDataSO::TotalTodayMissionCompletedInSeason() const {
  return m_TotalTodayMissionCompletedInSeason->value();
}
int MissionSavedDataSO::TotalWeeklyMissionCompletedInSeason() const {
  return m_TotalWeeklyMissionCompletedInSeason->value();
}
int MissionSavedDataSO::TotalSeasonMissionCompletedInSeason() const {
  return m_TotalSeasonMissionCompletedInSeason->value();
}
// This setter and the two below write to variables outside the record, so the totals outlast
// ClearAllMissions; MissionManager::ResetMissionCount is what sets them back to zero.
void MissionSavedDataSO::SetTotalTodayMissionCompletedInSeason(int value) {
  m_TotalTodayMissionCompletedInSeason->SetValue(value);
}
void MissionSavedDataSO::SetTotalWeeklyMissionCompletedInSeason(int value) {
  m_TotalWeeklyMissionCompletedInSeason->SetValue(value);
}
void MissionSavedDataSO::SetTotalSeasonMissionCompletedInSeason(int value) {
  m_TotalSeasonMissionCompletedInSeason->SetValue(value);
}

}  // namespace qz
