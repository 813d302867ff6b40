#pragma once

#include "game/foundation/prelude.h"

namespace qz {

class PvPArenaVariable;

/// Keeps, while the player's fight runs, what leaving it would cost. A game that quits or is killed in the middle of a
/// fight pays that at its next start, as the leave button does: the medals that the end screen takes for a loss go,
/// and the match counts as left in its arena. Quitting is never a way to keep medals.
class UnfinishedMatchRecord : public Component {
 public:
  /// Settles the record of a fight that did not end, if there is one. True when one was settled.
  static bool SettleLeftMatch();
  static bool HasRecord();

 private:
  ENGINE_TYPE(UnfinishedMatchRecord, Component);
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnLevelStart();
  void OnFightOver();

  Ref<PvPArenaVariable> highestArena;  ///< Where a battle's medals come from.
};

}  // namespace qz
