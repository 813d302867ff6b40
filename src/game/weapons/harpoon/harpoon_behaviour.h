#pragma once

#include <vector>

#include "game/weapons/boost_fire_rate.h"
#include "game/weapons/part_behaviour.h"

namespace engine {
class Mesh;
}

namespace qz {

class AimingLine;
class HarpoonBulletCollider;
class QZChassis;

/// Fires its tethered spear, waits for it to come home, rests one attack cycle on its own clock, and fires again.
class HarpoonBehaviour : public PartBehaviour, public IBoostFireRate {
 public:
  void BoostSpeedUpFire(float percent) override;
  void BoostSpeedUpStop(float percent) override;
  bool IsSpeedUp() const override { return boost.active; }
  int GetStackSpeedUp() const override { return boost.stack; }
  float GetPercentSpeedUp() const override { return boost.percentSum; }

  Ref<HarpoonBulletCollider> Spear() const { return harpoonBulletCollider; }
  /// The clock rate of the waits between shots.
  float ObjectTimeScale() const { return m_ObjectTimeScale; }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  ENGINE_TYPE(HarpoonBehaviour, PartBehaviour);
  Routine Begin();
  Routine CR_Shoot();
  Routine CustomWaitForSeconds(float time);
  static float TimeScaleOriginal();

  Ref<HarpoonBulletCollider> harpoonBulletCollider;
  Ref<AimingLine> _aimingLine;
  Ref<QZChassis> qzChassisBody;  ///< Faster robots launch harder, when it is set.
  std::vector<Ref<Mesh>> m_MeshRendererBooster;
  FireRateBoost boost;
  float m_ObjectTimeScale = 1.f;
};

}  // namespace qz
