#pragma once

#include <string>

#include "game/foundation/prelude.h"

namespace qz {

class CurrentHighestArenaVariable;
class QZPartSO;
enum class Mode : int;

/// What several analytics emitters put into their events.
struct EmitterContext {
  /// The named-event stream's current mission number; 1, and stored, when none was ever started.
  static int MissionIDCurrent();
  /// The highest unlocked arena's place on the ladder, counted from 1; 0 without one.
  static int ArenaNumber(const Ref<CurrentHighestArenaVariable>& highestArena);
  /// "Duel Match", "Battle Royale", "Boss Fight".
  static std::string MatchType(Mode mode);
  /// "common" ... "mythic".
  static std::string RarityText(const QZPartSO& part);
};

}  // namespace qz
