#include <algorithm>

#include "engine/physics/collision/box_shape.h"
#include "engine/physics/collision/capsule_shape.h"

namespace engine::physics {

std::unique_ptr<Shape> MakeBox(Vec3 halfSize) {
  if (halfSize[BoxShape::LargestAxis(halfSize)] < kSmallestSize) return nullptr;
  return std::make_unique<BoxShape>(glm::max(halfSize, kSmallestSize));
}

std::unique_ptr<Shape> MakeCapsule(float radius, float halfLength) {
  if (radius < kSmallestSize) return nullptr;
  return std::make_unique<CapsuleShape>(radius, std::max(halfLength, 0.f));
}

}  // namespace engine::physics
