#pragma once

#include "game/foundation/prelude.h"
#include "game/missions/mission_types.h"

namespace engine {
class Button;
class ColumnLayout;
class Text;
}  // namespace engine

namespace qz {

class MissionGeneratorConfigSO;
class MissionSavedDataSO;

/// A small form of the cheat panel: three lists pick a mission's kind, scope and difficulty, and a button puts a fresh
/// mission of that choice in place of the scope's first one (or adds it to an empty scope). It builds its option
/// buttons one a frame, and refuses until they are all there.
class CheatAddMission : public Component {
 public:
  static constexpr std::string_view kNotReady = "Fail. Cheat UI has not completely inited yet. Wait 5 seconds more.";
  static constexpr std::string_view kNoTarget = "Fail. Can't cheat add mission. Have no valid target.";
  static constexpr std::string_view kReplaced = "Success. Replace mission completed.";

  void ReplaceMission(MissionTargetType targetType, MissionScope scope, MissionDifficulty difficulty);
  void ReplaceChosenMission() { ReplaceMission(_selectedTargetType, _selectedScope, _selectedDifficulty); }
  void OnSelectTargetType(MissionTargetType value);
  void OnSelectScope(MissionScope value);
  void OnSelectDifficulty(MissionDifficulty value);
  void OpenTargetTypes() { OpenList(_selectTargetTypeBtn, _targetTypeSettingGroup, _targetSettingHeight); }
  void OpenScopes() { OpenList(_selectScopeBtn, _scopeSettingGroup, _scopeSettingHeight); }
  void OpenDifficulties() { OpenList(_selectDifficultyBtn, _difficultySettingGroup, _difficultySettingHeight); }

  bool isInitCompleted() const { return _isInitCompleted; }
  float baseHeight() const { return _baseHeight; }

 protected:
  void OnStart() override { Start(Init()); }

 private:
  ENGINE_TYPE(CheatAddMission, Component);
  Routine Init();
  void OpenList(const Ref<engine::Button>& select, const Ref<engine::ColumnLayout>& list, float listHeight);
  void CloseList(const Ref<engine::Button>& select, const Ref<engine::ColumnLayout>& list,
                 const Ref<engine::Text>& caption, const std::string& name);
  Ref<engine::Button> AddOption(const Ref<engine::ColumnLayout>& list, const std::string& name);
  void SetFormHeight(float height);
  float HeightOf(const Ref<engine::Button>& button) const;
  float ListHeight(const Ref<engine::ColumnLayout>& list, int count) const;

  Ref<MissionSavedDataSO> _savedDataSO;
  Ref<MissionGeneratorConfigSO> _generatorConfigSO;
  Ref<engine::Button> _replaceMissionBtn;
  Ref<engine::Button> _settingBtnTemplate;
  Ref<engine::Button> _selectTargetTypeBtn, _selectScopeBtn, _selectDifficultyBtn;
  Ref<engine::Text> _selectTargetTypeText, _selectScopeText, _selectDifficultyText;
  Ref<engine::ColumnLayout> _mainGroup, _targetTypeSettingGroup, _scopeSettingGroup, _difficultySettingGroup;
  MissionTargetType _selectedTargetType = MissionTargetType::MatchWins_Count_Any;
  MissionScope _selectedScope = MissionScope::Daily;
  MissionDifficulty _selectedDifficulty = MissionDifficulty::Easy;

  bool _isInitCompleted = false;
  float _baseHeight = 0, _targetSettingHeight = 0, _scopeSettingHeight = 0, _difficultySettingHeight = 0;
};

/// Completes the first unfinished mission of one list: the prelude's, or a scope's.
class CheatCompleteMission : public Component {
 public:
  void Complete();

 protected:
  void OnCreate() override;

 private:
  ENGINE_TYPE(CheatCompleteMission, Component);

  Ref<MissionSavedDataSO> missionSavedDataSO;
  bool isPrelude = false;
  MissionScope missionScope = MissionScope::Daily;
};

}  // namespace qz
