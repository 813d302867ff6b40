#pragma once

#include <vector>

#include "game/foundation/events/event_params.h"
#include "game/match/matchmaking/matchmaking_inputs.h"
#include "game/match/matchmaking/pvp_matchmaking_so.h"
#include "game/match/mode.h"
#include "game/progression/identity/player_info.h"

namespace qz {

class BotPartSlotList;
class HighestAchievedPPrefFloatTracker;
class IntVariable;
class ManualChassisStats;
class ModeVariable;
class PersonalInfo;
class PlayerDatabaseSO;
class PPrefIntVariable;
class QZChassisSO;
class QZPartManagerSO;
class TestMatchMakingSO;
class QZPartSO;
class QZRobotStatsSO;
struct BotPartSlot;
struct ScriptedBot;

/// Shapes every computer contestant: how the player's strength is measured, by which factor a contestant differs
/// from it and which driving style it gets, then builds its robot to that strength. Every contestant is made on the
/// device from the arena's tables and an identity from the player database.
class QZPvPMatchMakingSO : public PvPMatchmakingSO<QZPlayerInfo> {
 public:
  static constexpr int MaxAttempt = 100;

  // The search.
  std::shared_ptr<QZPlayerInfo> FindOpponent(Ref<PvPArenaSO> arena, Accepts accepts) override;
  std::shared_ptr<QZPlayerInfo> FindTeammate(Ref<PvPArenaSO> arena, Accepts accepts);
  Routine FindOpponent_CR(Ref<PvPArenaSO> arena, Found found, Accepts accepts) override;
  /// A battle contestant: `first` hears of it at once, `second` after a random wait.
  Routine FindOpponent_CR(Ref<PvPArenaSO> arena, Found first, Found second, Accepts accepts);
  Routine FindTeammate_CR(Ref<PvPArenaSO> arena, Found first, Found second, Accepts accepts);
  std::shared_ptr<PersonalInfo> GetRandomPersonalInfo();
  /// A developer's written-out opponent, sized to the test loadout's score times the settings' factor.
  std::shared_ptr<QZPlayerInfo> FindOpponent(Ref<PvPArenaSO> arena, const TestMatchMakingSO& test);

  // Inputs and tiers.
  MatchmakingRawInput GetCurrentMatchmakingRawInput(Ref<QZPvPArenaSO> arena, bool isOpponent) const;
  MatchmakingInput GetCurrentMatchmakingInput(Ref<QZPvPArenaSO> arena, bool isOpponent) const;
  MatchmakingProfileTable* FindProfileTableFromSource(ProfileSource profileSource, Ref<QZPvPArenaSO> arena) const;
  /// With the tier of the current hard-coded match, if there is one.
  bool IsInHardCodedMatch(Ref<QZPvPArenaSO> arena, const PvPTier** tier) const;
  float GetScoreDiff(Ref<QZPvPArenaSO> arena, bool isOpponent) const;
  Ref<QZ_AIProfile> GetRandomAIProfile(Ref<QZPvPArenaSO> arena, bool isOpponent) const;
  /// Draws every battle contestant's factor beforehand; the strongest opponents may get a buff.
  void SetupForBattleMode(Ref<QZPvPArenaSO> arena, int numOfBots);
  /// The player's best score times the factor, held within the clamp row of the medals reached. A battle's rivals
  /// take `RivalsReference` of it instead.
  float CalcTargetStrength(Ref<QZPvPArenaSO> arena, bool isOpponent, float* scoreDiff);
  /// What a battle's rivals are sized to: they face the team as it stands, whose player's robot may lag behind the
  /// best one it could field, so the strength moves a fifth of the way from that best towards the robot fielded.
  static float RivalsReference(float best, float fielded);
  std::vector<OverallScoreClamp>& OverallScoreClamps() { return overallScoreClamps; }
  void SetOverallScoreClamps(std::vector<OverallScoreClamp> clamps) { overallScoreClamps = std::move(clamps); }
  const ArenaMatchmakingInputs* InputsOf(const Ref<QZPvPArenaSO>& arena) const;

  // The player's strength.
  float FindPlayerBestChassisScore(Ref<QZPvPArenaSO> arena, bool isOpponent);
  Ref<QZChassisSO> bestPlayerChassis;

