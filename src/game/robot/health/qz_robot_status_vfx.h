#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class ParticleEffect;
}

namespace qz {

class QZChassis;

/// The smoke, fire and explosion of a damaged robot. Once on, an effect stays on for the life of the body.
class QZRobotStatusVFX : public Component {
 public:
  enum class VFXEnum { Smoke, Fire, Explosion };

  void EnableVFX(VFXEnum kind);
  Ref<QZChassis> Chassis() const;
  Ref<ParticleEffect> SmokeInst() const { return m_SmokeInst; }
  Ref<ParticleEffect> FireInst() const { return m_FireInst; }
  Ref<ParticleEffect> ExplosionInst() const { return m_ExplosionInst; }

 protected:
  void OnCreate() override;

 private:
  ENGINE_TYPE(QZRobotStatusVFX, Component);
  Ref<ParticleEffect> Make(Ref<ParticleEffect> effect);

  mutable Ref<QZChassis> m_Chassis;
  Ref<ParticleEffect> m_Smoke, m_Fire, m_Explosion;
  Ref<ParticleEffect> m_SmokeInst, m_FireInst, m_ExplosionInst;
};

}  // namespace qz
