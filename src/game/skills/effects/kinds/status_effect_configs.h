#pragma once

#include "engine/effects/particle_effect.h"
#include "game/skills/effects/combat_effect.h"

namespace engine {
class RigidBody;
}

namespace qz {

/// The particle that shows a slowed robot.
class SlowEffectConfigSO : public CombatEffectConfigSO {
 public:
  CombatEffectStatuses effectStatus() const override { return CombatEffectStatuses::Slowed; }
  Ref<ParticleEffect> slowParticlePrefab() const { return m_SlowParticlePrefab; }

 private:
  ENGINE_TYPE(SlowEffectConfigSO, CombatEffectConfigSO);
  Ref<ParticleEffect> m_SlowParticlePrefab;
};

/// The particle that shows a stunned robot.
class StunEffectConfigSO : public CombatEffectConfigSO {
 public:
  CombatEffectStatuses effectStatus() const override { return CombatEffectStatuses::Stunned; }
  Ref<ParticleEffect> stunParticlePrefab() const { return m_StunParticlePrefab; }

 private:
  ENGINE_TYPE(StunEffectConfigSO, CombatEffectConfigSO);
  Ref<ParticleEffect> m_StunParticlePrefab;
};

/// One robot's particle of one effect kind, made on the first effect of that kind and shared by all that follow.
class StatusParticleHolder : public Component {
 public:
  bool isInitialized() const { return static_cast<bool>(m_ConfigSO); }
  /// Takes the settings of the first effect that needs the holder.
  void Initialize(const CombatEffect& effect, Ref<CombatEffectConfigSO> config);
  /// Made from the asset's template on first use; empty without one.
  Ref<ParticleEffect> particle();
  void FollowBody(Ref<RigidBody> body);

 protected:
  virtual Ref<ParticleEffect> ParticleTemplate() const = 0;
  Ref<CombatEffectConfigSO> m_ConfigSO;

 private:
  ENGINE_TYPE(StatusParticleHolder, Component);
  Ref<Component> m_Controller;
  Ref<ParticleEffect> m_Particle;
};

class SlowParticleHolder : public StatusParticleHolder {
 public:
  Ref<ParticleEffect> slowParticle() { return particle(); }

 private:
  ENGINE_TYPE(SlowParticleHolder, StatusParticleHolder);
  Ref<ParticleEffect> ParticleTemplate() const override;
};

class StunParticleHolder : public StatusParticleHolder {
 public:
  Ref<ParticleEffect> stunParticle() { return particle(); }

 private:
  ENGINE_TYPE(StunParticleHolder, StatusParticleHolder);
  Ref<ParticleEffect> ParticleTemplate() const override;
};

}  // namespace qz
