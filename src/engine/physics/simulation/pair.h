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
  Meeting before = Meeting::None;
  Meeting now = Meeting::None;
  size_t firstManifold = 0;
  size_t manifoldCount = 0;

  // Of a contact, as `a` sees it
  Vec3 point;
  Vec3 normal;
  Vec3 impulse;
  Vec3 relativeVelocity;
};

}  // namespace engine::physics
