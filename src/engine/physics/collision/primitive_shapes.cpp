#include <algorithm>
#include <cmath>

#include "engine/physics/collision/box_shape.h"
#include "engine/physics/collision/capsule_shape.h"

namespace engine::physics {
namespace {

int LargestAxis(Vec3 v) { return v.x >= v.y && v.x >= v.z ? 0 : v.y >= v.z ? 1 : 2; }

Vec3 AxisToward(int axis, Vec3 direction) {
  Vec3 result(0.f);
  result[axis] = direction[axis] < 0.f ? -1.f : 1.f;
  return result;
}

}  // namespace

SurfaceDistance BoxShape::DistanceTo(Vec3 point) const {
  const Vec3 half = bounds().max;
  const Vec3 outside = point - glm::clamp(point, -half, half);
  if (const float distance = glm::length(outside); distance > 1e-4f) return {distance, outside / distance};
  const Vec3 beyond = Abs(point) - half;
  const int axis = LargestAxis(beyond);
  return {beyond[axis], AxisToward(axis, point)};
}

Vec3 BoxShape::FaceToward(Vec3 direction, Polygon& face) const {
  const int axis = LargestAxis(Abs(direction));
  const Vec3 normal = AxisToward(axis, direction);
  const Vec3 middle = normal * bounds().max;
  const Vec3 across = AxisToward((axis + 1) % 3, Vec3(1.f)) * bounds().max;
  const Vec3 along = AxisToward((axis + 2) % 3, Vec3(normal[axis])) * bounds().max;
  for (const Vec3& corner : {across + along, along - across, -across - along, across - along}) {
    face.Add(middle + corner);
  }
  return normal;
}

void BoxShape::AppendTriangles(std::vector<Vec3>& corners) const {
  for (int side = 0; side < 6; ++side) {
    Polygon face;
    FaceToward(AxisToward(side % 3, Vec3(side < 3 ? 1.f : -1.f)), face);
    AppendFan(face, corners);
  }
}

std::unique_ptr<Shape> MakeBox(Vec3 halfSize) {
  if (halfSize[LargestAxis(halfSize)] < kSmallestSize) return nullptr;
  return std::make_unique<BoxShape>(glm::max(halfSize, kSmallestSize));
}

std::unique_ptr<Shape> MakeCapsule(float radius, float halfLength) {
  if (radius < kSmallestSize) return nullptr;
  return std::make_unique<CapsuleShape>(radius, std::max(halfLength, 0.f));
}

}  // namespace engine::physics
