#pragma once

#include "engine/content/action_list.h"
#include "engine/effects/particle_effect.h"
#include "game/weapons/fire_rate_boosted_behaviour.h"

namespace qz {

class ContinuousTriggerCollider;

/// A pyro gun: it sprays for `shootingTime`, hurting whatever stays in its flame, then rests one attack cycle, for as
/// long as it is enabled. The booster shortens the rest, never the spray. Serves robots and stage hazards alike; a
/// hazard's spray is silent.
class GunBehaviour : public FireRateBoostedBehaviour {
 public:
  bool IsShooting() const { return isShooting; }
  /// Switches the flame, its hits and its effect, and announces it, even when it holds that value already.
  void SetIsShooting(bool shooting);
  /// One cycle after another: the spray, then the boosted rest.
  virtual Routine CR_Shoot();

  ActionList<bool> onShootingStateChanged;  ///< True when a spray starts, false when it stops.

 protected:
  void OnDisable() override;
  void OnDestroy() override;
  /// Off for `m_StartDelay`, then on, then the shooting routine; there is no random delay.
  Routine StartDelay() override;
  void PlayFlameSound(float volume);
  void PauseFlameSound();

  float m_StartDelay = 0.f;  ///< Seconds before the first spray.
  float shootingTime = 2.f;  ///< Seconds of one spray.
  Ref<ParticleEffect> particle;
  Ref<ContinuousTriggerCollider> continuousTriggerCollider;
  bool isShooting = false;

 private:
  ENGINE_TYPE(GunBehaviour, FireRateBoostedBehaviour);
};

}  // namespace qz
