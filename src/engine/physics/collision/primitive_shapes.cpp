#include <algorithm>
#include <array>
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

Vec3 BoxShape::PlacedFaceToward(Vec3 direction, const glm::mat3& axes, Vec3 offset, Polygon& face) const {
  const int axis = LargestAxis(Abs(direction));
  const Vec3 normal = AxisToward(axis, direction);
  const float sign = normal[axis];
  const Vec3 half = bounds().max;
  // Turning a corner adds the axes' products with its coordinates, x first. The coordinates are the half sizes, signed,
  // and a sum of signed terms is the signed sum to the bit, so the four corners share two sums. They come in
  // FaceToward's order: across is the axis after the normal's, along the one after that, signed by the normal.
  const Vec3 x = axes[0] * half.x, y = axes[1] * half.y, z = axes[2] * half.z;
  std::array<Vec3, 4> turned;
  if (axis == 0) {  // Across y, along z.
    const Vec3 along = z * sign, up = x * sign + y, down = x * sign - y;
    turned = {up + along, down + along, down - along, up - along};
  } else if (axis == 1) {  // Across z, along x.
    const Vec3 sideways = y * sign, ahead = x * sign + sideways, behind = sideways - x * sign;
    turned = {ahead + z, ahead - z, behind - z, behind + z};
  } else {  // Across x, along y.
    const Vec3 up = z * sign, right = x + y * sign, left = y * sign - x;
    turned = {right + up, left + up, -right + up, -left + up};
  }
  for (const Vec3& corner : turned) face.Add(offset + corner);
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
