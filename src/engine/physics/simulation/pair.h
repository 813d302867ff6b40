#pragma once

#include <cstdint>
#include <span>

#include "engine/physics/collision/manifold.h"

namespace engine::physics {

struct Solid;

enum class Meeting { None, Contact, Trigger };

/// Two solids near enough to meet in this step, or that met in the last. `a` has the lower id.
struct Pair {
  uint64_t key;
  Solid* a;
  Solid* b;
  bool near = true;
  bool known = false;  ///< It was a pair in the last step too.
  /// Both sides stand still, one of them asleep: the step leaves the pair as the last one left it.
  bool still = false;
  Meeting before = Meeting::None;
  Meeting now = Meeting::None;
  size_t firstManifold = 0;
  size_t manifoldCount = 0;

  // Of a contact, as `a` sees it
  Vec3 point;
  Vec3 normal;
  Vec3 impulse;
  Vec3 relativeVelocity;
  // The last step's
  Vec3 impulseBefore;
  Vec3 relativeVelocityBefore;
};

}  // namespace engine::physics
