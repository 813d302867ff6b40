#pragma once

#include "game/economy/resource_location_provider.h"
#include "game/foundation/collections/serialized_dictionary.h"
#include "game/match/arenas/arena_records.h"
#include "game/match/arenas/matchmaking_profile_table.h"
#include "game/match/arenas/pvp_arena_so.h"
#include "game/match/mode.h"
#include "game/stage/stage_container.h"

namespace engine {
class Material;
class Sprite;
}  // namespace engine

namespace qz {

class ModeVariable;
class QZScriptedGachaPacks;
class QZWheelSO;

/// Medal and coin amounts that every arena of the game reads from its modules; the placeholder after the last arena
/// shares them.
class QZArenaCurrencyValues {
 public:
  /// Each looks up the first module of its kind and currency: 0 without one, and a setter then does nothing.
  static int WonNumOfCoins(const PvPArenaSO& arena);
  static void SetWonNumOfCoins(PvPArenaSO& arena, int coins);
  static int WonNumOfTrophies(const PvPArenaSO& arena);
  static void SetWonNumOfTrophies(PvPArenaSO& arena, int medals);
  /// Rounded half to even.
  static int LostNumOfTrophies(const PvPArenaSO& arena);
  static void SetLostNumOfTrophies(PvPArenaSO& arena, int medals);
  /// Of the unlock requirement in medals, rounded half to even.
  static int RequiredNumOfTrophiesToUnlock(const PvPArenaSO& arena);
  static void SetRequiredNumOfTrophiesToUnlock(PvPArenaSO& arena, int medals);
  static float LostNumOfPoints(const PvPArenaSO& arena);
};

/// One of the game's arenas: everything that a match in it needs. Per mode, the level's length and the number of
/// robots; the part pools that opponents are built from and the tables that choose them; the written-out opponents of
/// the first matches; a battle's prize split and entry fee; and the colours and pictures that screens show it with.
/// It counts the player's matches by mode, and tags the packs that its reward grants as won in a match.
class QZPvPArenaSO : public PvPArenaSO, public IResourceLocationProvider {
 public:
  // Match counters: the totals sum the modes, and a total that is set adds the difference to the chosen mode.
  int totalNumOfWonMatches() const override;
  void SetTotalNumOfWonMatches(int value) override;
  int totalNumOfLostMatches() const override;
  void SetTotalNumOfLostMatches(int value) override;
  int totalNumOfAbandonedMatches() const override;
  void SetTotalNumOfAbandonedMatches(int value) override;
  int totalNumOfPlayedMatches_Normal() const;
  int totalNumOfPlayedMatches_Battle() const;
  int totalNumOfWonMatches(Mode mode) const { return ReadCounter(CounterKey("_TotalNumOfWonMatches", mode)); }
  void SetTotalNumOfWonMatches(Mode mode, int value) { WriteCounter(CounterKey("_TotalNumOfWonMatches", mode), value); }
  int totalNumOfLostMatches(Mode mode) const { return ReadCounter(CounterKey("_TotalNumOfLostMatches", mode)); }
  void SetTotalNumOfLostMatches(Mode mode, int value) {
    WriteCounter(CounterKey("_TotalNumOfLostMatches", mode), value);
  }
  int totalNumOfAbandonedMatches(Mode mode) const {
    return ReadCounter(CounterKey("_TotalNumOfAbandonedMatches", mode));
  }
  void SetTotalNumOfAbandonedMatches(Mode mode, int value) {
    WriteCounter(CounterKey("_TotalNumOfAbandonedMatches", mode), value);
  }
  int CurrentTierIndex() const { return ReadCounter("_CurrentTierIndex"); }
  void SetCurrentTierIndex(int value) { WriteCounter("_CurrentTierIndex", value); }
  int CurrentBattleTierIndex() const { return ReadCounter("_CurrentBattleTierIndex"); }
  void SetCurrentBattleTierIndex(int value) { WriteCounter("_CurrentBattleTierIndex", value); }
  int ScriptedBotsIndex() const { return ReadCounter("_ScriptedBotsIndex"); }
  void SetScriptedBotsIndex(int value) { WriteCounter("_ScriptedBotsIndex", value); }
  int BattleScriptedBotsIndex() const { return ReadCounter("_BattleScriptedBotsIndex"); }
  void SetBattleScriptedBotsIndex(int value) { WriteCounter("_BattleScriptedBotsIndex", value); }

