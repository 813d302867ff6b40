#pragma once

#include "game/foundation/events/event_params.h"
#include "game/foundation/prelude.h"
#include "game/match/record/match_result.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace qz {

class BCFTUESO;
class CanvasGroupVisibility;
class CurrentHighestArenaVariable;
class GachaPack;
class KDAUIRow;
class PPrefIntVariable;
class PvPArenaSO;
class QZPvPMatch;
class QZRobot;
class VORoviBase;

/// The end screen of a team fight: both teams by kills and assists per death, the score, and the prize or the loss.
/// A won battle's coins are its own arena's pool share for the player's place; other fights pay the arena's reward.
/// A defeat leaves on the first tap of continue; a victory opens its prize pack first.
class KDAUIBoard : public Component {
 public:
  void InitData(const std::shared_ptr<QZPvPMatch>& match);
  void UpdateBody(const std::shared_ptr<QZPvPMatch>& match);
  void UpdateHeader(int blueKills, int redKills);
  void UpdateFooter(int rank);
  Ref<GachaPack> GetRandomGachaPack(const Ref<PvPArenaSO>& arena);
  static int GetTrophyRewardMultiplier(int) { return 1; }
  void ContinueButton();
  bool IsVictory() const { return m_IsVictory; }
  /// Blue kills times 100 over red kills, each counted as at least 1.
  static int KillRatio(int blueKills, int redKills);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  ENGINE_TYPE(KDAUIBoard, Component);
  void OnMatchStarted();
  void OnFinalRoundCompleted(const EventParams& parameters);
  void OnLeaveInMiddleOfMatch() { m_IsSurrender = true; }
  void BotModelSpawned(const EventParams& parameters);
  void OnUnpackStart() {}
  void OnUnpackDone();
  Routine DelayShowInfoGameOver(std::shared_ptr<QZPvPMatch> match);
  void OnBoardShown();
  /// Shows the place and the coins of a battle's prize.
  void ShowBattlePrize();
  /// The local player's place by KDA among all robots of the match (the order of dropping out when it has no robot).
  Routine PlayResultSounds(bool victory);
  void LeaveMatch();
  int MatchCount() const;
  Ref<PvPArenaSO> Arena() const;

  Ref<CanvasGroupVisibility> m_CanvasGroupVisibility;
  Ref<VORoviBase> m_VORoviSequence;
  Ref<VORoviBase> m_ContinueBtnEZ;
  Ref<SceneObject> m_TitleWin;
  Ref<SceneObject> m_TitleLose;
  Ref<Text> m_StatsTitleText;
  Ref<Text> m_LevelScoreText;  ///< Why a level score is a victory; hidden at any other score or a defeat.
  Ref<Image> m_TileBannerImage;
  std::vector<Ref<KDAUIRow>> m_TeamAKDARows;
  std::vector<Ref<KDAUIRow>> m_TeamBKDARows;
  Ref<CanvasGroupVisibility> m_RewardBoxGroupVisibility;
  Ref<Button> m_ContinueButton;
  Ref<Image> m_BoxRewardImage;
  Ref<Text> m_CoinAmountText;
  Ref<Text> m_TrophyAmountText;
  Ref<Text> m_PlaceText;            ///< A battle's place, over its prize; hidden in other fights.
  Ref<Text> m_PoolPlacesText;       ///< On a victory placed below the paid places: how many places the pool pays.
  Color m_WinBannerColor = kWhite;  ///< The banner on a victory.
  Color m_LoseBannerColor = kWhite;
  Ref<Sprite> m_NoBoxSprite;
  Ref<CurrentHighestArenaVariable> m_CurrentHighestArenaVariable;
  Ref<PPrefIntVariable> m_SaveArena;
  Ref<PPrefIntVariable> m_TeamDeathmatchPPref;
  Ref<BCFTUESO> m_BCFTUESO;

  std::vector<Ref<QZRobot>> m_AllRobots;
  std::shared_ptr<QZPvPMatch> m_Match;  ///< The match shown, from the board's first fill.
  Ref<GachaPack> m_CachedGachaPack;
  bool m_PackChosen = false;
  bool m_AdvanceScript = false;  ///< The pack came from the arena's script, whose place moves on when it is paid.
  MatchResult m_Result;
  bool m_IsVictory = false;
  bool m_IsSurrender = false;
  bool m_Shown = false;
};

}  // namespace qz
