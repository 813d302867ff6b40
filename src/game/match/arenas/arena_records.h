#pragma once

#include "game/foundation/prelude.h"
#include "game/foundation/ranges/range_value.h"
#include "game/items/part_types.h"

namespace qz {

class QZChassisSO;
class QZPartSO;

/// How long a level of one mode lasts and how many robots fight in it, the player's included.
struct MatchConfig {
  float matchTime() const { return m_MatchTime; }  ///< Seconds.
  int numOfContestant() const { return m_NumOfContestant; }

  float m_MatchTime = 0;
  int m_NumOfContestant = 2;

  ENGINE_RECORD(MatchConfig);
};

/// How many of a battle's computer robots are made stronger, and by what factor on their score.
struct BattleBuffInfo {
  RangeIntValue BotNumbers;
  RangeFloatValue BuffRatio;

  ENGINE_RECORD(BattleBuffInfo);
};

/// A written-out opponent for one of an arena's first matches.
struct ScriptedBot {
  /// Whether the chassis has a slot of this kind; false without a chassis.
  bool Check(QZPartSlot partSlot) const;

  Ref<QZChassisSO> chassisSO;
  Ref<QZPartSO> wheel_1, wheel_2, upper_1, upper_2, front;

  ENGINE_RECORD(ScriptedBot);
};

/// The computer robots of one of an arena's first battles.
struct BattleScriptedBot {
  std::vector<ScriptedBot> bots = std::vector<ScriptedBot>(5);

  ENGINE_RECORD(BattleScriptedBot);
};

}  // namespace qz