  // Modes. The chosen mode must have a configuration: a missing one is reported and throws.
  Mode chosenMode() const;
  const SerializedDictionary<Mode, MatchConfig>& ModeConfigs() const { return m_ModeConfigs; }
  float matchTime() const { return ModeConfig(chosenMode()).matchTime(); }
  int numOfContestant() const { return ModeConfig(chosenMode()).numOfContestant(); }
  float BattleRoyaleCoinBetPool() const;
  int NumOfRounds() const { return m_NumOfRounds; }
  void SetNumOfRounds(int rounds) { m_NumOfRounds = rounds; }

  // Currencies, read from and written into the modules.
  int WonNumOfCoins() const { return QZArenaCurrencyValues::WonNumOfCoins(*this); }
  void SetWonNumOfCoins(int coins) { QZArenaCurrencyValues::SetWonNumOfCoins(*this, coins); }
  int WonNumOfTrophies() const { return QZArenaCurrencyValues::WonNumOfTrophies(*this); }
  void SetWonNumOfTrophies(int medals) { QZArenaCurrencyValues::SetWonNumOfTrophies(*this, medals); }
  int LostNumOfTrophies() const { return QZArenaCurrencyValues::LostNumOfTrophies(*this); }
  void SetLostNumOfTrophies(int medals) { QZArenaCurrencyValues::SetLostNumOfTrophies(*this, medals); }
  int RequiredNumOfTrophiesToUnlock() const { return QZArenaCurrencyValues::RequiredNumOfTrophiesToUnlock(*this); }
  void SetRequiredNumOfTrophiesToUnlock(int medals) {
    QZArenaCurrencyValues::SetRequiredNumOfTrophiesToUnlock(*this, medals);
  }
  float wonNumOfPoints() const override { return static_cast<float>(WonNumOfTrophies()); }
  float lostNumOfPoints() const override { return QZArenaCurrencyValues::LostNumOfPoints(*this); }
  /// The coins of a battle's entry requirement; 0 without one.
  float BattleRoyaleEntryFee() const;
  void SetBattleRoyaleEntryFee(float coins);
  /// Coins for a battle rank counted from 1; 0 for a rank outside the split.
  float GetBattleRoyaleCoinReward(int rank) const;

