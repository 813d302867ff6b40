#pragma once

#include <vector>

#include "engine/core/math/math.h"
#include "engine/core/objects/ref.h"
#include "engine/core/reflection/enum.h"

namespace engine {

class Mesh;
class RandomSource;

// clang-format off
ENGINE_ENUM(EmitterKind,
            Point,   // Flies along the axis.
            Sphere,  // Flies outward.
            Dome,    // The half of a sphere that the axis points to.
            Cone,    // From a disc, fanning out round the axis.
            Circle,  // From a disc, outward in its plane.
            Box,     // Flies along the axis.
            Mesh);   // From a mesh's surface, along its normals. Without a mesh it is a sphere.
// clang-format on

/// Where particles are born, and which way they fly.
struct EmitterShape {
  ENGINE_RECORD(EmitterShape);

  /// A place of birth in the emitter's space; for a mesh, in the mesh's.
  struct Sample {
    Vec3 point;
    Vec3 direction;
  };

  void UseMesh(Ref<Mesh> surface);
  bool HasMesh() const;
  Sample Draw(RandomSource& random) const;
  Vec3 UnitAxis() const;

  EmitterKind kind = EmitterKind::Point;
  Vec3 axis = kUp;
  Vec3 center;
  float radius = 0.f;
  float angle = 20.f;  ///< A cone's, from the axis to its side.
  float hollow = 0.f;  ///< The share of the radius that stays empty: 1 emits from the rim alone.
  int spokes = 0;      ///< Above 0, a cone or circle uses this many evenly spaced directions in turn.
  Vec3 size{1.f};      ///< A box's.
  Ref<Mesh> mesh;

 private:
  Sample DrawFromMesh(RandomSource& random) const;
  Vec3 DrawRadial(RandomSource& random) const;

  mutable int nextSpoke_ = 0;
  // The turn from up onto the axis, for the axis it was made for: a cone or a circle turns every particle by it.
  mutable Vec3 turnedAxis_;
  mutable Quat upToAxis_;
  mutable bool upToAxisKnown_ = false;
};

}  // namespace engine
