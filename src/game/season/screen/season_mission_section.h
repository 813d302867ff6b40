#pragma once

#include <vector>

#include "game/economy/resource_location.h"
#include "game/foundation/prelude.h"
#include "game/missions/model/mission_data.h"

namespace engine {
class Button;
class Text;
class UiGroup;
}  // namespace engine

namespace qz {

class RVButtonBehavior;
class SeasonInSeasonHeaderUI;
class SeasonMissionCell;

/// One scope's missions on the season tab: its cards, the claim and the doubled claim while any is done, and for
/// today's missions the round counter and the request for another round once all are claimed.
class SeasonMissionSection : public Component {
 public:
  /// None for another scope.
  const MissionList* missions() const;
  void Init(MissionScope scope, Ref<SeasonInSeasonHeaderUI> header, bool showRound);
  void UpdateNewMission();
  void UpdateView();
  void UpdateRoundTxt();
  void RefreshMissions();
  void OnClickRequestBonus();
  void OnClickClaim();
  const std::vector<Ref<SeasonMissionCell>>& Cells() const { return cells; }
  MissionScope scope() const { return missionScope; }
  Ref<Text> CooldownText() const { return cooldownTxt; }

 protected:
  void OnDestroy() override;

 private:
  ENGINE_TYPE(SeasonMissionSection, Component);
  Routine Claim(int multiplier);
  void Replace(int position, Ref<SeasonMissionCell> cell);
  void SetButtonGroup(bool shown, bool requestRound);
  void UpdateReady();
  void LogMission(const std::string& status, const MissionData& mission, int position);
  bool IsShown() const;

  Ref<SceneObject> cellContainer;
  Ref<SceneObject> buttonGroup;
  Ref<Button> requestBonusBtn;
  Ref<Button> claimBtn;
  Ref<RVButtonBehavior> doubleClaimBtn;
  Ref<SceneObject> roundGameObject;
  Ref<Text> roundTxt;
  Ref<UiGroup> canvasGroup;
  Ref<Text> cooldownTxt;
  ResourceLocation resourceLocation = ResourceLocation::Season;
  std::string resourceItemId = "SeasonMissions";

  std::vector<Ref<SeasonMissionCell>> cells;
  bool isShowClaimButton = false;
  bool isShowRound = false;
  MissionScope missionScope = MissionScope::Daily;
  Ref<SeasonInSeasonHeaderUI> headerUI;
  RoutineHandle claimRun_;
  bool claiming_ = false;
};

/// The missions tab: today's, the week's and the season's sections, with the time left to each refresh and today's
/// date.
class SeasonMissionUI : public Component {
 public:
  void InitOrRefresh();
  void Init();
  void Refresh();
  void SetHeader(Ref<SeasonInSeasonHeaderUI> header) { this->header = header; }
  Ref<SeasonMissionSection> DailySection() const { return dailySection; }
  Ref<SeasonMissionSection> WeeklySection() const { return weeklySection; }
  Ref<SeasonMissionSection> SeasonSection() const { return seasonSection; }

 protected:
  void OnFrame() override;
  void OnDestroy() override;

 private:
  ENGINE_TYPE(SeasonMissionUI, Component);

  Ref<Text> dateTxtToday;
  Ref<SeasonMissionSection> dailySection;
  Ref<SeasonMissionSection> weeklySection;
  Ref<SeasonMissionSection> seasonSection;
  Ref<SeasonInSeasonHeaderUI> header;
  bool isInitialized = false;
};

}  // namespace qz
