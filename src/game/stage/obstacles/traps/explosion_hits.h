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

/// Where blasts differ in what they reach.
struct BlastRules {
  bool spareExplosives = true;      ///< Other explosives are left alone rather than hurt (and so set off).
  bool loosePartsAreOthers = true;  ///< A part on no robot counts as any other damageable thing, or else is passed by.
};

/// What one sweep of a blast reached, in the order the overlap found it.
struct BlastReach {
  std::vector<Ref<QZPart>> robotParts;  ///< For each robot, the first of its parts found.
  std::vector<Ref<IDamagable>> others;
};

/// Who one blast has already hurt: each robot and each other damageable thing at most once, however many of its
/// colliders lie in reach. Kept by the live object, so a robot built again is a new one.
struct ExplosionHits {
  std::vector<Ref<QZChassis>> chassis;
  std::vector<Ref<IDamagable>> others;

  /// True the first time `each` is met.
  bool FirstChassis(const Ref<QZChassis>& each);
  bool FirstOther(const Ref<IDamagable>& each);
  /// Everything within `radius` of `at` that this blast has not hurt yet, on all layers, and never `self`; what it
  /// returns counts as hurt from now on.
  BlastReach Sweep(const SceneObject& self, Vec3 at, float radius, BlastRules rules);
};

/// Seconds until a burst of `effect` has played out; 0 without one.
float EffectSeconds(const Ref<ParticleEffect>& effect);

/// An impulse on `part`'s body away from `from`, growing with the distance as a blast throws, and a fifth of `force`
/// straight up.
void ThrowPart(const Ref<QZPart>& part, Vec3 from, float force);

}  // namespace qz
