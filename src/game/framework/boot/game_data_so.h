#pragma once

#include "game/foundation/singleton.h"
#include "game/framework/logging/log_config.h"

namespace qz {

/// The game-wide settings: developer mode and logging. Nothing changes them while the game runs. The log switches
/// count only in developer mode.
class GameDataSO : public SingletonSO<GameDataSO> {
 public:
  bool isDevMode() const { return m_IsDevMode; }
  bool isEnableLogOnBuild() const { return m_IsDevMode && m_LogConfig.m_IsEnableLogOnBuild; }
  bool isSaveLogFile() const { return m_IsDevMode && m_LogConfig.m_IsSaveLogFile; }
  LogConfig logConfig() const { return m_LogConfig; }

 private:
  ENGINE_TYPE(GameDataSO, SingletonSO<GameDataSO>);

  bool m_IsDevMode = false;
  LogConfig m_LogConfig;
};

}  // namespace qz
