/*
 * One sphere query becomes a list of robots and a list of other damageable things, each entered
 * once per blast. Sweep passes every candidate through FirstChassis or FirstOther, which record it
 * in the ExplosionHits object, so a later sweep on the same object leaves it out. No damage is
 * dealt here: the caller does that with the BlastReach it gets back, may push the parts with
 * ThrowPart, and can use EffectSeconds to time its own removal.
 */
#include "game/stage/obstacles/traps/explosion_hits.h"

#include <algorithm>

#include "engine/effects/particle_effect.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/body/qz_part.h"
#include "game/stage/obstacles/explodable.h"

namespace qz {

bool ExplosionHits::FirstChassis(const Ref<QZChassis>& each) {
  std::erase_if(chassis, [](const Ref<QZChassis>& seen) { return !seen; });
  if (std::ranges::find(chassis, each) != chassis.end()) return false;
  chassis.push_back(each);
  return true;
}

bool ExplosionHits::FirstOther(const Ref<IDamagable>& each) {
  std::erase_if(others, [](const Ref<IDamagable>& seen) { return !seen; });
  if (std::ranges::find(others, each) != others.end()) return false;
  others.push_back(each);
  return true;
}

BlastReach ExplosionHits::Sweep(const SceneObject& self, Vec3 at, float radius, BlastRules rules) {
  BlastReach reach;
  for (const Ref<Collider>& each : Physics::OverlapSphere(at, radius)) {
    if (!each) continue;
    const Ref<SceneObject> hit = each->object();
    if (hit.get() == &self) continue;
    if (const Ref<QZPart> part = hit->Get<QZPart>()) {
      if (const Ref<QZChassis> robot = part->RobotChassis()) {
        // A robot with three colliders in reach adds one part: the other two fail FirstChassis but
        // still end at the `continue`, so they never count as loose parts.
        if (FirstChassis(robot)) reach.robotParts.push_back(part);
        continue;
      }
      if (!rules.loosePartsAreOthers) continue;
    }
    const Ref<IDamagable> damagable = hit->Get<IDamagable>();
    // FirstOther stands last because it also records the thing; a spared explosive must not be
    // noted as hurt.
    if (!damagable || (rules.spareExplosives && hit->Get<IExplodable>()) || !FirstOther(damagable)) continue;
    reach.others.push_back(damagable);
  }
  return reach;
}

float EffectSeconds(const Ref<ParticleEffect>& effect) {
  float seconds = 0.f;
  if (!effect) return seconds;
  for (const Ref<ParticleEffect>& layer : effect->object()->GetAllInChildren<ParticleEffect>(Inactive::Include)) {
    // The last particle can be born when the duration ends, so its lifetime comes on top: delay
    // 0.5, duration 1 and lifetime up to 2 give 3.5 seconds. The longest layer decides.
    seconds = std::max(seconds, layer->delay + std::max(layer->duration, 0.f) + layer->lifetime.max);
  }
  return seconds;
}

void ThrowPart(const Ref<QZPart>& part, Vec3 from, float force) {
  const Ref<RigidBody> body = part->object()->Get<RigidBody>();
  if (!body) return;
  // The offset keeps its length: with a force of 1000, a part 2 units away gets 2000 outwards and
  // then 200 upwards.
  body->AddForce(force * (part->object()->Position() - from), ForceMode::Impulse);
  body->AddForce(kUp * (force / 5.f), ForceMode::Impulse);
}

}  // namespace qz
