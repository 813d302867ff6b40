/*
 * Describes the match, buff and scripted robot records to the engine, and checks a scripted
 * robot's chassis for a kind of slot.
 */
#include "game/match/arenas/arena_records.h"

#include "game/items/parts/qz_chassis_so.h"

namespace qz {

ENGINE_DESCRIBE(MatchConfig) {
  FIELD(m_MatchTime);
  FIELD(m_NumOfContestant);
}

ENGINE_DESCRIBE(BattleBuffInfo) {
  FIELD(BotNumbers);
  FIELD(BuffRatio);
}

ENGINE_DESCRIBE(ScriptedBot) {
  FIELD(chassisSO);
  FIELD(wheel_1);
  FIELD(wheel_2);
  FIELD(upper_1);
  FIELD(upper_2);
  FIELD(front);
}

// A chassis with two slots of the kind answers the same as with one.
bool ScriptedBot::Check(QZPartSlot partSlot) const {
  return chassisSO &&
         std::ranges::any_of(chassisSO->slots, [&](const BotPartSlot& slot) { return slot.PartSlotType == partSlot; });
}

ENGINE_DESCRIBE(BattleScriptedBot) { FIELD(bots); }

}  // namespace qz