  // Matchmaking data.
  MatchmakingProfileTable& profileTableNormal() { return m_ProfileTable_Normal; }
  void SetProfileTableNormal(MatchmakingProfileTable table) { m_ProfileTable_Normal = std::move(table); }
  MatchmakingProfileTable& profileTablePlayerBias() { return m_ProfileTable_PlayerBias; }
  void SetProfileTablePlayerBias(MatchmakingProfileTable table) { m_ProfileTable_PlayerBias = std::move(table); }
  MatchmakingProfileTable& profileTableOpponentBias() { return m_ProfileTable_OpponentBias; }
  void SetProfileTableOpponentBias(MatchmakingProfileTable table) { m_ProfileTable_OpponentBias = std::move(table); }
  MatchmakingProfileTable& profileTableNormal_Battle() { return m_ProfileTable_Normal_Battle; }
  void SetProfileTableNormal_Battle(MatchmakingProfileTable table) { m_ProfileTable_Normal_Battle = std::move(table); }
  MatchmakingProfileTable& profileTablePlayerBias_Battle() { return m_ProfileTable_PlayerBias_Battle; }
  void SetProfileTablePlayerBias_Battle(MatchmakingProfileTable table) {
    m_ProfileTable_PlayerBias_Battle = std::move(table);
  }
  MatchmakingProfileTable& profileTableOpponentBias_Battle() { return m_ProfileTable_OpponentBias_Battle; }
  void SetProfileTableOpponentBias_Battle(MatchmakingProfileTable table) {
    m_ProfileTable_OpponentBias_Battle = std::move(table);
  }
  BattleBuffInfo& battleBuffInfo() { return m_BattleBuffInfo; }
  void SetBattleBuffInfo(BattleBuffInfo info) { m_BattleBuffInfo = std::move(info); }
  std::vector<Ref<QZChassisSO>>& ChassisParts() { return chassisParts; }
  void SetChassisParts(std::vector<Ref<QZChassisSO>> parts) { chassisParts = std::move(parts); }
  std::vector<Ref<QZPartSO>>& UpperParts() { return upperParts; }
  void SetUpperParts(std::vector<Ref<QZPartSO>> parts) { upperParts = std::move(parts); }
  std::vector<Ref<QZPartSO>>& FrontParts() { return frontParts; }
  void SetFrontParts(std::vector<Ref<QZPartSO>> parts) { frontParts = std::move(parts); }
  std::vector<Ref<QZWheelSO>>& WheelParts() { return wheelParts; }
  void SetWheelParts(std::vector<Ref<QZWheelSO>> parts) { wheelParts = std::move(parts); }
  std::vector<Ref<QZChassisSO>>& SpecialBots() { return specialBots; }
  void SetSpecialBots(std::vector<Ref<QZChassisSO>> bots) { specialBots = std::move(bots); }
  std::vector<Ref<QZChassisSO>>& TransformBots() { return transformBots; }
  void SetTransformBots(std::vector<Ref<QZChassisSO>> bots) { transformBots = std::move(bots); }
  int ThresholdNumOfLostMatchesInColumn_Normal() const { return thresholdNumOfLostMatchesInColumn_Normal; }
  void SetThresholdNumOfLostMatchesInColumn_Normal(int value) { thresholdNumOfLostMatchesInColumn_Normal = value; }
  int ThresholdNumOfWonMatchesInColumn_Normal() const { return thresholdNumOfWonMatchesInColumn_Normal; }
  void SetThresholdNumOfWonMatchesInColumn_Normal(int value) { thresholdNumOfWonMatchesInColumn_Normal = value; }
  int ThresholdNumOfLostMatchesInColumn_Battle() const { return thresholdNumOfLostMatchesInColumn_Battle; }
  void SetThresholdNumOfLostMatchesInColumn_Battle(int value) { thresholdNumOfLostMatchesInColumn_Battle = value; }
  int ThresholdNumOfWonMatchesInColumn_Battle() const { return thresholdNumOfWonMatchesInColumn_Battle; }
  void SetThresholdNumOfWonMatchesInColumn_Battle(int value) { thresholdNumOfWonMatchesInColumn_Battle = value; }
  int NumOfHardCodedMatches() const { return numOfHardCodedMatches; }
  void SetNumOfHardCodedMatches(int value) { numOfHardCodedMatches = value; }
  int NumOfHardCodedMatchesBattle() const { return numOfHardCodedMatchesBattle; }
  void SetNumOfHardCodedMatchesBattle(int value) { numOfHardCodedMatchesBattle = value; }
  std::vector<ScriptedBot>& ScriptedBots() { return scriptedBots; }
  void SetScriptedBots(std::vector<ScriptedBot> bots) { scriptedBots = std::move(bots); }
  std::vector<BattleScriptedBot>& BattleScriptedBots() { return battleScriptedBots; }
  void SetBattleScriptedBots(std::vector<BattleScriptedBot> bots) { battleScriptedBots = std::move(bots); }
  /// The packs handed out in place of random ones for the arena's first boxes.
  Ref<QZScriptedGachaPacks> ScriptedGachaBoxes() const { return scriptedGachaBoxes; }
  void SetScriptedGachaBoxes(Ref<QZScriptedGachaPacks> packs) { scriptedGachaBoxes = packs; }

