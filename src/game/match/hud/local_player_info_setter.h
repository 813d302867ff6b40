#pragma once

#include "game/foundation/prelude.h"

namespace qz {

class PlayerDatabaseSO;
class PlayerInfoVariable;
class QZRobotStatsSO;

/// Gives the player's contestant variable the player's identity and robot when the match scene starts.
class LocalPlayerInfoSetter : public Component {
 protected:
  void OnCreate() override;

 private:
  ENGINE_TYPE(LocalPlayerInfoSetter, Component);

  Ref<PlayerDatabaseSO> m_PlayerDatabaseSO;
  Ref<QZRobotStatsSO> m_RobotStatsOfLocalPlayer;
  Ref<PlayerInfoVariable> m_PlayerInfoOfLocalPlayer;
};

}  // namespace qz
