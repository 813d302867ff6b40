#pragma once

#include <vector>

#include "engine/effects/particle_effect.h"
#include "game/weapons/part_behaviour.h"

namespace qz {

class OnTriggerCallback;

/// Zaps the first robot that touches its prongs: a stun and a disarm for `stunTime`, one hit, and sparks over the
/// victim's body; then it recharges for the rest of its attack cycle.
class TaserGunBehavior : public PartBehaviour {
 public:
  /// The effect of one robot, emitting from its body; made once per robot.
  Ref<ParticleEffect> AddParticleSystem(Ref<QZRobot> robot, bool skinned);
  bool IsReady() const;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  ENGINE_TYPE(TaserGunBehavior, PartBehaviour);
  void OnTriggerEnterCallback(Ref<Collider> other);

  float stunTime = 1.5f;  ///< Seconds of the stun and of the disarm.
  Ref<ParticleEffect> _beamVFX;
  Ref<ParticleEffect> _triggerVFX;
  Ref<Collider> _triggerCollider;
  Ref<OnTriggerCallback> _triggerCallback;
  std::vector<std::pair<Ref<QZRobot>, Ref<ParticleEffect>>> _vfxTriggerSave;

  /// Runs on the taser's robot, so that switching the taser off does not cut a zap short; every step checks what
  /// still exists.
  static Routine TriggerDamageAndStun_CR(Ref<TaserGunBehavior> taser, Ref<Collider> other, Ref<QZPart> part,
                                         Ref<QZRobot> victim);
};

}  // namespace qz
