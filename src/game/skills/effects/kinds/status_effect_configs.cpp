/*
 * Builds the particle for slow or stun from the prefab in its config and attaches it to the
 * robot's body. The base holder does the work; each subclass only picks the prefab from its own
 * config type.
 */
#include "game/skills/effects/kinds/status_effect_configs.h"

#include "engine/physics/rigid_body.h"
#include "engine/render/mesh.h"
#include "game/skills/effects/combat_effect_controller.h"

namespace qz {

ENGINE_DESCRIBE(SlowEffectConfigSO) { FIELD(m_SlowParticlePrefab); }
ENGINE_DESCRIBE(StunEffectConfigSO) { FIELD(m_StunParticlePrefab); }
ENGINE_DESCRIBE(StatusParticleHolder) {}
ENGINE_DESCRIBE(SlowParticleHolder) {}
ENGINE_DESCRIBE(StunParticleHolder) {}

void StatusParticleHolder::Initialize(const CombatEffect& effect, Ref<CombatEffectConfigSO> config) {
  // A stored config is the mark of being set up, so later effects of the kind keep the first one's
  // particle and settings.
  if (isInitialized()) return;
  // Must be set before particle() is called, because ParticleTemplate reads the prefab from it.
  m_ConfigSO = config;
  m_Controller = effect.controller();
  const Ref<ParticleEffect> shown = particle();
  if (!shown) return;
  const Ref<ICombatEntity> entity = effect.affectedEntity();
  const Ref<RigidBody> body = entity ? entity->CombatRigidBody() : nullptr;
  // Without a body the particle stays under the holder's own object and keeps the prefab's shape.
  if (!body) return;
  FollowBody(body);
  // The first renderer of the robot shapes the particle for the rest of the match.
  if (const Ref<Mesh> mesh = body->object()->GetInChildren<Mesh>()) shown->shape.UseMesh(mesh);
}

Ref<ParticleEffect> StatusParticleHolder::particle() {
  // While there is no template nothing is cached, so the next call looks again.
  if (!m_Particle) {
    if (const Ref<ParticleEffect> original = ParticleTemplate()) m_Particle = Instantiate(original, object());
  }
  return m_Particle;
}

void StatusParticleHolder::FollowBody(Ref<RigidBody> body) {
  // A robot's object stays where it was spawned while its body drives: the particle rides on the body.
  if (m_Particle && body) m_Particle->object()->SetParent(body->object(), Keep::LocalPose);
}

// A config that is missing or of another type gives no template, and the slow then runs without a
// particle.
Ref<ParticleEffect> SlowParticleHolder::ParticleTemplate() const {
  const Ref<SlowEffectConfigSO> config = m_ConfigSO.As<SlowEffectConfigSO>();
  return config ? config->slowParticlePrefab() : nullptr;
}

Ref<ParticleEffect> StunParticleHolder::ParticleTemplate() const {
  const Ref<StunEffectConfigSO> config = m_ConfigSO.As<StunEffectConfigSO>();
  return config ? config->stunParticlePrefab() : nullptr;
}

}  // namespace qz
