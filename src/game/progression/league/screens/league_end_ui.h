#pragma once

#include "engine/core/reflection/enum.h"
#include "game/framework/visibility/compose_canvas_element_visibility_controller.h"
#include "game/progression/league/league_types.h"

namespace engine {
class Button;
class Image;
class ScrollView;
class Text;
class UiRect;
}  // namespace engine

namespace qz {

class AnchoredElementScrollRect;
class CompetitionDurationUI;
class LeagueLeaderboardRow;
class RecycleCellUI;

ENGINE_ENUM(LeagueEndStatus, DivisionEndPromoted, DivisionEndNotPromoted, LeagueEnd);

/// The end of a day's division, or of the week: the final standings of the division that ended, as they stood when
/// it ended, and whether the player moved up.
class LeagueEndUI : public ComposeCanvasElementVisibilityController {
 public:
  using Status = LeagueEndStatus;

  void Initialize(Status status);
  void GenerateLeaderboardRows();
  void LogEventLeagueRank();
  void LogEventLeaguePromotion(const std::string& status, int divisionID);

 private:
  ENGINE_TYPE(LeagueEndUI, ComposeCanvasElementVisibilityController);
  void OnCreate() override;
  void OnUpdateCell(Ref<UiRect> cell, int index);
  void OnContinue();
  Routine FocusLater();

  Ref<ScrollView> m_ScrollRect;
  Ref<Button> m_ContinueButton;
  Ref<Image> m_DivisionIconImage;
  Ref<Text> m_PromotedText;
  Ref<Text> m_NotPromotedText;
  std::vector<Ref<Text>> m_DivisionNameTexts;
  Ref<SceneObject> m_LeaderboardContainer;
  Ref<UiRect> m_PromotionZonePrefab;
  Ref<CompetitionDurationUI> m_CompetitionDurationUI;
  Ref<LeagueLeaderboardRow> m_LeaderboardRowPrefab;
  Ref<LeagueLeaderboardRow> m_LocalPlayerLeaderboardRowPrefab;
  Ref<AnchoredElementScrollRect> m_AnchoredElementScrollRect;
  std::vector<Ref<SceneObject>> m_DivisionEndUIComponents;
  std::vector<Ref<SceneObject>> m_LeagueEndUIComponents;
  Ref<RecycleCellUI> m_RecycleCellUI;

  Status m_LeagueEndStatus = Status::DivisionEndPromoted;
  bool m_IsLocalPlayerGetPromoted = false;
  int m_CurrentDivisionIndex = 0;
  int m_LocalRank = 0;  ///< Captured with the standings: the division changes when the screen starts to show.
  Ref<LeagueLeaderboardRow> m_LocalPlayerRow;
  Ref<UiRect> promotionZoneInstance;
  /// The ended division's standings, kept as they were: the bots are replaced when the next division starts.
  std::vector<std::shared_ptr<LeaguePlayer>> m_Standings;
  LeagueDivision m_Division;
};

}  // namespace qz
