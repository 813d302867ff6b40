/*
 * Prepares one hidden instance of each effect on creation, so that EnableVFX only has to show and
 * play it. An effect that was not assigned has no instance, and asking for it does nothing, the
 * explosion sound included.
 */
#include "game/robot/health/qz_robot_status_vfx.h"

#include "engine/effects/particle_effect.h"
#include "engine/physics/rigid_body.h"
#include "game/framework/sound/sound_manager.h"
#include "game/robot/body/qz_chassis.h"

namespace qz {

ENGINE_DESCRIBE(QZRobotStatusVFX) {
  FIELD(m_Smoke);
  FIELD(m_Fire);
  FIELD(m_Explosion);
}

Ref<QZChassis> QZRobotStatusVFX::Chassis() const {
  // Looked up on first use and kept; the field is mutable so that this const getter can fill it.
  if (!m_Chassis) m_Chassis = Get<QZChassis>();
  return m_Chassis;
}

void QZRobotStatusVFX::OnCreate() {
  m_SmokeInst = Make(m_Smoke);
  m_FireInst = Make(m_Fire);
  m_ExplosionInst = Make(m_Explosion);
}

Ref<ParticleEffect> QZRobotStatusVFX::Make(Ref<ParticleEffect> effect) {
  if (!effect) return nullptr;
  Ref<QZChassis> chassis = Chassis();
  // Placed on the base body so that the effect moves with it; without one, it sits on this object.
  Ref<SceneObject> holder = chassis && chassis->RobotBaseBody() ? chassis->RobotBaseBody()->object() : object();
  Ref<ParticleEffect> instance = Instantiate(effect, holder);
  instance->object()->SetActive(false);
  return instance;
}

void QZRobotStatusVFX::EnableVFX(VFXEnum kind) {
  Ref<ParticleEffect> instance;
  switch (kind) {
    case VFXEnum::Smoke:
      instance = m_SmokeInst;
      break;
    case VFXEnum::Fire:
      instance = m_FireInst;
      break;
    case VFXEnum::Explosion:
      instance = m_ExplosionInst;
      break;
  }
  if (!instance) return;
  instance->object()->SetActive(true);
  instance->Play();
  if (kind == VFXEnum::Explosion && SoundManager::Instance()) SoundManager::Instance()->PlaySFX(SFX::Explosion);
}

}  // namespace qz
