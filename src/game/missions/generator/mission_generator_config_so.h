#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/render/texture/sprite.h"
#include "game/foundation/prelude.h"
#include "game/foundation/ranges/range_value.h"
#include "game/items/rarity_type.h"
#include "game/missions/generator/mission_categories.h"
#include "game/missions/model/mission_data.h"

namespace qz {

class HighestAchievedPPrefFloatTracker;
class IntVariable;
class QZPartManagerSO;

/// A weighted entry of the generator's draws; `value` must equal the key it is stored under.
template <class T>
struct MissionCategoryRate {
  float probability = 0;
  T value{};
  float Probability() const { return probability; }
  ENGINE_GENERIC_RECORD(MissionCategoryRate) {
    FIELD(probability);
    FIELD(value);
  }
};

/// Where one kind of mission sits in the category tree, its icon and its target factor for each difficulty.
struct TargetTypeConfig {
  std::string iconID;
  OrderedMap<MissionDifficulty, float> amountFactor;
  MissionTargetType targetType = MissionTargetType::MatchWins_Count_Any;
  MissionMainCategory mainCategory = MissionMainCategory::Main;
  MissionSubCategory subCategory = MissionSubCategory::MatchWins;
  ENGINE_RECORD(TargetTypeConfig);
};

/// The rules of one scope.
struct MissionScopeConfig {
  float _amountMultiplier = 1;
  OrderedMap<MissionDifficulty, float> _tokenAmountsByDifficulty;
  OrderedMap<MissionMainCategory, MissionCategoryRate<MissionMainCategory>> _mainCategoryRates;
  OrderedMap<MissionMainCategory, RangeIntValue> _mainCategoryRangeInts;
  OrderedMap<MissionSubCategory, MissionCategoryRate<MissionSubCategory>> _subCategoryRates;
  OrderedMap<MissionTargetType, bool> _isEnabled;
  OrderedMap<MissionTargetType, OrderedMap<MissionDifficulty, bool>> _difficultyEnableMap;
  float amountMultiplier() const { return _amountMultiplier; }
  ENGINE_RECORD(MissionScopeConfig);
};

/// The generator's rules: per scope the tokens, multiplier, category weights and counts; per kind its icon, factors
/// and place in the tree; the scripted rounds of new players and the kinds preferred for each place of a batch.
class MissionGeneratorConfigSO : public Asset {
 public:
  MissionMainCategory TargetToMainCategory(MissionTargetType type) const { return TypeConfig(type).mainCategory; }
  MissionSubCategory TargetToSubCategory(MissionTargetType type) const { return TypeConfig(type).subCategory; }
  const std::vector<MissionSubCategory>& MainToSubCategory(MissionMainCategory main) const;
  const std::vector<MissionTargetType>& SubCategoryToTarget(MissionSubCategory sub) const;
  float GetAmountMultiplier(MissionScope scope) const { return ScopeConfig(scope).amountMultiplier(); }
  float GetTokenAmount(MissionScope scope, MissionDifficulty difficulty) const;
  MissionCategoryRate<MissionMainCategory> GetMainCategoryRate(MissionScope scope, MissionMainCategory main) const;
  MissionCategoryRate<MissionSubCategory> GetSubCategoryRate(MissionScope scope, MissionSubCategory sub) const;
  RangeIntValue GetMainCategoryRangeInt(MissionScope scope, MissionMainCategory main) const;
  float GetAmountFactor(MissionTargetType type, MissionDifficulty difficulty) const;
  /// None for an empty id or one without an icon.
  Ref<Sprite> GetMissionIcon(MissionTargetType type) const;
  std::vector<MissionDifficulty> GetEnabledDIfficulties(MissionScope scope, MissionTargetType type) const;
  /// None when the round has no authored list.
  const MissionList* GetScriptedMissions(MissionScope scope, int round) const;
  int GetMaxScriptedRoundCount(MissionScope scope) const;
  /// None for a negative or too large index.
  const std::vector<MissionTargetType>* GetPrioritizedTargetList(MissionScope scope, int index) const;
  bool IsTargetTypeEnable(MissionScope scope, MissionTargetType type);
  int dailyPrioritizedSpacing() const { return _dailyPrioritizedSpacing; }
  int weeklyPrioritizedSpacing() const { return _weeklyPrioritizedSpacing; }

  bool isBattleRoyaleUnlocked() const;
  bool isBattleBossUnlocked() const;
  bool isWinStreakUnlocked() const;
  bool isAtLeast1EpicOrHigherFront();
  bool isAtLeast1EpicOrHigherUpper();
  bool isAtLeast1LegendaryOrHigherFront();
  bool isAtLeast1LegendaryOrHigherUpper();

 private:
  ENGINE_TYPE(MissionGeneratorConfigSO, Asset);
  const TargetTypeConfig& TypeConfig(MissionTargetType type) const;
  const MissionScopeConfig& ScopeConfig(MissionScope scope) const;
  /// Whether an unlocked part of the manager has at least that rarity.
  static bool HasUnlockedPartOfRarity(const Ref<QZPartManagerSO>& manager, RarityType atLeast);

  Ref<IntVariable> _requireMedalToUnlockBattleRoyale;
  Ref<IntVariable> _requireMedalToUnlockBattleBoss;
  Ref<HighestAchievedPPrefFloatTracker> _highestAchievedMedal;
  /// The win streak's gate: open once this many medals were reached. None keeps streak missions out.
  std::optional<int> _winStreakUnlockMedals;
  Ref<QZPartManagerSO> _frontPartManagerSO;
  Ref<QZPartManagerSO> _upperPartManagerSO;
  OrderedMap<std::string, Ref<Sprite>> _missionIconByID;
  OrderedMap<MissionScope, OrderedMap<int, MissionList>> _scriptedMissions;
  OrderedMap<MissionScope, int> _maxScriptedRoundCounts;
  int _dailyPrioritizedSpacing = 0;
  int _weeklyPrioritizedSpacing = 0;
  OrderedMap<MissionScope, std::vector<std::vector<MissionTargetType>>> _prioritizedLists;
  OrderedMap<MissionScope, MissionScopeConfig> _scopeConfigs;
  OrderedMap<MissionTargetType, TargetTypeConfig> _targetTypeConfigs;
  OrderedMap<MissionMainCategory, std::vector<MissionSubCategory>> _mainToSubCategory;
  OrderedMap<MissionSubCategory, std::vector<MissionTargetType>> _subCategoryToTarget;

  // Run-time caches of the part gates: they only turn from false to true.
  bool _isAtLeast1EpicOrHigherFront = false;
  bool _isAtLeast1EpicOrHigherUpper = false;
  bool _isAtLeast1LegendaryOrHigherFront = false;
  bool _isAtLeast1LegendaryOrHigherUpper = false;
};

}  // namespace qz
