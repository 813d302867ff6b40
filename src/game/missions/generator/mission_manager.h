#pragma once

#include <vector>

#include "game/foundation/singleton.h"
#include "game/missions/generator/mission_categories.h"
#include "game/missions/model/mission_data.h"

namespace engine {
class Sprite;
}

namespace qz {

class MissionGeneratorConfigSO;
class MissionSavedDataSO;
class SeasonPassSO;

/// Decides which missions a player gets, by the generator's rules, and adds, removes and replaces them in the store.
class MissionManager : public Singleton<MissionManager> {
 public:
  Ref<MissionSavedDataSO> missionSavedDataSO() const { return _missionSavedData; }
  Ref<MissionGeneratorConfigSO> missionGeneratorConfig() const { return _missionGeneratorConfig; }
  const MissionList& dailyMissions() const;
  const MissionList& weeklyMissions() const;
  const MissionList& seasonMissions() const;
  const MissionList& preludeMissions() const;
  bool isPreludeCompleted() const;
  int GetAllMissionCompletedInSeason() const;
  /// A new mission for place `index` of a batch of the scope, not yet added.
  std::shared_ptr<MissionData> GetRandomMission(MissionScope scope, int index);
  /// The next scripted round's missions; empty when the rounds are used up.
  MissionList GetScriptedMissions(MissionScope scope);
  void ResetMissionCount();
  void AddMission(const std::shared_ptr<MissionData>& mission);
  void RemoveMission(const std::shared_ptr<MissionData>& mission);
  void ReplaceMission(const std::shared_ptr<MissionData>& oldMission, const std::shared_ptr<MissionData>& newMission);
  Ref<Sprite> GetMissionIcon(MissionTargetType type) const;
  std::shared_ptr<MissionData> GetClonedPreludeMission(const std::shared_ptr<MissionData>& mission);
  void ClearAllMissions();
  /// Puts new missions in the places of stored ones whose goal no longer exists in the game.
  void ReplaceUnresolvedMissions();

 private:
  ENGINE_TYPE(MissionManager, Singleton<MissionManager>);

  struct SubCategoryChoice {
    MissionSubCategory sub;
    std::vector<MissionTargetType> types;
  };
  struct ScopeUse {
    int counts[3] = {0, 0, 0};
    std::vector<MissionSubCategory> subs;
    std::vector<MissionTargetType> types;
  };
  ScopeUse UseOf(MissionScope scope) const;
  std::vector<SubCategoryChoice> ValidSubCategories(MissionScope scope, MissionMainCategory main, const ScopeUse& use);
  std::shared_ptr<MissionData> Make(MissionScope scope, MissionTargetType type, MissionDifficulty difficulty);
  std::shared_ptr<MissionData> MakeRandom(MissionScope scope, const std::vector<SubCategoryChoice>& choices);
  std::shared_ptr<MissionData> MakePrioritized(MissionScope scope, const std::vector<MissionTargetType>& types);
  MissionDifficulty PickDifficulty(MissionScope scope, MissionTargetType type) const;
  bool IsPriorityTurn(MissionScope scope, int index);

  Ref<MissionSavedDataSO> _missionSavedData;
  Ref<MissionGeneratorConfigSO> _missionGeneratorConfig;
  Ref<SeasonPassSO> _seasonPassSO;  ///< Whose record counts today's rounds.
};

}  // namespace qz
