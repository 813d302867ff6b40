#pragma once

#include <vector>

#include "game/weapons/boost_fire_rate.h"
#include "game/weapons/part_behaviour.h"
#include "game/weapons/weapon_clock.h"

namespace engine {
class Mesh;
}

namespace qz {

/// A weapon with a clock of its own, which the attack-speed booster speeds up: its boosted waits last
/// 1 / (1 + the running boosts' percents) of their time, and its meshes glow while a boost runs.
class FireRateBoostedBehaviour : public PartBehaviour, public ClockBoostedWeapon {
 public:
  void BoostSpeedUpFire(float percent) override;
  void BoostSpeedUpStop(float percent) override;

  /// The game's time scale as it started, which the weapon's clock runs at without a boost.
  static float TimeScaleOriginal() { return WeaponClock::RecordedTimeScale(); }
  float ObjectTimeScale() const { return clock.Scale(); }

 protected:
  void OnCreate() override;
  /// `time` seconds of the weapon's clock; ends at once for 0 or less.
  Routine CustomWaitForSeconds(float time);

  std::vector<Ref<Mesh>> m_MeshRendererBooster;  ///< Where the booster's glow shows; none shows nothing.

 private:
  ENGINE_TYPE(FireRateBoostedBehaviour, PartBehaviour);
};

}  // namespace qz
