/*
 * Lists the fields of the matchmaking input records for the engine's reflection, and picks the
 * tier of a battle's computer contestant from its index.
 */
#include "game/match/matchmaking/matchmaking_inputs.h"

#include "game/ai/qz_ai_profile.h"
#include "game/match/arenas/qz_pvp_arena_so.h"

namespace qz {

ENGINE_DESCRIBE(MatchmakingRawInput) {
  FIELD(scoreSource);
  FIELD(profileSource);
}

ENGINE_DESCRIBE(MatchmakingRawInputData) {
  FIELD(emptyConditionList);
  FIELD(emptyConditionListTeammate);
  FIELD(lostConditionList);
  FIELD(lostConditionListTeammate);
  FIELD(upgradeConditionList);
  FIELD(upgradeConditionListTeammate);
  FIELD(winConditionList);
  FIELD(winConditionListTeammate);
}

ENGINE_DESCRIBE(PvPTier) {
  FIELD(AIProfile);
  FIELD(ScoreDiffRange);
}

ENGINE_DESCRIBE(PvPBattleTier) {
  FIELD(PvPTier);
  FIELD(affectedBotAmount);
}

ENGINE_DESCRIBE(PvPArenaTierInput) { FIELD(Tiers); }
ENGINE_DESCRIBE(PvPArenaBattleTierInput) { FIELD(Tiers); }

ENGINE_DESCRIBE(OverallScoreClamp) {
  FIELD(triggeredTrophy);
  FIELD(scoreRange);
}

ENGINE_DESCRIBE(ArenaMatchmakingInputs) {
  REQUIRED(arena);
  FIELD(MatchmakingInputArr2D_Normal);
  FIELD(MatchmakingInputArr2D_Battle);
  FIELD(HardCodedInput);
  FIELD(HardCodedBattleInput);
}

// With amounts 2 and 3, indices 0 and 1 take the first tier, 2 to 4 the second, and 5 onwards the
// second again as the last. The reference points into Tiers, so it must not outlive that list.
const PvPBattleTier& PvPArenaBattleTierInput::GetPvPBattleTier(int battleBotIndex) const {
  if (Tiers.empty()) throw std::runtime_error("a hard-coded battle has no tiers");
  int sum = 0;
  for (const auto& tier : Tiers) {
    sum += tier.affectedBotAmount;
    if (battleBotIndex < sum) return tier;
  }
  return Tiers.back();
}

}  // namespace qz
