#include "game/stage/obstacles/traps/explosion_hits.h"

#include <algorithm>

#include "engine/effects/particle_effect.h"
#include "engine/physics/rigid_body.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/body/qz_part.h"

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

float EffectSeconds(const Ref<ParticleEffect>& effect) {
  float seconds = 0.f;
  if (!effect) return seconds;
  for (const Ref<ParticleEffect>& layer : effect->object()->GetAllInChildren<ParticleEffect>(Inactive::Include)) {
    seconds = std::max(seconds, layer->delay + std::max(layer->duration, 0.f) + layer->lifetime.max);
  }
  return seconds;
}

void ThrowPart(const Ref<QZPart>& part, Vec3 from, float force) {
  const Ref<RigidBody> body = part->object()->Get<RigidBody>();
  if (!body) return;
  body->AddForce(force * (part->object()->Position() - from), ForceMode::Impulse);
  body->AddForce(kUp * (force / 5.f), ForceMode::Impulse);
}

}  // namespace qz
