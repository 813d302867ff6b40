#pragma once

#include <vector>

#include "game/foundation/prelude.h"

namespace engine {
class ParticleEffect;
}

namespace qz {

class IDamagable;
class QZChassis;
class QZPart;

/// Who one blast has already hurt: each robot and each other damageable thing at most once, however many of its
/// colliders lie in reach. Kept by the live object, so a robot built again is a new one.
struct ExplosionHits {
  std::vector<Ref<QZChassis>> chassis;
  std::vector<Ref<IDamagable>> others;

  /// True the first time `each` is met.
  bool FirstChassis(const Ref<QZChassis>& each);
  bool FirstOther(const Ref<IDamagable>& each);
};

/// Seconds until a burst of `effect` has played out; 0 without one.
float EffectSeconds(const Ref<ParticleEffect>& effect);

/// An impulse on `part`'s body away from `from`, growing with the distance as a blast throws, and a fifth of `force`
/// straight up.
void ThrowPart(const Ref<QZPart>& part, Vec3 from, float force);

}  // namespace qz
