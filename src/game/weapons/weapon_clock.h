#pragma once

#include <vector>

#include "game/foundation/prelude.h"
#include "game/weapons/boost_fire_rate.h"

namespace engine {
class Mesh;
}

namespace qz {

class QZPart;

/// The time scale of a boostable weapon: the one the game started with, raised by each fire-rate boost by that scale
/// times the boost's percent, and back to it exactly when the last boost ends.
struct WeaponClock {
  /// `TimeManager`'s recorded scale, or 1 without one.
  static float RecordedTimeScale();

  float Scale() const { return recorded * boost.scale; }

  /// Starts a boost and shows the boost glow on `meshes` (each list only when it has any).
  void Start(float percent, const Ref<QZPart>& part, const std::vector<std::vector<Ref<engine::Mesh>>*>& meshes);
  /// Ends one; the last one also ends the glow, and answers true.
  bool Stop(float percent, const Ref<QZPart>& part);
  /// A wait of `time` on this clock: each frame is counted after it has passed, at the scale of that moment, so a
  /// boost shortens what is left of it. Start it only from the component that holds the clock.
  Routine Wait(float time) const;

  float recorded = 1.f;
  FireRateBoost boost;
};

/// A weapon that keeps its boosts on a `WeaponClock`; the questions of `IBoostFireRate` are answered from it.
class ClockBoostedWeapon : public IBoostFireRate {
 public:
  bool IsSpeedUp() const override { return clock.boost.active; }
  int GetStackSpeedUp() const override { return clock.boost.stack; }
  float GetPercentSpeedUp() const override { return clock.boost.percentSum; }

 protected:
  WeaponClock clock;
};

}  // namespace qz
