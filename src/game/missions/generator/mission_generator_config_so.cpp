/*
 * Answers lookups into the mission generator's authored tables and decides whether a kind of
 * mission may be given in a scope. Getters that use `at` take the entry as present, while those
 * that use `Find` turn a missing one into null, 0 or false. `IsTargetTypeEnable` joins both sides:
 * it reads the scope's switches first, then asks the medal and part gates about the player's
 * progress. The part gates remember a positive answer in the object, which is why they and
 * `IsTargetTypeEnable` are not const.
 */
#include "game/missions/generator/mission_generator_config_so.h"

#include <stdexcept>

#include "game/foundation/variables/basic_variables.h"
#include "game/items/parts/qz_part_manager_so.h"
#include "game/items/parts/qz_part_so.h"
#include "game/progression/trophy_road/arena_variables.h"

namespace qz {

ENGINE_DESCRIBE(TargetTypeConfig) {
  FIELD(iconID);
  FIELD(amountFactor);
  FIELD(targetType);
  FIELD(mainCategory);
  FIELD(subCategory);
}

ENGINE_DESCRIBE(MissionScopeConfig) {
  FIELD(_amountMultiplier);
  FIELD(_tokenAmountsByDifficulty);
  FIELD(_mainCategoryRates);
  FIELD(_mainCategoryRangeInts);
  FIELD(_subCategoryRates);
  FIELD(_isEnabled);
  FIELD(_difficultyEnableMap);
}

ENGINE_DESCRIBE(MissionGeneratorConfigSO) {
  REQUIRED(_requireMedalToUnlockBattleRoyale);
  REQUIRED(_requireMedalToUnlockBattleBoss);
  REQUIRED(_highestAchievedMedal);
  // Not REQUIRED like the medal variables above, because unset is a valid state that
  // `isWinStreakUnlocked` reads as closed.
  FIELD(_winStreakUnlockMedals);
  REQUIRED(_frontPartManagerSO);
  REQUIRED(_upperPartManagerSO);
  FIELD(_missionIconByID);
  FIELD(_scriptedMissions);
  FIELD(_maxScriptedRoundCounts);
  FIELD(_dailyPrioritizedSpacing);
  FIELD(_weeklyPrioritizedSpacing);
  FIELD(_prioritizedLists);
  FIELD(_scopeConfigs);
  FIELD(_targetTypeConfigs);
  FIELD(_mainToSubCategory);
  FIELD(_subCategoryToTarget);
}

const TargetTypeConfig& MissionGeneratorConfigSO::TypeConfig(MissionTargetType type) const {
  return _targetTypeConfigs.at(type);
}

const MissionScopeConfig& MissionGeneratorConfigSO::ScopeConfig(MissionScope scope) const {
  return _scopeConfigs.at(scope);
}

const std::vector<MissionSubCategory>& MissionGeneratorConfigSO::MainToSubCategory(MissionMainCategory main) const {
  return _mainToSubCategory.at(main);
}

const std::vector<MissionTargetType>& MissionGeneratorConfigSO::SubCategoryToTarget(MissionSubCategory sub) const {
  return _subCategoryToTarget.at(sub);
}

float MissionGeneratorConfigSO::GetTokenAmount(MissionScope scope, MissionDifficulty difficulty) const {
  return ScopeConfig(scope)._tokenAmountsByDifficulty.at(difficulty);
}

MissionCategoryRate<MissionMainCategory> MissionGeneratorConfigSO::GetMainCategoryRate(MissionScope scope,
                                                                                       MissionMainCategory main) const {
  return ScopeConfig(scope)._mainCategoryRates.at(main);
}

MissionCategoryRate<MissionSubCategory> MissionGeneratorConfigSO::GetSubCategoryRate(MissionScope scope,
                                                                                     MissionSubCategory sub) const {
  return ScopeConfig(scope)._subCategoryRates.at(sub);
}

RangeIntValue MissionGeneratorConfigSO::GetMainCategoryRangeInt(MissionScope scope, MissionMainCategory main) const {
  return ScopeConfig(scope)._mainCategoryRangeInts.at(main);
}

float MissionGeneratorConfigSO::GetAmountFactor(MissionTargetType type, MissionDifficulty difficulty) const {
  return TypeConfig(type).amountFactor.at(difficulty);
}

// Looks the kind up with `Find` rather than through `TypeConfig`, so a kind without a config also
// gives null.
Ref<Sprite> MissionGeneratorConfigSO::GetMissionIcon(MissionTargetType type) const {
  const TargetTypeConfig* config = _targetTypeConfigs.Find(type);
  if (!config || config->iconID.empty()) return nullptr;
  const Ref<Sprite>* icon = _missionIconByID.Find(config->iconID);
  return icon ? *icon : nullptr;
}

// Keeps the order of the scope's table: rows set on, off, on give the first and third difficulty.
// The kind needs a row in `_difficultyEnableMap`; a row with everything off gives an empty list,
// which `IsTargetTypeEnable` treats as disabled.
std::vector<MissionDifficulty> MissionGeneratorConfigSO::GetEnabledDIfficulties(MissionScope scope,
                                                                                MissionTargetType type) const {
  std::vector<MissionDifficulty> enabled;
  for (const auto& [difficulty, on] : ScopeConfig(scope)._difficultyEnableMap.at(type)) {
    if (on) enabled.push_back(difficulty);
  }
  return enabled;
}

// A scope without rounds and a round without a list both give null. The pointer leads into this
// asset's own map, so the caller must not delete it.
const MissionList* MissionGeneratorConfigSO::GetScriptedMissions(MissionScope scope, int round) const {
  const auto* rounds = _scriptedMissions.Find(scope);
  return rounds ? rounds->Find(round) : nullptr;
}

int MissionGeneratorConfigSO::GetMaxScriptedRoundCount(MissionScope scope) const {
  const int* count = _maxScriptedRoundCounts.Find(scope);
  return count ? *count : 0;
}

const std::vector<MissionTargetType>* MissionGeneratorConfigSO::GetPrioritizedTargetList(MissionScope scope,
                                                                                         int index) const {
  const auto* lists = _prioritizedLists.Find(scope);
  // The size is cast to int so that the comparison with `index` stays signed. With two lists, 0
  // and 1 are accepted and 2 gives null.
  if (!lists || index < 0 || index >= static_cast<int>(lists->size())) return nullptr;
  return &(*lists)[index];
}

// Every test must pass: the scope has a config, the kind is switched on, at least one difficulty
// is on, and the player's progress opens the kind.
bool MissionGeneratorConfigSO::IsTargetTypeEnable(MissionScope scope, MissionTargetType type) {
  const MissionScopeConfig* config = _scopeConfigs.Find(scope);
  if (!config) return false;
  // A kind the scope does not list is off.
  const bool* enabled = config->_isEnabled.Find(type);
  // The order matters: `GetEnabledDIfficulties` looks the kind up with `at`, so it is asked only
  // once the kind is known to be listed and on.
  if (!enabled || !*enabled || GetEnabledDIfficulties(scope, type).empty()) return false;
  using T = MissionTargetType;
  switch (type) {
    case T::Battle_Top_1:
    case T::MatchPlay_Count_BattleRoyale:
    case T::KillMaster_Count_DoubleKill:
    case T::KillMaster_Count_TripleKill:
    case T::KillMaster_Count_UltraKill:
    case T::KillMaster_Count_RampageKill:
      // Only the Daily scope waits for the unlock; in other scopes these kinds pass whatever the
      // medals.
      return scope != MissionScope::Daily || isBattleRoyaleUnlocked();
    case T::WeaponMastery_Count_Equip:
    case T::WeaponMastery_Count_Win:
    case T::WeaponMastery_Count_Kill:
      // One part is enough, front or upper: Epic or higher for Weekly, Legendary or higher for
      // Season. Other scopes ask for no rarity here.
      if (scope == MissionScope::Weekly) return isAtLeast1EpicOrHigherFront() || isAtLeast1EpicOrHigherUpper();
      if (scope == MissionScope::Season)
        return isAtLeast1LegendaryOrHigherFront() || isAtLeast1LegendaryOrHigherUpper();
      return true;
    case T::StreakMastery_Reach_Streak:
      return isWinStreakUnlocked();
    case T::BossDefeats_Count:
    case T::BossDefeats_Specific:
    case T::BossClaim_Count:
    case T::BossClaim_Specific:
      return isBattleBossUnlocked();
    // The remaining kinds depend on the scope's tables alone.
    default:
      return true;
  }
}

// Reaching the requirement exactly is enough: with 500 required, 499 is closed and 500 is open.
bool MissionGeneratorConfigSO::isBattleRoyaleUnlocked() const {
  return _highestAchievedMedal->value() >= static_cast<float>(_requireMedalToUnlockBattleRoyale->value());
}

bool MissionGeneratorConfigSO::isBattleBossUnlocked() const {
  return _highestAchievedMedal->value() >= static_cast<float>(_requireMedalToUnlockBattleBoss->value());
}

bool MissionGeneratorConfigSO::isWinStreakUnlocked() const {
  // The optional is tested first, so it is never dereferenced while unset.
  return _winStreakUnlockMedals && _highestAchievedMedal->value() >= static_cast<float>(*_winStreakUnlockMedals);
}

// The same part must be both unlocked and rare enough. The `>=` relies on `RarityType` being
// declared from lowest to highest. A manager without parts gives false.
bool MissionGeneratorConfigSO::HasUnlockedPartOfRarity(const Ref<QZPartManagerSO>& manager, RarityType atLeast) {
  for (const Ref<QZPartSO>& part : manager->Parts()) {
    if (part->IsUnlocked() && part->GetRarityType() >= atLeast) return true;
  }
  return false;
}

// Scans the parts only while both front flags are false, since a known Legendary already counts as
// Epic or higher. A false result is not final: the next call scans again, so a part unlocked in
// between is noticed.
bool MissionGeneratorConfigSO::isAtLeast1EpicOrHigherFront() {
  if (!_isAtLeast1EpicOrHigherFront && !_isAtLeast1LegendaryOrHigherFront)
    _isAtLeast1EpicOrHigherFront = HasUnlockedPartOfRarity(_frontPartManagerSO, RarityType::Epic);
  return _isAtLeast1EpicOrHigherFront || _isAtLeast1LegendaryOrHigherFront;
}

// Works like the front gate but on the upper manager and its own flags, so front parts never open
// it.
bool MissionGeneratorConfigSO::isAtLeast1EpicOrHigherUpper() {
  if (!_isAtLeast1EpicOrHigherUpper && !_isAtLeast1LegendaryOrHigherUpper)
    _isAtLeast1EpicOrHigherUpper = HasUnlockedPartOfRarity(_upperPartManagerSO, RarityType::Epic);
  return _isAtLeast1EpicOrHigherUpper || _isAtLeast1LegendaryOrHigherUpper;
}

bool MissionGeneratorConfigSO::isAtLeast1LegendaryOrHigherFront() {
  // The single `=` is intended: it stores the scan's result and tests it at once, and `&&` skips
  // the scan when the flag is already true. Finding a Legendary also sets the Epic flag, so a
  // Season check that succeeds spares the later Weekly check its scan. An Epic flag alone does not
  // stop this scan.
  if (!_isAtLeast1LegendaryOrHigherFront &&
      (_isAtLeast1LegendaryOrHigherFront = HasUnlockedPartOfRarity(_frontPartManagerSO, RarityType::Legendary)))
    _isAtLeast1EpicOrHigherFront = true;
  return _isAtLeast1LegendaryOrHigherFront;
}

// Same steps for the upper parts; here too success fills both upper flags.
bool MissionGeneratorConfigSO::isAtLeast1LegendaryOrHigherUpper() {
  if (!_isAtLeast1LegendaryOrHigherUpper &&
      (_isAtLeast1LegendaryOrHigherUpper = HasUnlockedPartOfRarity(_upperPartManagerSO, RarityType::Legendary)))
    _isAtLeast1EpicOrHigherUpper = true;
  return _isAtLeast1LegendaryOrHigherUpper;
}

}  // namespace qz
