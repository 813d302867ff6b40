#pragma once

#include "game/weapons/fire_rate_boosted_behaviour.h"

namespace qz {

class AimingLine;
class HarpoonBulletCollider;
class QZChassis;

/// Fires its tethered spear, waits for it to come home, rests one attack cycle on its own clock, and fires again.
class HarpoonBehaviour : public FireRateBoostedBehaviour {
 public:
  Ref<HarpoonBulletCollider> Spear() const { return harpoonBulletCollider; }

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  ENGINE_TYPE(HarpoonBehaviour, FireRateBoostedBehaviour);
  Routine Begin();
  Routine CR_Shoot();

  Ref<HarpoonBulletCollider> harpoonBulletCollider;
  Ref<AimingLine> _aimingLine;
  Ref<QZChassis> qzChassisBody;  ///< Faster robots launch harder, when it is set.
};

}  // namespace qz
