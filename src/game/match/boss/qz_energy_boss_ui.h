#pragma once

#include "game/foundation/singleton.h"

namespace qz {

/// Spends energy of the player's equipped boss robot as a match starts. A robot out of energy still fights.
class QZEnergyBossUI : public Singleton<QZEnergyBossUI> {
 public:
  void OnMatchStarted();

  int consumeEnergy = 1;  ///< Cells a match start spends.

 protected:
  void OnCreateInstance() override;

 private:
  ENGINE_TYPE(QZEnergyBossUI, Singleton<QZEnergyBossUI>);
};

}  // namespace qz
