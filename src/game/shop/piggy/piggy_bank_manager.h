#pragma once

#include "game/foundation/events/event_params.h"
#include "game/foundation/singleton.h"

namespace qz {

class ModeVariable;
class PiggyBankManagerSO;

/// Counts the player's kills in a match, and credits their gems to the piggy bank from the end screens, once the
/// win streak and the box screen have had their turn.
class PiggyBankManager : public Singleton<PiggyBankManager> {
 public:
  /// [optional flag]: a flag (the boss end screen's victory) counts one kill more, whatever its value.
  void CalcPerKill(const EventParams& parameters);
  int KilledCount() const { return m_KilledCount; }

 protected:
  void OnCreateInstance() override;
  void OnDestroy() override;

 private:
  ENGINE_TYPE(PiggyBankManager, Singleton<PiggyBankManager>);
  void OnKillDeathInfosUpdated(const EventParams& parameters);
  Routine Credit();

  Ref<PiggyBankManagerSO> m_PiggyBankManagerSO;
  Ref<ModeVariable> m_CurrentMode;
  int m_KilledCount = 0;
};

}  // namespace qz
