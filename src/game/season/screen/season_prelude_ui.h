#pragma once

#include <deque>
#include <vector>

#include "game/economy/resource_location.h"
#include "game/foundation/prelude.h"
#include "game/missions/model/mission_data.h"

namespace engine {
class Button;
class Image;
class LayoutGroup;
class Text;
}  // namespace engine

namespace qz {

class SeasonMissionCell;

/// One node of the prelude's row: empty or full.
class SeasonProgressNode : public Component {
 public:
  void Init(bool isActive);
  void IncreaseFill();

 private:
  ENGINE_TYPE(SeasonProgressNode, Component);
  Routine Fill();

  Ref<Image> core;
  RoutineHandle fill_;
};

/// The prelude's row of nodes, one for each prelude mission, with "claimed/all".
class SeasonPreludeProgressSection : public Component {
 public:
  void Init();
  void IncreaseNode();
  bool isCompleted() const { return claimedNodeCount >= maxNodeCount; }
  int claimed() const { return claimedNodeCount; }

 private:
  ENGINE_TYPE(SeasonPreludeProgressSection, Component);
  void WriteCount();

  Ref<SceneObject> progressNode;
  Ref<SceneObject> progressNodeContainer;
  Ref<Text> progressTxt;
  int claimedNodeCount = 0;
  int maxNodeCount = 0;
  std::vector<Ref<SeasonProgressNode>> progressNodes;
};

/// Before the first season: the prelude's missions three at a time, each paid in coins when claimed.
class SeasonPreludeUI : public Component {
 public:
  static constexpr int MAX_CELL_AMOUNT = 3;

  void InitOrRefresh();
  void Init();
  void Refresh();
  void OnClickedClaimBtn();
  const std::vector<Ref<SeasonMissionCell>>& MissionCells() const { return missionCells; }
  Ref<Button> ClaimButton() const { return claimBtn; }

  Event<> OnCompletedClaiming;

 protected:
  void OnDestroy() override;

 private:
  ENGINE_TYPE(SeasonPreludeUI, Component);
  Routine CR_Claim();
  /// The paid cards leave to the left together; then the others move up and the paid ones come back from below with
  /// the next missions, or hide when none is left.
  Routine SlideOutAndUp(std::vector<Ref<SeasonMissionCell>> completed);
  /// Gives the paid cards their next missions and puts every card in its new order; true when one was refilled.
  bool Reorder(const std::vector<Ref<SeasonMissionCell>>& completed);
  /// Ends a claim run at once, its moves finished where they were going: a new tap or leaving the tab.
  void Settle();
  void EndClaim();
  void ShowClaimButton(bool shown);
  void UpdateClaimButton();
  void LogMission(const Ref<SeasonMissionCell>& cell, const std::string& status);

  Ref<SceneObject> missionCell;
  Ref<SeasonPreludeProgressSection> preludeProgressSection;
  Ref<SceneObject> missionCellContainer;
  Ref<SceneObject> CurrencyCanvas;
  Ref<Text> paidText;  ///< Beside the counters during a claim: what the claim paid, "+150".
  Ref<Button> claimBtn;
  Ref<LayoutGroup> missionCellVerticalGroup;
  ResourceLocation resourceLocation = ResourceLocation::Season;
  std::string resourceItemId = "PreludeMissions";

  std::vector<Vec3> cellPositions;
  std::vector<Ref<SeasonMissionCell>> missionCells;
  std::vector<Ref<SeasonMissionCell>> leaving_;  ///< Paid, and not yet given their next missions.
  std::deque<std::shared_ptr<MissionData>> unclaimedMissions;
  bool isInitialized = false;
  bool isShowClaimButton = false;
  bool claiming_ = false;
  bool finishing_ = false;  ///< The claim run has paid and moved its cards, and waits before it ends.
  bool unlockShown_ = false;
  RoutineHandle claimRun_;
};

/// Between two seasons: the time until the next one.
class SeasonPreSeasonUI : public Component {
 public:
  void InitOrRefresh() { isInitialized = true; }

 protected:
  void OnFrame() override;

 private:
  ENGINE_TYPE(SeasonPreSeasonUI, Component);

  Ref<Text> cooldownTxt;
  bool isInitialized = false;
};

}  // namespace qz
