#pragma once

#include <vector>

#include "engine/core/reflection/enum.h"
#include "game/foundation/prelude.h"
#include "game/foundation/ranges/range_value.h"

namespace qz {

class MatchmakingProfileTable;
class QZ_AIProfile;
class QZPvPArenaSO;

/// Whether the player's parts count at their present level or at the level their cards could pay for.
ENGINE_ENUM(ScoreSource, MaxScore, AvailableScore);
/// Which of an arena's profile tables draws a contestant.
ENGINE_ENUM(ProfileSource, Normal, UserBias, OpponentBias);

struct MatchmakingRawInput {
  ScoreSource scoreSource = ScoreSource::MaxScore;
  ProfileSource profileSource = ProfileSource::Normal;

  ENGINE_RECORD(MatchmakingRawInput);
};

/// The inputs of each condition that the match-streak number can name, for opponents and for teammates. The empty
/// condition's first entry is the fallback of every number, so it must have one.
struct MatchmakingRawInputData {
  std::vector<MatchmakingRawInput> emptyConditionList, emptyConditionListTeammate;
  std::vector<MatchmakingRawInput> lostConditionList, lostConditionListTeammate;
  std::vector<MatchmakingRawInput> upgradeConditionList, upgradeConditionListTeammate;
  std::vector<MatchmakingRawInput> winConditionList, winConditionListTeammate;

  ENGINE_RECORD(MatchmakingRawInputData);
};

struct MatchmakingInput {
  ScoreSource scoreSource = ScoreSource::MaxScore;
  MatchmakingProfileTable* profileTable = nullptr;  ///< Within the arena, which outlives the input.
};

/// The opponent of one of an arena's first matches.
struct PvPTier {
  Ref<QZ_AIProfile> AIProfile;
  RangeFloatValue ScoreDiffRange;  ///< Of the factor on the player's score.

  ENGINE_RECORD(PvPTier);
};

/// A tier for the next `affectedBotAmount` computer contestants of a battle.
struct PvPBattleTier {
  qz::PvPTier PvPTier;
  int affectedBotAmount = 1;

  ENGINE_RECORD(PvPBattleTier);
};

/// One tier per hard-coded duel.
struct PvPArenaTierInput {
  std::vector<PvPTier> Tiers;

  ENGINE_RECORD(PvPArenaTierInput);
};

/// The tiers of one hard-coded battle, covering its contestants in order.
struct PvPArenaBattleTierInput {
  /// The first tier whose running sum of amounts passes the index; the last one beyond them.
  const PvPBattleTier& GetPvPBattleTier(int battleBotIndex) const;

  std::vector<PvPBattleTier> Tiers;

  ENGINE_RECORD(PvPArenaBattleTierInput);
};

/// From `triggeredTrophy` medals on, the target strength is held within `scoreRange` (x to y).
struct OverallScoreClamp {
  float triggeredTrophy = 0;
  Vec2 scoreRange{0, 0};

  ENGINE_RECORD(OverallScoreClamp);
};

/// What matchmaking reads of one arena beyond the arena's own tables: the inputs of each condition and the tiers of
/// its first matches, per mode.
struct ArenaMatchmakingInputs {
  Ref<QZPvPArenaSO> arena;
  MatchmakingRawInputData MatchmakingInputArr2D_Normal;
  MatchmakingRawInputData MatchmakingInputArr2D_Battle;
  PvPArenaTierInput HardCodedInput;
  std::vector<PvPArenaBattleTierInput> HardCodedBattleInput;

  ENGINE_RECORD(ArenaMatchmakingInputs);
};

}  // namespace qz
