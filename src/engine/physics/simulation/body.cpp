#include "engine/physics/simulation/body.h"

#include "engine/physics/simulation/lanes.h"
#include "engine/physics/simulation/solid.h"

namespace engine::physics {

glm::mat3 Body::InverseInertia() const {
  if (freezeRotation) return glm::mat3(0.f);
  // axes * (inverseUnitInertia / mass) * transpose(axes), a column at a time.
  using namespace lanes;
  const glm::mat3 axes = glm::mat3_cast(pose.rotation);
  const Lanes a0 = Load(axes[0]), a1 = Load(axes[1]), a2 = Load(axes[2]);
  Lanes scaled[3];
  for (int i = 0; i < 3; ++i) scaled[i] = Times(a0, a1, a2, ToVec3(Load(inverseUnitInertia[i]) / mass));
  glm::mat3 inertia;
  for (int i = 0; i < 3; ++i)
    inertia[i] = ToVec3(Times(scaled[0], scaled[1], scaled[2], Vec3(axes[0][i], axes[1][i], axes[2][i])));
  return inertia;
}

void Body::FitMassTo(std::span<Solid* const> solids) {
  // Sums about the body's origin, moved to the centre at the end.
  const auto ofPoint = [](Vec3 arm) { return glm::mat3(Dot(arm, arm)) - glm::outerProduct(arm, arm); };
  float volume = 0.f;
  Vec3 moment(0.f);
  glm::mat3 inertia(0.f);
  for (const Solid* solid : solids) {
    if (solid->body != this || solid->trigger || !solid->shape) continue;
    const float share = solid->shape->Volume();
    const Vec3 middle = solid->local.ToWorld(solid->shape->Centroid());
    const glm::mat3 axes = glm::mat3_cast(solid->local.rotation);
    const Vec3 own = solid->shape->UnitInertia();
    volume += share;
    moment += middle * share;
    inertia +=
        (glm::mat3(axes[0] * own.x, axes[1] * own.y, axes[2] * own.z) * glm::transpose(axes) + ofPoint(middle)) * share;
  }
  // Without some least inertia, a needle or a speck would spin out of the solver's reach.
  constexpr float kLeastInertia = 1e-3f;
  localCentre = volume > 0.f ? moment / volume : kZero;
  inverseUnitInertia =
      volume > 0.f ? glm::inverse(inertia / volume - ofPoint(localCentre) + glm::mat3(kLeastInertia)) : glm::mat3(1.f);
  massIsStale = false;
  Disturb();
}

void Body::ForgetRequests() {
  velocityChange = {};
  shift.reset();
  heading.reset();
  carriedTo.reset();
}

}  // namespace engine::physics
