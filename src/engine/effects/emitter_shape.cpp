/*
 * Picks a birth point and a flight direction for one particle, in the space of the emitter or its
 * mesh. A usable mesh is sampled by surface area; the other kinds spread their points evenly over
 * a volume or a disc. Drawing is const but moves the spoke counter and refreshes the cached axis
 * turn, so one shape must not be drawn from on two threads at once.
 */
#include "engine/effects/emitter_shape.h"

#include <cstring>

#include "engine/core/math/random.h"
#include "engine/core/reflection/describe.h"
#include "engine/render/mesh.h"

namespace engine {
namespace {

/// Bevels make most triangles of a model slivers. Choosing by area among this many spreads particles nearly evenly,
/// with no table to keep up to date.
constexpr int kTriangleCandidates = 12;

}  // namespace

ENGINE_DESCRIBE(EmitterShape) {
  SHORT_FORM(kind);
  FIELD(kind);
  FIELD(axis);
  FIELD(center);
  FIELD(radius);
  FIELD(angle);
  FIELD(hollow);
  FIELD(spokes);
  FIELD(size);
  FIELD(mesh);
}

void EmitterShape::UseMesh(Ref<Mesh> surface) {
  kind = EmitterKind::Mesh;
  mesh = surface;
}

bool EmitterShape::HasMesh() const { return kind == EmitterKind::Mesh && mesh && !mesh->CurrentMesh().indices.empty(); }

Vec3 EmitterShape::UnitAxis() const { return Approximately(axis, kZero) ? kUp : Normalized(axis); }

Vec3 EmitterShape::DrawRadial(RandomSource& random) const {
  // Steps before use: with 4 spokes the turns are 90, 180, 270 and then 0 degrees.
  if (spokes > 0) nextSpoke_ = (nextSpoke_ + 1) % spokes;
  const float turn = 2.f * kPi * (spokes > 0 ? static_cast<float>(nextSpoke_) / spokes : random.Value());
  // Compared bit by bit, so that the turn kept is the one the axis would give again.
  if (!upToAxisKnown_ || std::memcmp(&turnedAxis_, &axis, sizeof axis) != 0) {
    upToAxis_ = FromToRotation(kUp, UnitAxis());
    turnedAxis_ = axis;
    upToAxisKnown_ = true;
  }
  return upToAxis_ * Vec3(std::sin(turn), 0.f, std::cos(turn));
}

EmitterShape::Sample EmitterShape::Draw(RandomSource& random) const {
  if (HasMesh()) return DrawFromMesh(random);
  switch (kind) {
    case EmitterKind::Point:
      break;
    case EmitterKind::Sphere:
    case EmitterKind::Dome:
    // Reached only when the mesh is missing or has no triangles.
    case EmitterKind::Mesh: {
      Vec3 direction = random.OnUnitSphere();
      if (kind == EmitterKind::Dome && Dot(direction, axis) < 0.f) direction = -direction;
      // The cube root makes up for outer shells holding more volume. A `hollow` of 0.5 draws
      // between 0.125 and 1, so the distance runs from 0.5 to 1 radius.
      return {center + direction * radius * std::cbrt(Lerp(hollow * hollow * hollow, 1.f, random.Value())), direction};
    }
    case EmitterKind::Cone:
    case EmitterKind::Circle: {
      const Vec3 radial = DrawRadial(random);
      // The square root does the same for the area of a disc.
      const float out = std::sqrt(Lerp(hollow * hollow, 1.f, random.Value()));
      // A cone fans out with the distance from its centre: at 20 degrees, a particle born halfway
      // out leaves at 10.
      const float tilt = kDegToRad * (kind == EmitterKind::Circle ? 90.f : angle * out);
      return {center + radial * radius * out, UnitAxis() * std::cos(tilt) + radial * std::sin(tilt)};
    }
    case EmitterKind::Box:
      return {center + (Vec3{random.Value(), random.Value(), random.Value()} - 0.5f) * size, UnitAxis()};
  }
  return {center, UnitAxis()};
}

EmitterShape::Sample EmitterShape::DrawFromMesh(RandomSource& random) const {
  const MeshData& data = mesh->CurrentMesh();
  const auto corner = [&](int index) { return data.vertices[data.indices[index]].position; };
  const auto areaNormal = [&](int at) { return Cross(corner(at + 1) - corner(at), corner(at + 2) - corner(at)); };

  int chosen = 0;
  float total = 0.f;
  for (int candidate = 0; candidate < kTriangleCandidates; ++candidate) {
    const int first = 3 * random.Index(data.indices.size() / 3);
    const float area = Length(areaNormal(first));
    total += area;
    // Keeps each candidate with a chance of its area over the total so far, which weights the
    // final choice by area in one pass. After an area of 1, one of 3 takes over three times in
    // four.
    if (random.Value() * total <= area) chosen = first;
  }
  const Vec3 onFarEdge = Lerp(corner(chosen + 1), corner(chosen + 2), random.Value());
  // Without the square root, points would crowd round the first corner.
  return {Lerp(corner(chosen), onFarEdge, std::sqrt(random.Value())), Normalized(areaNormal(chosen))};
}

}  // namespace engine
