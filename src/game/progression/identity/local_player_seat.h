#pragma once

#include "game/foundation/prelude.h"

namespace qz {

class PlayerDatabaseSO;
class PlayerInfoVariable;
class QZRobotStatsSO;

/// Seats the player on this device, with their robot's stats, in a contestant variable that no matchmaking fills:
/// a scene's own robot then fights as the player's, so that the controls and cameras take it.
class LocalPlayerSeat : public Component {
 private:
  ENGINE_TYPE(LocalPlayerSeat, Component);
  void OnCreate() override;

  Ref<PlayerInfoVariable> m_Seat;
  Ref<PlayerDatabaseSO> m_PlayerDatabaseSO;
  Ref<QZRobotStatsSO> m_RobotStatsSO;
};

}  // namespace qz