  // How screens show it.
  const std::vector<float>& PricePoolDistribute() const { return m_PricePoolDistribute; }
  Ref<Sprite> BattleBetArenaBG() const { return m_BattleBetArenaBG; }
  Ref<Sprite> BattleBetArenaLogo() const { return m_BattleBetArenaLogo; }

  // Stages, one container for each mode played here.
  std::vector<StageContainer>& stages() { return m_Stages; }
  /// The first container of the mode, which then names this arena as its own; none when the arena has none.
  StageContainer* FindStageContainer(Mode mode);
  Color BattleBetPatternColor() const { return m_BattleBetPatternColor; }
  Ref<Material> LogoArena() const { return m_LogoArena; }
  Ref<Sprite> BoardSpriteArena() const { return m_boardSpriteArena; }
  Color InsideColor() const { return insideColor; }
  Color OutsideColor() const { return outsideColor; }
  Ref<Sprite> PatternSprite() const { return patternSprite; }
  Color PatternTintColor() const { return patternTintColor; }

  std::string GetItemId() const override { return "PvP box"; }
  ResourceLocation GetLocation() const override { return ResourceLocation::Box; }

 private:
  ENGINE_TYPE(QZPvPArenaSO, PvPArenaSO);
  /// Tags the packs that its random pack reward grants as the match's box.
  void OnEnable() override;
  static std::string CounterKey(std::string_view counter, Mode mode);
  const MatchConfig& ModeConfig(Mode mode) const;

  std::vector<float> m_PricePoolDistribute;  ///< Coins of rank i + 1.
  Ref<Sprite> m_BattleBetArenaBG;
  Ref<Sprite> m_BattleBetArenaLogo;
  std::vector<StageContainer> m_Stages;
  Color m_BattleBetPatternColor{1, 1, 1, 13.f / 255};
  Ref<ModeVariable> m_ChosenModeVariable;
  Ref<Material> m_LogoArena;
  Ref<Sprite> m_boardSpriteArena;
  SerializedDictionary<Mode, MatchConfig> m_ModeConfigs;
  MatchmakingProfileTable m_ProfileTable_Normal;
  MatchmakingProfileTable m_ProfileTable_PlayerBias;
  MatchmakingProfileTable m_ProfileTable_OpponentBias;
  MatchmakingProfileTable m_ProfileTable_Normal_Battle;
  MatchmakingProfileTable m_ProfileTable_PlayerBias_Battle;
  MatchmakingProfileTable m_ProfileTable_OpponentBias_Battle;
  BattleBuffInfo m_BattleBuffInfo;
  std::vector<Ref<QZChassisSO>> chassisParts;
  std::vector<Ref<QZPartSO>> upperParts;
  std::vector<Ref<QZPartSO>> frontParts;
  std::vector<Ref<QZWheelSO>> wheelParts;
  std::vector<Ref<QZChassisSO>> specialBots;
  std::vector<Ref<QZChassisSO>> transformBots;
  int thresholdNumOfLostMatchesInColumn_Normal = 0;
  int thresholdNumOfWonMatchesInColumn_Normal = 0;
  int thresholdNumOfLostMatchesInColumn_Battle = 0;
  int thresholdNumOfWonMatchesInColumn_Battle = 0;
  int numOfHardCodedMatches = 0;
  int numOfHardCodedMatchesBattle = 0;
  std::vector<ScriptedBot> scriptedBots;
  std::vector<BattleScriptedBot> battleScriptedBots;
  Color insideColor{1, 1, 1, 1};
  Color outsideColor{1, 1, 1, 1};
  Ref<Sprite> patternSprite;
  Color patternTintColor{1, 1, 1, 13.f / 255};
  Ref<QZScriptedGachaPacks> scriptedGachaBoxes;
};

}  // namespace qz
