#pragma once

#include "engine/core/reflection/codec.h"

namespace engine {

class RandomSource;

/// A value that each particle draws for itself: `2`, or `[1, 3]` for anything between.
struct Spread {
  Spread(float value = 0.f) : min(value), max(value) {}
  Spread(float min, float max) : min(min), max(max) {}

  float Draw(RandomSource& random) const;

  float min;
  float max;
};

template <>
struct Codec<Spread> {
  static void Read(Spread& spread, const DataNode& node, ReadContext& context);
};

/// Where an emitter is, and how large.
struct EmitterPose {
  Vec3 origin;
  Quat rotation;
  Vec3 scale{1.f};
};

/// A particle as it was born. It is never updated: its state at any age follows from this in closed form, so an
/// effect that is not drawn costs only its births.
struct Particle {
  EmitterPose emitter;
  Vec3 offset;    ///< In the emitter's space.
  Vec3 velocity;  ///< Likewise.
  Color color;
  float size = 1.f;
  float angle = 0.f;  ///< Degrees.
  float spin = 0.f;   ///< Degrees a second.
  float lifetime = 1.f;
  double birth = 0.0;  ///< On its effect's clock.
};

/// A particle at one moment, in the world.
struct ParticleState {
  Vec3 position;
  Vec3 velocity;
  Quat frame;  ///< The emitter's rotation.
  Color color;
  float size = 0.f;
  float angle = 0.f;
};

}  // namespace engine