  // The robot.
  Ref<QZRobotStatsSO> FindRobotForOpponent(Ref<QZPvPArenaSO> arena, int attempt, float* scoreDiff, bool isOpponent);
  bool IsMeetTransformBotCondition(Ref<QZPvPArenaSO> arena, Ref<QZChassisSO>* transformBotSO);
  static Ref<QZRobotStatsSO> CreateOpponentRobotStats(Ref<QZChassisSO> chassis, std::vector<Ref<QZPartSO>> wheels,
                                                      const std::vector<BotPartSlot>& wheelSlots,
                                                      std::vector<Ref<QZPartSO>> uppers,
                                                      const std::vector<BotPartSlot>& upperSlots,
                                                      std::vector<Ref<QZPartSO>> fronts, float statsScore,
                                                      const std::vector<BotPartSlot>& frontSlots, bool isFakeStats);

  // After matches.
  void HandleFinalRoundComplete(const EventParams& parameters);
  void HandleMatchStarted();

  int battleBotIndex = 0;
  const std::vector<float>& battleBotScoreList() const { return m_BattleBotScoreList; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  ENGINE_TYPE(QZPvPMatchMakingSO, PvPMatchmakingSO<QZPlayerInfo>);
  std::shared_ptr<QZPlayerInfo> FindCandidate(Ref<PvPArenaSO> arena, const Accepts& accepts, bool isOpponent);
  Routine FindBattleContestant_CR(Ref<PvPArenaSO> arena, Found first, Found second, Accepts accepts, bool isOpponent);
  Mode chosenMode() const;
  float FindHighestOverallScore(ScoreSource source, const std::vector<Ref<QZChassisSO>>& chassis,
                                const std::vector<Ref<QZPartSO>>& uppers, const std::vector<Ref<QZPartSO>>& fronts);
  Ref<QZChassisSO> ChooseChassis(Ref<QZPvPArenaSO> arena);
  Ref<QZRobotStatsSO> BuildRobotForOpponent(Ref<QZPvPArenaSO> arena, int attempt, float* scoreDiff, bool isOpponent);

 public:
  float m_ChooseBossForOpponentPercent = 0.1f;
  float m_ChooseTransformBotForOpponentPercent = 1.f;
  int m_MeetTransformBotNumberOfMatch = 0;
  float m_ChooseChassisIrregularlyForOpponentPercent = 0.1f;
  float m_ChooseBossScoreOffsetPercent = 0.3f;
  float m_SearchingDurationBattleMode = 0;  ///< Upper bound in seconds of a battle contestant's wait.
  int decreaseSkillUsageRateThreshold = 3;
  float decreaseSkillUsageRateAmount = 0;
  int increaseSkillUsageRateThreshold = 5;
  float increaseSkillUsageRateAmount = 1.5f;
  Ref<PPrefIntVariable> m_MatchConditionStarterPack;
  Ref<PPrefIntVariable> m_WinTheFirstConditionStarterPack;
  Ref<PPrefIntVariable> m_MeetTransformBotAtMatch;
  Ref<IntVariable> m_TotalNumOfMatches;
  Ref<ModeVariable> m_CurrentChosenModeVariable;
  Ref<QZRobotStatsSO> m_LocalPlayerRobotStatsSO;
  Ref<PlayerDatabaseSO> m_PlayerDatabaseSO;
  Ref<IntVariable> m_MatchmakingDecodingNumber;
  Ref<IntVariable> m_MatchmakingDecodingNumber_Battle;
  Ref<QZPartManagerSO> chassisManagerSO, upperManagerSO, frontManagerSO, wheelManagerSO, specialBotManagerSO;
  std::vector<OverallScoreClamp> overallScoreClamps;
  int numOfHardCodedMatches = 0;
  Ref<IntVariable> requiredTrophiesToUnlockActiveSkillVar;
  Ref<HighestAchievedPPrefFloatTracker> highestAchievedTrophyVar;
  Ref<PPrefIntVariable> skillUseStreakCount;
  Ref<PPrefIntVariable> noSkillUseStreakCount;
  /// The arenas' inputs of each condition and tiers of their first matches.
  std::vector<ArenaMatchmakingInputs> arenaInputs;
  /// The inputs of an arena, or of a mode of an arena, that gives none of its own.
  MatchmakingRawInputData defaultMatchmakingInput;
  /// The same for a battle, where teammates are shaped apart from the rivals; when empty, the one above.
  MatchmakingRawInputData defaultBattleMatchmakingInput;

 private:
  int buffedBotCount = 0;
  std::vector<float> m_BattleBotScoreList;
  std::shared_ptr<ManualChassisStats> m_ManualRobotChassisStatsOfOpponent;
};

}  // namespace qz
