#pragma once

#include <cstring>

#include "engine/physics/collision/pose.h"

namespace engine::physics {

/// A vector padded to four floats, that the solver reads and works on at once. The fourth is never used.
struct alignas(16) PaddedVec3 : Vec3 {
  PaddedVec3() : Vec3(0.f) {}
  PaddedVec3(Vec3 v) : Vec3(v) {}
  // Copied whole: member by member, the compiler moves each of the four floats on its own. A copy reads them before
  // it is made, or the zeros that it starts with would be written first, as `other` might be the same memory.
  PaddedVec3(const PaddedVec3& other) noexcept : PaddedVec3(Floats(other)) {}
  PaddedVec3& operator=(const PaddedVec3& other) noexcept {
    std::memcpy(static_cast<void*>(this), &other, sizeof *this);
    return *this;
  }
  float unused = 0.f;

 private:
  struct Floats {
    explicit Floats(const PaddedVec3& v) { std::memcpy(values, &v, sizeof values); }
    float values[4];
  };
  explicit PaddedVec3(const Floats& floats) noexcept { std::memcpy(static_cast<void*>(this), floats.values, 16); }
};

/// Four floats worked on at once. Each lane takes the operations that a `Vec3`'s coordinate would, in the same
/// order, so that both give the same bits.
namespace lanes {

using Lanes = float __attribute__((vector_size(16)));

inline Lanes Load(const PaddedVec3& v) {
  Lanes lanes;
  std::memcpy(&lanes, &v, sizeof lanes);
  return lanes;
}
inline Lanes Load(Vec3 v) { return Lanes{v.x, v.y, v.z, 0.f}; }
inline void Store(Lanes lanes, PaddedVec3& v) { std::memcpy(&v, &lanes, sizeof lanes); }
inline Vec3 ToVec3(Lanes lanes) { return {lanes[0], lanes[1], lanes[2]}; }
/// `Dot` of two vectors from their products.
inline float SumOfThree(Lanes products) { return products[0] + products[1] + products[2]; }
/// A matrix of these columns times `v`, as `glm::mat3 * Vec3` adds it up.
inline Lanes Times(Lanes column0, Lanes column1, Lanes column2, Vec3 v) {
  return column0 * v.x + column1 * v.y + column2 * v.z;
}

}  // namespace lanes
}  // namespace engine::physics
