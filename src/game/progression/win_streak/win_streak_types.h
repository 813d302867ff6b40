#pragma once

#include "game/foundation/prelude.h"

namespace qz {

/// What a milestone cell pays.
ENGINE_ENUM(ScriptWinStreak, Coin, Gem, BoxClassic, BoxGreat, BoxUltra, BoxFortune, BoxValor, BoxPrime, SkillCard);

/// Where a cell stands in its period.
ENGINE_ENUM(WinStreakState, Unclaimable, Claimable, Claimed);

/// A reward script: what each cell of the normal and of the premium row pays, in order. The normal row's length is
/// the number of milestones.
struct ScriptStreak {
  std::vector<ScriptWinStreak> ScriptStreakStandSet;
  std::vector<ScriptWinStreak> ScriptStreakPremiumSet;

  bool Contains(ScriptWinStreak kind, bool inStand, bool inPremium) const;

  ENGINE_RECORD(ScriptStreak);
};

/// The range of one arena's draws: an integer from `MinValue` to `MaxValue`, both included.
struct WinStreakRewardArenaBase {
  int MinValue = 1;
  int MaxValue = 1;
  float Multiplier = 1.f;

  int Draw() const;

  ENGINE_RECORD(WinStreakRewardArenaBase);
};

/// The ranges of one arena for the normal row and for the premium row.
struct WinStreakRangeConfig {
  WinStreakRewardArenaBase StandSetConfig;
  WinStreakRewardArenaBase PremiumSetConfig;

  ENGINE_RECORD(WinStreakRangeConfig);
};

}  // namespace qz
