/*
 * Two ways lead to Blast: StartCountdown, run by a fast enough bump or called from outside, ends
 * in it when its tween completes, and damage reaches it through BlastSoon after a tenth of a
 * second. Both can be under way together, and m_IsExplode lets only the first to arrive act. Blast
 * hides the bomb, moves the explosion effect to the bomb's parent, and hurts and throws what Sweep
 * finds. It then destroys the parent with all below it, or the bomb alone when it has no parent.
 */
#include "game/stage/obstacles/traps/time_bomb.h"

#include "engine/animation/constraints.h"
#include "engine/effects/particle_effect.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/image.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/sound_ids.h"
#include "game/framework/view/main_camera_find_cache.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/body/qz_part.h"

namespace qz {

ENGINE_DESCRIBE(TimeBomb) {
  FIELD(m_ZoneExplode);
  FIELD(m_Damage);
  FIELD(m_Force);
  FIELD(m_CountdownTime);
  FIELD(m_MinForceActiveBomb);
  FIELD(m_BombMeshRenderer);
  FIELD(m_ExplosionEffect);
  FIELD(m_WarningEffect);
  FIELD(m_TimerImage);
  FIELD(m_LookAtConstraint);
  ACTION(StartCountdown);
}

void TimeBomb::OnCreate() { m_BombCollider = object()->Get<Collider>(); }

void TimeBomb::OnStart() {
  if (m_LookAtConstraint) {
    if (const Ref<Camera> camera = MainCameraFindCache::Get()) m_LookAtConstraint->AddSource(camera->object(), 1.f);
    m_LookAtConstraint->SetEnabled(true);
  }
  m_IsExplode = false;
  if (m_TimerImage) m_TimerImage->object()->SetActive(false);
  if (m_WarningEffect) {
    m_WarningEffect->object()->SetActive(true);
    m_WarningEffect->Play();
  }
}

void TimeBomb::OnLateFrame() {
  // Placed anew each late frame along kUp, so it stays 1.05 above the bomb's position however the
  // bomb has turned or rolled.
  if (m_LookAtConstraint) m_LookAtConstraint->object()->SetPosition(object()->Position() + kUp * 1.05f);
}

void TimeBomb::OnContactEnter(const Contact& contact) {
  const Ref<SceneObject> other = contact.OtherObject();
  const Ref<QZPart> part = other ? other->Get<QZPart>() : nullptr;
  const Ref<QZChassis> chassis = part ? part->RobotChassis() : nullptr;
  const Ref<RigidBody> body = chassis ? chassis->RobotBaseBody() : nullptr;
  // The speed is that of the robot's base body, not of the impact: a bomb rolling into a standing
  // robot is not armed. With the default of 1, a robot at 0.5 does nothing and one at exactly 1
  // arms it.
  if (body && Length(body->Velocity()) >= m_MinForceActiveBomb) StartCountdown();
}

void TimeBomb::StartCountdown() {
  // Further bumps do not restart a running countdown.
  if (_isCountingDown || m_IsExplode) return;
  _isCountingDown = true;
  if (m_TimerImage) m_TimerImage->object()->SetActive(true);
  // The fill falls evenly from 1 to 0: with the default 5 seconds, 0.6 is left after 2 seconds.
  tween::Value(this, 1.f, 0.f, m_CountdownTime,
               [this](float left) {
                 if (m_TimerImage) m_TimerImage->SetFillAmount(left);
               })
      .Ease(Ease::Linear)
      .OnComplete(this, [this] { Blast(); });
}

void TimeBomb::ReceiveDamage(IAttackable&, float) {
  if (!m_IsExplode) Start(BlastSoon());
}

Routine TimeBomb::BlastSoon() {
  if (m_IsPending) co_return;
  // More hits during the wait end at the check above. The countdown may still finish first, and
  // then the call below returns at once.
  m_IsPending = true;
  co_await Seconds(0.1f);
  Blast();
}

void TimeBomb::Blast() {
  if (m_IsExplode) return;
  // Set ahead of the damage, so a chain of explosives that reaches back to this bomb finds it
  // already spent.
  m_IsExplode = true;
  if (m_TimerImage) m_TimerImage->object()->SetActive(false);
  if (m_BombCollider) m_BombCollider->SetEnabled(false);
  if (m_BombMeshRenderer) m_BombMeshRenderer->SetEnabled(false);
  if (m_WarningEffect) {
    m_WarningEffect->Stop();
    m_WarningEffect->object()->SetActive(false);
  }
  const Vec3 at = object()->Position();
  const Ref<SceneObject> holder = object()->Parent();
  if (m_ExplosionEffect) {
    m_ExplosionEffect->object()->SetParent(holder);
    // Set after the change of parent, so the effect plays where the bomb stood whatever its
    // earlier place under the bomb.
    m_ExplosionEffect->object()->SetPosition(at);
    m_ExplosionEffect->object()->SetActive(true);
    m_ExplosionEffect->Play();
  }
  // Other mines and bombs in reach are hurt, and so go off in turn.
  const BlastReach reach = m_Hits.Sweep(*object(), at, m_ZoneExplode, {.spareExplosives = false});
  for (const Ref<QZPart>& part : reach.robotParts) {
    const Ref<QZChassis> chassis = part->RobotChassis();
    if (!chassis) continue;
    chassis->ReceiveDamage(*this, 0.f);
    // There is no health check here, so a robot that the blast kills is thrown as well.
    ThrowPart(part, at, m_Force);
  }
  for (const Ref<IDamagable>& other : reach.others) {
    if (other) other->ReceiveDamage(*this, m_Damage);
  }
  if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->PlayLoopSFX(SFX::NukeExplosion, 0.5f, false);
  // The effect now hangs below the holder, so the removal waits until its longest layer is over.
  Destroy(holder ? holder : object(), EffectSeconds(m_ExplosionEffect));
}

}  // namespace qz
