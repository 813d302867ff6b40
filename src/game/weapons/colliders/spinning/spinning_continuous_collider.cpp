/*
 * Drives contact weapons whose spin eases between 0 and 1 as a share of full speed. Contact
 * callbacks set the target share, and the per-frame or per-physics-step overrides move the current
 * share towards it and turn a transform or scroll a texture by it. The same callbacks start and
 * stop the sparks and the looping saw sound. The boosted classes raise the speed and shorten the
 * cool-down while a clock boost runs.
 */
#include "game/weapons/colliders/spinning/spinning_continuous_collider.h"

#include <cmath>

#include "engine/physics/rigid_body.h"
#include "engine/render/materials/material.h"
#include "engine/render/mesh.h"
#include "game/foundation/callbacks/lifecycle_callbacks.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/sound_ids.h"
#include "game/match/qz_sound_utility.h"
#include "game/robot/body/qz_part.h"
#include "game/stage/obstacles/stage_interaction.h"
#include "game/weapons/melee/smasher_behaviour.h"

namespace qz {

ENGINE_DESCRIBE(SpinningContinuousCollider) {
  FIELD(sparkVFX);
  FIELD(spinningSpeed);
  FIELD(spinOnContactOnly);
  FIELD(vfxAtContactPoint);
  FIELD(vfxIgnoreGround);
}
ENGINE_DESCRIBE(BoostedSpinningCollider) { FIELD(m_MeshRendererBooster); }
ENGINE_DESCRIBE(SpinnerContinuousCollider) {
  FIELD(spinnerTransform);
  FIELD(spinnerAxis);
}
ENGINE_DESCRIBE(ChainsawCollider) {
  FIELD(meshRenderer);
  FIELD(materialIndex);
}
ENGINE_DESCRIBE(LongCrusherContinousCollider) {
  FIELD(spinnerTransform);
  FIELD(spinnerAxis);
}

void SpinningContinuousCollider::OnStart() {
  ContinuousCollider::OnStart();
  // With contact-only spin off, the target is set once here and the contact callbacks leave it
  // alone.
  if (!spinOnContactOnly) targetVelocity = 1.f;
}

bool SpinningContinuousCollider::IsPartEnabled() const {
  const Ref<SmasherBehaviour> smasher = partBehaviour ? partBehaviour.As<SmasherBehaviour>() : nullptr;
  return !smasher || smasher->IsEnable();
}

void SpinningContinuousCollider::EaseVelocity(float delta) {
  // Closes a share of the gap: a 0.02 s step closes 8% of it, so from 0 towards 1 the spin goes to
  // 0.08, then 0.1536. The clamp keeps a step longer than 0.25 s from overshooting.
  currentVelocity += (targetVelocity - currentVelocity) * Clamp(4.f * delta, 0.f, 1.f);
}

void SpinningContinuousCollider::CollisionStayBehaviour(const Contact& contact) {
  if (!IsPartEnabled()) return;
  if (vfxIgnoreGround && contact.collider && contact.collider->object()->tag() == "Ground") return;
  // Read afresh on each handled contact, so a boost that starts or ends in mid-touch counts
  // without a new touch.
  damageCoolDownHandle = CurrentCooldown();
  ContinuousCollider::CollisionStayBehaviour(contact);
  if (spinOnContactOnly) targetVelocity = 1.f;
  if (contact.body && contact.body->object()->Get<IDamagable>()) {
    const Ref<EngineLifecycleEvent> lifecycle = contact.body->object()->GetOrAdd<EngineLifecycleEvent>();
    // Stay contacts repeat for the same victim, so the handler is removed before it is added and
    // is subscribed only once.
    lifecycle->onDisable.Remove(this, &SpinningContinuousCollider::StopAllEffects);
    lifecycle->onDisable.Add(this, &SpinningContinuousCollider::StopAllEffects);
    if (const Ref<SoundManager> sound = SoundManager::Instance()) {
      sound->PlayLoopSFX(SFX::SawHit, QZSoundUtility::IsOnSound() ? 0.8f : 0.f, true, true, object());
    }
  }
  if (!sparkVFX) return;
  if (vfxAtContactPoint) {
    // Local x is dropped, which keeps the sparks in the weapon's middle plane: a contact at local
    // (0.3, 0.1, 0.5) puts them at (0, 0.1, 0.5).
    const Vec3 local = object()->PointToLocal(contact.point);
    sparkVFX->object()->SetPosition(object()->PointToWorld(Vec3(0.f, local.y, local.z)));
  }
  if (!sparkVFX->IsEmitting()) sparkVFX->Play();
}

// Not gated by the strike window, so a touch that ends outside it still cleans up. If another body
// is still touching, its next handled stay contact starts the effects again.
void SpinningContinuousCollider::CollisionExitBehaviour(const Contact& contact) {
  if (contact.body && contact.body->object()->Get<IDamagable>()) {
    if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->PauseLoopSFX(object());
  }
  if (sparkVFX) sparkVFX->Stop();
  if (spinOnContactOnly) targetVelocity = 0.f;
}

void SpinningContinuousCollider::StopAllEffects(Ref<SceneObject> victimObject) {
  if (!victimObject) return;
  if (const Ref<EngineLifecycleEvent> lifecycle = victimObject->Get<EngineLifecycleEvent>()) {
    lifecycle->onDisable.Remove(this, &SpinningContinuousCollider::StopAllEffects);
    if (sparkVFX) sparkVFX->Stop();
    if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->PauseLoopSFX(object());
  }
}

void SpinningContinuousCollider::StopEffects() {
  if (sparkVFX) sparkVFX->Stop();
  if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->StopLoopSFX(object());
}

void SpinningContinuousCollider::OnDisable() { StopEffects(); }
void SpinningContinuousCollider::OnDestroy() { StopEffects(); }

void BoostedSpinningCollider::OnCreate() { m_OriginalAttackSpeed = spinningSpeed; }

float BoostedSpinningCollider::CurrentCooldown() const {
  if (!clock.boost.active) return DamageCooldown();
  // With a DamageCooldown of 0.3 s and a percentSum of 0.5 this gives 0.2 s. The floor below keeps
  // the result above zero.
  const float cooldown = DamageCooldown() / (1.f + clock.boost.percentSum);
  return cooldown > 0.f ? cooldown : 0.001f;
}

void BoostedSpinningCollider::BoostSpeedUpFire(float percent) {
  clock.Start(percent, AttackerPart(), {&m_MeshRendererBooster});
  // Each boost is a share of the original speed, so boosts add up and do not compound: at 25,
  // boosts of 0.5 and 0.2 give 25 + 12.5 + 5 = 42.5.
  spinningSpeed += m_OriginalAttackSpeed * percent;
}

void BoostedSpinningCollider::BoostSpeedUpStop(float percent) {
  if (clock.Stop(percent, AttackerPart())) {
    // Assigning the original also drops any rounding left by the earlier additions and
    // subtractions.
    spinningSpeed = m_OriginalAttackSpeed;
  } else {
    spinningSpeed -= m_OriginalAttackSpeed * percent;
  }
}

void SpinnerContinuousCollider::OnPhysicsStep() {
  // Returning before the easing freezes the spin share outside the strike window; it carries on
  // from the same value later.
  if (!IsPartEnabled()) return;
  EaseVelocity(Time::kPhysicsStep);
  if (spinnerTransform) spinnerTransform->Rotate(spinnerAxis * (spinningSpeed * currentVelocity * Time::kPhysicsStep));
}

void ChainsawCollider::OnStart() {
  BoostedSpinningCollider::OnStart();
  // An index past the last material leaves instanceMat null, and OnFrame then scrolls nothing.
  if (meshRenderer && materialIndex < meshRenderer->MaterialCount())
    instanceMat = meshRenderer->OwnMaterial(materialIndex);
  if (sparkVFX) sparkVFX->Stop();
}

void ChainsawCollider::OnFrame() {
  if (!IsPartEnabled()) return;
  EaseVelocity(Time::Delta());
  // Wrapping keeps the float small and precise in a long run. Since 100 is a whole number of
  // repeats, going from 100.4 to 0.4 does not show on a repeating texture.
  offsetX = std::fmod(offsetX + Time::Delta() * spinningSpeed * currentVelocity, 100.f);
  if (instanceMat) instanceMat->offset = Vec2(offsetX, 0.f);
}

void LongCrusherContinousCollider::OnPhysicsStep() {
  if (!IsPartEnabled()) return;
  EaseVelocity(Time::kPhysicsStep);
  if (spinnerTransform) spinnerTransform->Rotate(spinnerAxis * (spinningSpeed * currentVelocity * Time::kPhysicsStep));
}

// A touch that reports nothing leaves the flag down, so a later one tries again.
void LongCrusherContinousCollider::OnCrusherContactEnter(const Contact& contact) {
  if (m_IsInteractionPlayer) return;
  const Ref<QZPart> part = contact.OtherObject() ? contact.OtherObject()->Get<QZPart>() : nullptr;
  // Reported once a fight, the first time the player's robot meets the crusher.
  if (part && ReportStageInteraction(part, "LongCrusher")) m_IsInteractionPlayer = true;
}

}  // namespace qz
