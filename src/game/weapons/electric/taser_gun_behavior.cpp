/*
 * Stuns and disarms an enemy robot that touches the trigger, then keeps the weapon out of use
 * until its recharge ends. The trigger callback sorts out what must not be zapped and sees to it
 * that the victim has a stored spark effect; the coroutine then plays that effect, applies the
 * stun, the disarm and the hit, and waits. The trigger collider's enabled state doubles as the
 * ready flag, cleared when the coroutine starts and set again at its end.
 */
#include "game/weapons/electric/taser_gun_behavior.h"

#include "engine/core/kept_memory.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh.h"
#include "game/foundation/callbacks/contact_callbacks.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/qz_robot.h"
#include "game/skills/effects/combat_effect_controller.h"
#include "game/skills/effects/kinds/disarm_effect.h"
#include "game/skills/effects/kinds/stun_effect.h"
#include "game/weapons/colliders/qz_collider.h"

namespace qz {

ENGINE_DESCRIBE(TaserGunBehavior) {
  FIELD(stunTime);
  FIELD(_beamVFX);
  FIELD(_triggerVFX);
  FIELD(_triggerCollider);
  FIELD(_triggerCallback);
}

void TaserGunBehavior::OnCreate() {
  PartBehaviour::OnCreate();
  if (_triggerCallback) {
    // The callback does its own sorting by part, robot and team, so the tag filter is switched
    // off.
    _triggerCallback->isFilterByTag = false;
    _triggerCallback->onTriggerEnter.Add(this, &TaserGunBehavior::OnTriggerEnterCallback);
  }
}

void TaserGunBehavior::OnDestroy() {
  if (_triggerCallback) _triggerCallback->onTriggerEnter.RemoveAll(this);
}

bool TaserGunBehavior::IsReady() const { return _triggerCollider && _triggerCollider->IsEnabled(); }

Ref<ParticleEffect> TaserGunBehavior::AddParticleSystem(Ref<QZRobot> robot, bool skinned) {
  if (!_triggerVFX || !robot) return nullptr;
  const Ref<SceneObject> copy = Instantiate(_triggerVFX->object(), object());
  copy->SetActive(true);
  const Ref<ParticleEffect> effect = copy->Get<ParticleEffect>();
  const Ref<QZChassis> chassis = robot->ChassisInstance();
  // Bodies here have one kind of mesh, dented or not: both shapes take the first mesh of the car's body.
  (void)skinned;
  if (chassis) {
    if (const Ref<Mesh> body = chassis->object()->GetInChildren<Mesh>()) effect->shape.UseMesh(body);
  }
  // Stored with its robot so that the next zap finds this effect and reuses it.
  _vfxTriggerSave.emplace_back(robot, effect);
  return effect;
}

void TaserGunBehavior::OnTriggerEnterCallback(Ref<Collider> other) {
  if (!other) return;
  const Ref<RigidBody> body = other->Body();
  const Ref<QZPart> part = body ? body->object()->Get<QZPart>() : nullptr;
  if (!part) return;
  // Obstacle parts belong to no robot: they are not zapped.
  const Ref<QZChassis> chassis = part->RobotChassis();
  const Ref<QZRobot> victim = chassis ? chassis->Robot() : nullptr;
  const Ref<QZRobot> own = Robot();
  // While a zap or recharge runs the collider is off, so further touches end here.
  if (!victim || !own || IsRobotDisarmed() || !IsReady()) return;
  // Its own robot and its team are spared the stun as well as the hit.
  if (victim == own || QZPart::IsSameTeamLayer(*victim->object(), *own->object())) return;
  // Entries whose robot or effect is gone are dropped first; a robot that lost its effect then
  // counts as unknown and gets a new one.
  std::erase_if(_vfxTriggerSave, [](const auto& entry) { return !entry.first || !entry.second; });
  bool known = false;
  for (const auto& entry : _vfxTriggerSave) known = known || entry.first == victim;
  if (!known) AddParticleSystem(victim, false);
  StartRoutine(*own, TriggerDamageAndStun_CR(this, other, part, victim));
}

Routine TaserGunBehavior::TriggerDamageAndStun_CR(Ref<TaserGunBehavior> taser, Ref<Collider> other, Ref<QZPart> part,
                                                  Ref<QZRobot> victim) {
  Ref<ParticleEffect> effect;
  for (const auto& [robot, each] : taser->_vfxTriggerSave) {
    if (robot == victim) effect = each;
  }
  if (effect) effect->Play();
  if (taser->_beamVFX) taser->_beamVFX->Stop();
  if (taser->_triggerCollider) taser->_triggerCollider->SetEnabled(false);
  const float stunTime = taser->stunTime;
  // Worked out before the waits, because the taser may be gone after them. A cycle of 4 s with a
  // stun of 1.5 s leaves 2.5 s of recharge; a cycle no longer than the stun leaves just one frame.
  const float rest = taser->AttackCycleTime() - stunTime;
  const Ref<QZRobot> source = taser->Robot();
  if (const Ref<qz::CombatEffectController> effects = victim->CombatEffectController()) {
    effects->ApplyEffect(MakeKept<StunEffect>(stunTime, false, source, true));
    effects->ApplyEffect(MakeKept<DisarmEffect>(stunTime, false, source, true));
  }
  if (other && taser->QzPart() && taser->_triggerCollider) {
    // The hit point is the spot on the touched collider closest to the trigger's position.
    const CollisionInfo hit(other->Body(), kZero, other->ClosestPoint(taser->_triggerCollider->object()->Position()));
    QZCollider::RaisePartCollide(taser->QzPart(), hit, 1);
  }
  co_await Seconds(stunTime);
  // The sparks end with the stun, before the recharge; the reference is tested again because the
  // effect may have been destroyed during the wait.
  if (effect) effect->Stop();
  if (rest > 0.f) {
    co_await Seconds(rest);
  } else {
    co_await NextFrame();
  }
  // The taser may have gone with its robot's body meanwhile.
  if (!taser) co_return;
  if (taser->_beamVFX) taser->_beamVFX->Play();
  if (taser->_triggerCollider) taser->_triggerCollider->SetEnabled(true);
}

}  // namespace qz
