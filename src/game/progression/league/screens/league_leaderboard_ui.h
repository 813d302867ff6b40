/*
 * Declares the league standings popup, which a caller drives by setting isAutoUpdateView and then
 * showing it. Its show and hide events run private handlers that rebuild the rows or animate a
 * climb, with the steps that wait written as routines. Scene references are kept apart from the
 * state that changes while it runs.
 */
#pragma once

#include "game/foundation/variables/variable.h"
#include "game/framework/visibility/compose_canvas_element_visibility_controller.h"
#include "game/progression/league/league_leaderboard_config.h"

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
class LeagueDataSO;
class LeagueLeaderboardRow;
class RecycleCellUI;
class VORoviSequence;

/// The week's league: the current division's standings by crowns with what each rank pays, the line above which the
/// ranks move up, the time left in the day and the week's days. Opened from the main screen, it shows the player's
/// climb since it was last open.
class LeagueLeaderboardUI : public ComposeCanvasElementVisibilityController {
 public:
  using Config = LeagueLeaderboardConfig;
  static constexpr const char* k_RankChangedDataKey = "Leaderboard";

  void UpdateView(bool isForceUpdateEntries);
  void GenerateLeaderboardRows(bool isForceRegenerate);
  void FocusOnLocalPlayer();
  void PlayPlayerRankUpAnimation(int oldRank, int newRank);
  void Show() override;
  void ShowImmediately() override;
  static float CalcDurationFromDistance(Vec2 pointA, Vec2 pointB, float segmentLength, float durationPerSegment,
                                        float minDuration, float maxDuration);
  static std::string GetDivisionID();
  Ref<CompetitionDurationUI> competitionDurationUI();
  const Config& config() const;
  Ref<LeagueDataSO> leagueDataSO() const { return m_LeagueDataSO; }
  ValueDataChanged<int> rankChangedData() const;
  void SetRankChangedData(ValueDataChanged<int> data);
  const std::vector<Ref<LeagueLeaderboardRow>>& rows() const { return m_LeaderboardRows; }
  bool isShowing() const { return showing; }
  // Set before an opening to have the standings refreshed and a stored climb played. OnStartShow
  // clears it, so it has to be set again for the next one.
  bool isAutoUpdateView = false;

 private:
  ENGINE_TYPE(LeagueLeaderboardUI, ComposeCanvasElementVisibilityController);
  void OnStart() override { Start(StartUp()); }
  void OnDestroy() override;
  Routine StartUp();
  void BuildRows();
  void OnUpdateCell(Ref<UiRect> cell, int index);
  void OnStartShow();
  void OnEndShow();
  void OnStartHide();
  void OnEndHide();
  void OnInfo();
  void OnOpenDivisions();
  void OnClose();
  Routine RankUp(int oldRank, int newRank);
  Routine WidenSeparator();

  Ref<LeagueDataSO> m_LeagueDataSO;
  Ref<ScrollView> m_ScrollRect;
  Ref<Button> m_CloseButton;
  Ref<Button> m_InfoButton;
  Ref<Button> m_OpenDivisionButton;
  Ref<Image> m_DivisionIconImage;
  Ref<Text> m_TimeLeftText;
  Ref<Text> m_DivisionNameText;
  Ref<UiRect> m_PromotionZonePrefab;
  Ref<SceneObject> m_LeaderboardContainer;
  Ref<LeagueLeaderboardRow> m_LeaderboardRowPrefab;
  Ref<LeagueLeaderboardRow> m_LocalPlayerLeaderboardRowPrefab;
  Ref<AnchoredElementScrollRect> m_AnchoredElementScrollRect;
  Ref<SceneObject> m_ContentRoot;
  Ref<RecycleCellUI> m_RecycleCellUI;
  Ref<CompetitionDurationUI> m_CompetitionDurationUI;
  Ref<VORoviSequence> m_AnimSequence;

  // Both this row and promotionZoneInstance are destroyed and remade on a rebuild, so a reference
  // taken earlier must not be kept across UpdateView(true).
  Ref<LeagueLeaderboardRow> m_LocalPlayerRow;
  Ref<UiRect> promotionZoneInstance;
  std::vector<Ref<LeagueLeaderboardRow>> m_LeaderboardRows;
  // Zero-based place of the local player in the sorted standings, set by BuildRows and read when a
  // cell is filled; rank 4 is stored as 3.
  int m_LocalIndex = 0;
  bool m_IsShowPopupLogEvent = false;
  std::string m_Operation;
  // Turns true when the show transition ends and false when the hide transition ends, so it is
  // still true while hiding.
  bool showing = false;
};

}  // namespace qz
