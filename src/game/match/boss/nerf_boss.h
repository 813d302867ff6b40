#pragma once

#include "game/foundation/prelude.h"

namespace qz {

class IntVariable;
class QZRobot;

/// Weakens the first bosses of the ladder when their robots are first built in a match.
class NerfBoss : public Component {
 public:
  void OnModelSpawned(Ref<QZRobot> robot, Ref<SceneObject> body, bool isInit);

  float atkCoef = 0.6f;  ///< On the boss's attack multiplier.
  float hpCoef = 0.6f;   ///< On the boss's maximum health.
  int numOfBossesToNerf = 1;
  Ref<IntVariable> currentBossIndexVar;

 protected:
  void OnCreate() override;

 private:
  ENGINE_TYPE(NerfBoss, Component);
};

}  // namespace qz
