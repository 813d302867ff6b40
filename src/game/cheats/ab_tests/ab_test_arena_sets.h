#pragma once

#include "game/framework/boot/ab_test_so.h"
#include "game/match/matchmaking/matchmaking_inputs.h"
#include "game/progression/trophy_road/trophy_road_so.h"

namespace qz {

class PvPArenaSO;
class QZChassisSO;
class QZEmptyPvPArenaSO;
class QZPartSO;
class QZPvPMatchMakingSO;
class QZPvPTournamentSO;
class QZScriptedGachaPacks;
class QZTrophyRoadSO;
class QZWheelSO;

/// One arena's values in one group. The placeholder after the last arena has only the four numbers.
struct ArenaData {
  int NumOfRounds = 1;
  int WonNumOfTrophies = 0;
  int LostNumOfTrophies = 0;
  int RequiredNumOfTrophiesToUnlock = 0;
  std::vector<Ref<QZChassisSO>> ChassisParts;
  std::vector<Ref<QZPartSO>> UpperParts;
  std::vector<Ref<QZPartSO>> FrontParts;
  std::vector<Ref<QZWheelSO>> WheelParts;
  std::vector<Ref<QZChassisSO>> SpecialBots;
  Ref<QZScriptedGachaPacks> ScriptedGachaBoxes;

  /// The arena's present values.
  void RetrieveDataFromArena(const Ref<PvPArenaSO>& arena);
  void InjectInto(const Ref<PvPArenaSO>& arena) const;

  ENGINE_RECORD(ArenaData);
};

/// One arena's groups.
struct ArenaDataTierGroup {
  std::vector<ArenaData> tiers = std::vector<ArenaData>(4);  ///< By group.

  ENGINE_RECORD(ArenaDataTierGroup);
};

/// The arenas' rounds, medals, opponents' parts and scripted boxes, by group. Entry i is the arena at place i of the
/// ladder; the last entry is the placeholder after it.
class ABTestArenaSO : public GroupBasedABTestSO {
 public:
  void InjectData(int groupIndex) override;

  Ref<QZPvPTournamentSO> tournamentSO;
  Ref<QZEmptyPvPArenaSO> emptyArenaSO;
  std::vector<ArenaDataTierGroup> arenaDataTierGroups;

 private:
  ENGINE_TYPE(ABTestArenaSO, GroupBasedABTestSO);
};

struct OverallScoreClampGroup {
  std::vector<OverallScoreClamp> overallScoreClamps;

  ENGINE_RECORD(OverallScoreClampGroup);
};

/// The matchmaking's score clamps, by group.
class ABTestMatchmakingSO : public GroupBasedABTestSO {
 public:
  void InjectData(int groupIndex) override;
  void SetOverallScoreClampOfGroup(int groupIndex, std::vector<OverallScoreClamp> clamps);

  Ref<QZPvPMatchMakingSO> matchmakingSO;
  std::vector<OverallScoreClampGroup> overallScoreClampGroups = std::vector<OverallScoreClampGroup>(4);

 private:
  ENGINE_TYPE(ABTestMatchmakingSO, GroupBasedABTestSO);
};

struct ABTestTrophyRoadData {
  std::vector<TrophyRoadSO::ArenaSection> arenaSections;

  ENGINE_RECORD(ABTestTrophyRoadData);
};

/// The trophy road's sections, by group.
class ABTestTrophyRoadSO : public GroupBasedABTestSO {
 public:
  void InjectData(int groupIndex) override;

  Ref<QZTrophyRoadSO> trophyRoadSO;
  std::vector<ABTestTrophyRoadData> groups;

 private:
  ENGINE_TYPE(ABTestTrophyRoadSO, GroupBasedABTestSO);
};

}  // namespace qz
