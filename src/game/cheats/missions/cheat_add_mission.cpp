/*
 * Lets a developer put a mission of a chosen type, scope and difficulty into the mission store, or
 * complete an existing one. CheatAddMission builds three option lists over several frames in Init,
 * then swaps each list with its select button as it opens and closes, resizing the form to match.
 * ReplaceMission refuses to work until Init has finished, then creates the mission, stores it and
 * announces the change. CheatCompleteMission is separate and finishes one mission for each press.
 */
#include "game/cheats/missions/cheat_add_mission.h"

#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/layout/line_layout.h"
#include "engine/ui/ui_rect.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/missions/generator/mission_generator_config_so.h"
#include "game/missions/generator/mission_manager.h"
#include "game/missions/storage/mission_saved_data_so.h"
#include "game/season/season_events.h"
#include "game/shop/toast_ui.h"

namespace qz {

ENGINE_DESCRIBE(CheatAddMission) {
  REQUIRED(_savedDataSO);
  REQUIRED(_generatorConfigSO);
  REQUIRED(_replaceMissionBtn);
  REQUIRED(_settingBtnTemplate);
  REQUIRED(_selectTargetTypeBtn);
  REQUIRED(_selectScopeBtn);
  REQUIRED(_selectDifficultyBtn);
  REQUIRED(_selectTargetTypeText);
  REQUIRED(_selectScopeText);
  REQUIRED(_selectDifficultyText);
  REQUIRED(_mainGroup);
  REQUIRED(_targetTypeSettingGroup);
  REQUIRED(_scopeSettingGroup);
  REQUIRED(_difficultySettingGroup);
  FIELD(_selectedTargetType);
  FIELD(_selectedScope);
  FIELD(_selectedDifficulty);
  ACTION(ReplaceChosenMission);
}

// Runs as a routine spread over frames: it resets the form, builds the options, then measures. The
// completed flag goes up only at the very end, and ReplaceMission checks it because its button can
// already be clicked while the lists are being built.
Routine CheatAddMission::Init() {
  _isInitCompleted = false;
  for (const auto& list : {_targetTypeSettingGroup, _scopeSettingGroup, _difficultySettingGroup}) {
    list->object()->SetActive(false);
  }
  for (const auto& select : {_selectTargetTypeBtn, _selectScopeBtn, _selectDifficultyBtn}) {
    select->object()->SetActive(true);
  }
  // The captions start from the selected values the component already holds, so that the form
  // shows what would be created even if no option is picked.
  _selectTargetTypeText->SetText(EnumName(_selectedTargetType));
  _selectScopeText->SetText(EnumName(_selectedScope));
  _selectDifficultyText->SetText(EnumName(_selectedDifficulty));
  _selectTargetTypeBtn->onClick.Add(this, &CheatAddMission::OpenTargetTypes);
  _selectScopeBtn->onClick.Add(this, &CheatAddMission::OpenScopes);
  _selectDifficultyBtn->onClick.Add(this, &CheatAddMission::OpenDifficulties);
  _replaceMissionBtn->onClick.Add(this, &CheatAddMission::ReplaceChosenMission);
  co_await NextFrame();

  // One button a frame, so that the panel's first frames stay light.
  for (const MissionTargetType value : EnumValues<MissionTargetType>()) {
    // The value is captured by copy because the click comes long after the loop variable is gone.
    AddOption(_targetTypeSettingGroup, EnumName(value))->onClick.Add(this, [this, value] {
      OnSelectTargetType(value);
    });
    co_await NextFrame();
  }
  for (const MissionScope value : EnumValues<MissionScope>()) {
    AddOption(_scopeSettingGroup, EnumName(value))->onClick.Add(this, [this, value] { OnSelectScope(value); });
    co_await NextFrame();
  }
  for (const MissionDifficulty value : EnumValues<MissionDifficulty>()) {
    AddOption(_difficultySettingGroup, EnumName(value))->onClick.Add(this, [this, value] {
      OnSelectDifficulty(value);
    });
    co_await NextFrame();
  }

  _targetSettingHeight = ListHeight(_targetTypeSettingGroup, static_cast<int>(EnumValues<MissionTargetType>().size()));
  _scopeSettingHeight = ListHeight(_scopeSettingGroup, static_cast<int>(EnumValues<MissionScope>().size()));
  _difficultySettingHeight =
      ListHeight(_difficultySettingGroup, static_cast<int>(EnumValues<MissionDifficulty>().size()));
  // Four buttons in a column have three gaps. With buttons 100 high and a spacing of 10, the
  // closed form is 3 * 10 + 4 * 100 = 430 high.
  _baseHeight = 3 * _mainGroup->spacing() + HeightOf(_replaceMissionBtn) + HeightOf(_selectTargetTypeBtn) +
                HeightOf(_selectScopeBtn) + HeightOf(_selectDifficultyBtn);
  for (const auto& [list, height] :
       {std::pair{_targetTypeSettingGroup, _targetSettingHeight}, std::pair{_scopeSettingGroup, _scopeSettingHeight},
        std::pair{_difficultySettingGroup, _difficultySettingHeight}}) {
    // Only the height is replaced; the width set in the layout is kept.
    const Ref<UiRect> rect = list->object()->Get<UiRect>();
    rect->SetSizeDelta(Vec2(rect->sizeDelta().x, height));
  }
  SetFormHeight(_baseHeight);
  _isInitCompleted = true;
}

// Clones the template under the list and returns the button so that the caller can attach its
// click. The caption is optional, and the copy is switched on whatever the template's own state.
Ref<Button> CheatAddMission::AddOption(const Ref<ColumnLayout>& list, const std::string& name) {
  const Ref<Button> option = Instantiate(_settingBtnTemplate, list->object());
  option->object()->SetName(name);
  if (const Ref<Text> caption = option->object()->GetInChildren<Text>()) caption->SetText(name);
  option->object()->SetActive(true);
  return option;
}

float CheatAddMission::HeightOf(const Ref<Button>& button) const {
  return button->object()->Get<UiRect>()->sizeDelta().y;
}

// Counts one gap fewer than there are buttons: three options 80 high with a spacing of 10 take 240
// + 20 = 260. The count must be at least 1, or the gap term turns negative. Every option is taken
// to be as high as the template.
float CheatAddMission::ListHeight(const Ref<ColumnLayout>& list, int count) const {
  return HeightOf(_settingBtnTemplate) * static_cast<float>(count) + static_cast<float>(count - 1) * list->spacing();
}

void CheatAddMission::SetFormHeight(float height) {
  const Ref<UiRect> rect = _mainGroup->object()->Get<UiRect>();
  rect->SetSizeDelta(Vec2(rect->sizeDelta().x, height));
}

// The list takes the place of its select button, so the number of gaps in the form stays the same
// and only the heights are exchanged. With a base of 430, a button of 100 and a list of 260, the
// form becomes 590 high.
void CheatAddMission::OpenList(const Ref<Button>& select, const Ref<ColumnLayout>& list, float listHeight) {
  list->object()->SetActive(true);
  select->object()->SetActive(false);
  SetFormHeight(_baseHeight - HeightOf(select) + listHeight);
}

// Undoes OpenList and shows the picked name on the button. The height goes back to the stored base
// instead of subtracting the list, so repeated opening and closing cannot make it drift.
void CheatAddMission::CloseList(const Ref<Button>& select, const Ref<ColumnLayout>& list, const Ref<Text>& caption,
                                const std::string& name) {
  list->object()->SetActive(false);
  select->object()->SetActive(true);
  SetFormHeight(_baseHeight);
  caption->SetText(name);
}

// The choice is only remembered here and no mission is created yet. The scope and difficulty
// handlers work the same way on their own button, list and caption.
void CheatAddMission::OnSelectTargetType(MissionTargetType value) {
  _selectedTargetType = value;
  CloseList(_selectTargetTypeBtn, _targetTypeSettingGroup, _selectTargetTypeText, EnumName(value));
}

void CheatAddMission::OnSelectScope(MissionScope value) {
  _selectedScope = value;
  CloseList(_selectScopeBtn, _scopeSettingGroup, _selectScopeText, EnumName(value));
}

void CheatAddMission::OnSelectDifficulty(MissionDifficulty value) {
  _selectedDifficulty = value;
  CloseList(_selectDifficultyBtn, _difficultySettingGroup, _selectDifficultyText, EnumName(value));
}

// The checks come first, so a refused request shows a toast and leaves the store as it was.
// Otherwise the first mission of the scope gives way to the new one, or the new one is added if
// the scope has no missions.
void CheatAddMission::ReplaceMission(MissionTargetType targetType, MissionScope scope, MissionDifficulty difficulty) {
  if (!_isInitCompleted) {
    ToastUI::Show(std::string(kNotReady));
    return;
  }
  // Asked before CreateMission, so that no mission is made for a type that has nothing to aim at.
  if (!_savedDataSO->GetMissionTargetCalculator(targetType).IsHaveValidTarget()) {
    ToastUI::Show(std::string(kNoTarget));
    return;
  }
  // The amount depends on type and difficulty as a factor and on scope as a multiplier, while the
  // tokens depend on scope and difficulty.
  const std::shared_ptr<MissionData> mission = _savedDataSO->CreateMission(
      scope, targetType, difficulty, _generatorConfigSO->GetAmountFactor(targetType, difficulty),
      _generatorConfigSO->GetAmountMultiplier(scope), _generatorConfigSO->GetTokenAmount(scope, difficulty));
  const MissionList* list = _savedDataSO->GetMissionListByScope(scope);
  // The manager tells the screens; without one (no main screen yet) the store is changed directly.
  const Ref<MissionManager> manager = MissionManager::Instance();
  if (list && !list->empty()) {
    // Holds its own share of the old mission, not a reference into the list, so it stays valid
    // while the replacement changes that list.
    const std::shared_ptr<MissionData> first = list->front();
    manager ? manager->ReplaceMission(first, mission) : _savedDataSO->ReplaceMission(first, mission);
  } else {
    manager ? manager->AddMission(mission) : _savedDataSO->AddMission(mission);
  }
  // Sent after the store has changed, so that listeners find the new mission when they read it.
  // Each scope has its own event, and Season uses the half-season one.
  switch (scope) {
    case MissionScope::Daily:
      GameEventHandler::Invoke(SeasonPassEventCode::OnUpdateNewDailyMissions);
      break;
    case MissionScope::Weekly:
      GameEventHandler::Invoke(SeasonPassEventCode::OnUpdateNewWeeklyMissions);
      break;
    case MissionScope::Season:
      GameEventHandler::Invoke(SeasonPassEventCode::OnUpdateNewHalfSeasonMissions);
      break;
  }
  ToastUI::Show(std::string(kReplaced));
}

ENGINE_DESCRIBE(CheatCompleteMission) {
  REQUIRED(missionSavedDataSO);
  FIELD(isPrelude);
  FIELD(missionScope);
  ACTION(Complete);
}

void CheatCompleteMission::OnCreate() {
  // The button is looked up on the same object and may be absent; Complete can then still be
  // called as an action.
  if (const Ref<Button> button = object()->Get<Button>()) button->onClick.Add(this, &CheatCompleteMission::Complete);
}

void CheatCompleteMission::Complete() {
  const MissionList* list = nullptr;
  MissionSavedData& data = missionSavedDataSO->data();
  // The prelude missions have a list of their own, so missionScope is ignored when this flag is
  // set.
  if (isPrelude) {
    list = &data.PreludeMissions;
  } else {
    list = missionSavedDataSO->GetMissionListByScope(missionScope);
  }
  if (!list) return;
  for (const std::shared_ptr<MissionData>& mission : *list) {
    // Null and finished missions are passed over. With the first mission done and the second at 3
    // of 10, a press sets the second to 10 and returns, leaving the third alone. If nothing is
    // left to finish, no event is sent.
    if (!mission || mission->isCompleted()) continue;
    mission->SetProgress(mission->targetValue());
    GameEventHandler::Invoke(SeasonPassEventCode::UpdateSeasonUI);
    return;
  }
}

}  // namespace qz
