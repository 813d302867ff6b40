/*
 * Draws new missions for a scope and passes changes to the lists on to the store. A draw narrows
 * the main category, then the subcategory, then the goal type, and settles the difficulty last;
 * what the scope's list already holds limits the choice. GetRandomMission does not add its result,
 * so a caller filling a batch has to add one mission before asking for the next, or the next draw
 * won't take it into account. The weekly and season counters behind the priority turns live in the
 * store's record and move with each draw, even if its result is dropped.
 */
#include "game/missions/generator/mission_manager.h"

#include <algorithm>

#include "engine/core/math/random.h"
#include "game/foundation/helpers/weighted_random.h"
#include "game/missions/generator/mission_generator_config_so.h"
#include "game/missions/storage/mission_saved_data_so.h"
#include "game/season/model/season_pass_so.h"

namespace qz {

ENGINE_DESCRIBE(MissionManager) {
  REQUIRED(_missionSavedData);
  REQUIRED(_missionGeneratorConfig);
  REQUIRED(_seasonPassSO);
}

namespace {

// The order in which shortages are filled: GetRandomMission serves the first category here that is
// below its minimum and has something to offer. The enum values also index ScopeUse::counts, which
// has three slots.
constexpr MissionMainCategory kMainOrder[] = {MissionMainCategory::Main, MissionMainCategory::Secondary,
                                              MissionMainCategory::Side};

template <class T>
bool Has(const std::vector<T>& items, const T& item) {
  return std::find(items.begin(), items.end(), item) != items.end();
}

/// In proportion to the weights; uniformly when all weigh nothing.
size_t DrawIndex(const std::vector<float>& weights) {
  float sum = 0;
  // Negative weights count as zero, so they can't cancel positive ones: {2, -2} sums to 2 and is
  // still a weighted draw, while {0, 0} falls through to the uniform one. The list needs at least
  // one entry, since callers use the result as an index straight away.
  for (const float weight : weights) sum += std::max(weight, 0.f);
  if (sum <= 0) return static_cast<size_t>(Random().Index(weights.size()));
  return PickIndexRedistribute(weights, Random().Value()).value_or(weights.size() - 1);
}

// The match goals of which a scope may hold two at most; ValidSubCategories applies the limit.
bool IsOneOfTheThree(MissionSubCategory sub) {
  return sub == MissionSubCategory::MatchPlay || sub == MissionSubCategory::MatchWins ||
         sub == MissionSubCategory::KillMaster;
}

}  // namespace

const MissionList& MissionManager::dailyMissions() const { return _missionSavedData->data().DailyMissions; }
const MissionList& MissionManager::weeklyMissions() const { return _missionSavedData->data().WeeklyMissions; }
const MissionList& MissionManager::seasonMissions() const { return _missionSavedData->data().SeasonMissions; }
const MissionList& MissionManager::preludeMissions() const { return _missionSavedData->data().PreludeMissions; }
bool MissionManager::isPreludeCompleted() const { return _missionSavedData->isPreludeCompleted(); }

int MissionManager::GetAllMissionCompletedInSeason() const {
  return _missionSavedData->TotalTodayMissionCompletedInSeason() +
         _missionSavedData->TotalWeeklyMissionCompletedInSeason() +
         _missionSavedData->TotalSeasonMissionCompletedInSeason();
}

// Tallies the scope's current list, finished missions included. Main categories are counted per
// mission, while subcategories and types are listed once each, so the length of those lists tells
// how many different ones are in use.
MissionManager::ScopeUse MissionManager::UseOf(MissionScope scope) const {
  ScopeUse use;
  const MissionList* list = _missionSavedData->GetMissionListByScope(scope);
  if (!list) return use;
  for (const auto& mission : *list) {
    const MissionTargetType type = mission->targetType();
    ++use.counts[static_cast<int>(_missionGeneratorConfig->TargetToMainCategory(type))];
    const MissionSubCategory sub = _missionGeneratorConfig->TargetToSubCategory(type);
    if (!Has(use.subs, sub)) use.subs.push_back(sub);
    if (!Has(use.types, type)) use.types.push_back(type);
  }
  return use;
}

std::vector<MissionManager::SubCategoryChoice> MissionManager::ValidSubCategories(MissionScope scope,
                                                                                  MissionMainCategory main,
                                                                                  const ScopeUse& use) {
  // The subcategories in use hold no duplicates, so this counts different ones. With MatchPlay and
  // MatchWins in the list it is 2, and KillMaster is passed over below.
  const int usedOfTheThree = static_cast<int>(std::count_if(use.subs.begin(), use.subs.end(), IsOneOfTheThree));
  std::vector<SubCategoryChoice> valid;
  for (const MissionSubCategory sub : _missionGeneratorConfig->MainToSubCategory(main)) {
    // A scope never holds all three of the match goals at once.
    if (Has(use.subs, sub) || (IsOneOfTheThree(sub) && usedOfTheThree >= 2)) continue;
    SubCategoryChoice choice{sub, {}};
    for (const MissionTargetType type : _missionGeneratorConfig->SubCategoryToTarget(sub)) {
      // The cheap checks come first, because asking for a calculator creates it on first use.
      if (Has(use.types, type) || !_missionGeneratorConfig->IsTargetTypeEnable(scope, type)) continue;
      if (_missionSavedData->GetMissionTargetCalculator(type).IsHaveValidTarget()) choice.types.push_back(type);
    }
    // A subcategory without a usable type is dropped, so MakeRandom can pick from the types of
    // whichever choice it draws.
    if (!choice.types.empty()) valid.push_back(std::move(choice));
  }
  return valid;
}

MissionDifficulty MissionManager::PickDifficulty(MissionScope scope, MissionTargetType type) const {
  const std::vector<MissionDifficulty> enabled = _missionGeneratorConfig->GetEnabledDIfficulties(scope, type);
  // Easy stands in when no difficulty is enabled. That can happen on the fallback path of
  // GetRandomMission, which does not check whether a type is enabled for the scope.
  return enabled.empty() ? MissionDifficulty::Easy : Random().Pick(enabled);
}

// Gathers the amounts from the config and lets the store build and number the mission. Nothing is
// put in a list yet.
std::shared_ptr<MissionData> MissionManager::Make(MissionScope scope, MissionTargetType type,
                                                  MissionDifficulty difficulty) {
  return _missionSavedData->CreateMission(
      scope, type, difficulty, _missionGeneratorConfig->GetAmountFactor(type, difficulty),
      _missionGeneratorConfig->GetAmountMultiplier(scope), _missionGeneratorConfig->GetTokenAmount(scope, difficulty));
}

// Draws in two stages: a subcategory by its rate, then one of its types with equal chances. A
// subcategory with many types is therefore no likelier than its rate says. Needs at least one
// choice, and each choice needs a type.
std::shared_ptr<MissionData> MissionManager::MakeRandom(MissionScope scope,
                                                        const std::vector<SubCategoryChoice>& choices) {
  std::vector<float> weights;
  for (const SubCategoryChoice& choice : choices)
    weights.push_back(_missionGeneratorConfig->GetSubCategoryRate(scope, choice.sub).Probability());
  const SubCategoryChoice& drawn = choices[DrawIndex(weights)];
  const MissionTargetType type = Random().Pick(drawn.types);
  return Make(scope, type, PickDifficulty(scope, type));
}

std::shared_ptr<MissionData> MissionManager::MakePrioritized(MissionScope scope,
                                                             const std::vector<MissionTargetType>& types) {
  const MissionTargetType type = Random().Pick(types);
  return Make(scope, type, PickDifficulty(scope, type));
}

// Tells whether this draw should come from the authored priority list. For weekly and season
// missions asking also counts the draw, so call it once per mission; the daily answer comes from
// the season pass record and changes nothing.
bool MissionManager::IsPriorityTurn(MissionScope scope, int index) {
  MissionSavedData& record = _missionSavedData->data();
  switch (scope) {
    case MissionScope::Daily: {
      const int round = _seasonPassSO->data().todayRefreshRound - 1;
      // The rounds count from 1, hence the subtraction above. With a spacing of 2,
      // todayRefreshRound 1, 4 and 7 give 0, 3 and 6, which are priority rounds, and every mission
      // of such a round gets the same answer.
      return round == 0 || round % (_missionGeneratorConfig->dailyPrioritizedSpacing() + 1) == 0;
    }
    case MissionScope::Weekly: {
      // Counts single missions, not batches: with a spacing of 2 the first, fourth and seventh
      // weekly missions of the season have priority.
      const int made = record.weeklyMissionsCreatedInSeason++;
      return made == 0 || made % (_missionGeneratorConfig->weeklyPrioritizedSpacing() + 1) == 0;
    }
    case MissionScope::Season:
      // True while the index keeps step with the number made this season, as in a first batch
      // drawn in order from 0. In a second batch after five missions, index 0 meets a count of 5
      // and the answer is no.
      return index == record.seasonMissionsCreatedInSeason++;
  }
  return false;
}

std::shared_ptr<MissionData> MissionManager::GetRandomMission(MissionScope scope, int index) {
  const ScopeUse use = UseOf(scope);
  std::vector<MissionMainCategory> shortOnes, openOnes;
  for (const MissionMainCategory main : kMainOrder) {
    const RangeIntValue range = _missionGeneratorConfig->GetMainCategoryRangeInt(scope, main);
    const int count = use.counts[static_cast<int>(main)];
    // With a range of 1 to 2, a category holding no mission is both short and open, one holding 1
    // is open, and one holding 2 is neither and gets no more.
    if (count < range.minValue()) shortOnes.push_back(main);
    if (count < range.maxValue()) openOnes.push_back(main);
  }
  // Keeps the open categories that still have a valid choice, in the fixed order. The pointers
  // that usableOf gives out point into this vector, so it must not change after this loop.
  std::vector<std::pair<MissionMainCategory, std::vector<SubCategoryChoice>>> usable;
  for (const MissionMainCategory main : openOnes) {
    auto valid = ValidSubCategories(scope, main, use);
    if (!valid.empty()) usable.emplace_back(main, std::move(valid));
  }
  const auto usableOf = [&](MissionMainCategory main) -> const std::vector<SubCategoryChoice>* {
    for (const auto& [category, valid] : usable) {
      if (category == main) return &valid;
    }
    return nullptr;
  };

  // The turn is asked before the index is checked, so the counters move for a negative index too.
  if (IsPriorityTurn(scope, index) && index >= 0) {
    if (const auto* preferred = _missionGeneratorConfig->GetPrioritizedTargetList(scope, index)) {
      // Filtered on a copy: the authored list stays whole for the next batch.
      std::vector<MissionTargetType> remaining;
      // A preferred type has to pass the same filters as a random one: its category must be open,
      // its subcategory unused and the type itself valid. If none passes, the draw goes on as if
      // it had no priority.
      for (const MissionTargetType type : *preferred) {
        const auto* valid = usableOf(_missionGeneratorConfig->TargetToMainCategory(type));
        if (!valid) continue;
        const MissionSubCategory sub = _missionGeneratorConfig->TargetToSubCategory(type);
        const auto choice = std::find_if(valid->begin(), valid->end(), [&](const auto& c) { return c.sub == sub; });
        if (choice != valid->end() && Has(choice->types, type)) remaining.push_back(type);
      }
      if (!remaining.empty()) return MakePrioritized(scope, remaining);
    }
  }

  // Minimums come before rates: a short category with a valid choice is served at once, without a
  // weighted draw between categories.
  for (const MissionMainCategory main : shortOnes) {
    if (const auto* valid = usableOf(main)) return MakeRandom(scope, *valid);
  }

  // Nothing fits the rules, so the category ranges and the checks against repeats are set aside,
  // and the mission may have a goal that the scope already holds.
  if (usable.empty()) {
    LogError("Can't find valid mission. use MatchWins or BattleTop or KillMaster or EarnCurrency");
    std::vector<SubCategoryChoice> fallback;
    for (const MissionSubCategory sub : {MissionSubCategory::MatchWins, MissionSubCategory::BattleTop,
                                         MissionSubCategory::KillMaster, MissionSubCategory::EarnCurrency}) {
      fallback.push_back({sub, _missionGeneratorConfig->SubCategoryToTarget(sub)});
    }
    std::erase_if(fallback, [](const SubCategoryChoice& choice) { return choice.types.empty(); });
    return MakeRandom(scope, fallback);
  }

  // Categories that are closed or have no choice left don't take part, so their share goes to the
  // others: with rates of 0.5, 0.3 and 0.2 and the first one closed, the second is drawn 60% of
  // the time.
  std::vector<float> weights;
  for (const auto& [main, valid] : usable)
    weights.push_back(_missionGeneratorConfig->GetMainCategoryRate(scope, main).Probability());
  return MakeRandom(scope, usable[DrawIndex(weights)].second);
}

// The round is spent before its missions are looked up, so a round with nothing authored is used
// up as well. With a maximum of 3, the calls give rounds 1, 2 and 3, and later ones return empty
// without touching the record.
MissionList MissionManager::GetScriptedMissions(MissionScope scope) {
  MissionSavedData& record = _missionSavedData->data();
  const int* used = record.ScriptedRoundCount.Find(scope);
  const int round = used ? *used + 1 : 1;
  if (round > _missionGeneratorConfig->GetMaxScriptedRoundCount(scope)) return {};
  record.ScriptedRoundCount[scope] = round;
  const MissionList* authored = _missionGeneratorConfig->GetScriptedMissions(scope, round);
  if (!authored) return {};
  MissionList result;
  for (const auto& mission : *authored) {
    // A fully scripted mission is copied with its authored target and condition. Any other keeps
    // its scope, type and difficulty, while its amounts are worked out as for a random mission; it
    // is left out if its type has no valid target now, so the result can be shorter than the
    // authored list.
    if (mission->isFullyScripted()) {
      result.push_back(_missionSavedData->GetClonedScriptedMission(mission));
    } else if (_missionSavedData->GetMissionTargetCalculator(mission->targetType()).IsHaveValidTarget()) {
      const MissionTargetType type = mission->targetType();
      result.push_back(
          _missionSavedData->CreateMission(mission->scope(), type, mission->difficulty(),
                                           _missionGeneratorConfig->GetAmountFactor(type, mission->difficulty()),
                                           _missionGeneratorConfig->GetAmountMultiplier(scope),
                                           _missionGeneratorConfig->GetTokenAmount(scope, mission->difficulty())));
    }
  }
  return result;
}

// Starts the season's counting over, so the next weekly draw and a season draw at index 0 have
// priority again. The scripted rounds keep their count.
void MissionManager::ResetMissionCount() {
  MissionSavedData& record = _missionSavedData->data();
  record.weeklyMissionsCreatedInSeason = 0;
  record.seasonMissionsCreatedInSeason = 0;
  _missionSavedData->SetTotalTodayMissionCompletedInSeason(0);
  _missionSavedData->SetTotalWeeklyMissionCompletedInSeason(0);
  _missionSavedData->SetTotalSeasonMissionCompletedInSeason(0);
}

// Null is filtered out here and in the two methods below, because the store uses the pointer
// without a check.
void MissionManager::AddMission(const std::shared_ptr<MissionData>& mission) {
  if (mission) _missionSavedData->AddMission(mission);
}

void MissionManager::RemoveMission(const std::shared_ptr<MissionData>& mission) {
  if (mission) _missionSavedData->RemoveMission(mission);
}

void MissionManager::ReplaceMission(const std::shared_ptr<MissionData>& oldMission,
                                    const std::shared_ptr<MissionData>& newMission) {
  if (oldMission && newMission) _missionSavedData->ReplaceMission(oldMission, newMission);
}

Ref<Sprite> MissionManager::GetMissionIcon(MissionTargetType type) const {
  return _missionGeneratorConfig->GetMissionIcon(type);
}

std::shared_ptr<MissionData> MissionManager::GetClonedPreludeMission(const std::shared_ptr<MissionData>& mission) {
  return _missionSavedData->GetClonedPreludeMission(mission);
}

void MissionManager::ClearAllMissions() { _missionSavedData->ClearAllMissions(); }

// Each new mission is drawn for the place of the old one. The old one is still in the list during
// the draw, so its type and subcategory count as in use.
void MissionManager::ReplaceUnresolvedMissions() {
  for (const auto& mission : _missionSavedData->TakeUnresolvedMissions()) {
    const MissionList* list = _missionSavedData->GetMissionListByScope(mission->scope());
    const auto at = list ? std::find(list->begin(), list->end(), mission) : MissionList::const_iterator{};
    // The null test has to come first: without a list, the iterator is a default one and must not
    // be compared.
    if (!list || at == list->end()) continue;
    ReplaceMission(mission, GetRandomMission(mission->scope(), static_cast<int>(at - list->begin())));
  }
}

}  // namespace qz
