#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/math/math.h"

namespace engine {

/// A stream of random numbers that is the same for one seed on every platform.
class RandomSource {
 public:
  explicit RandomSource(uint64_t seed = 0) : state_(seed) {}

  uint64_t NextBits();
  /// Within [0, 1], both ends included.
  float Value();
  /// Both ends included.
  float Range(float min, float max);
  /// `max` is excluded, whichever is the greater; gives `min` when they are equal.
  int Range(int min, int max);
  /// An index into `count` items; 0 when there are none.
  int Index(size_t count) { return Range(0, static_cast<int>(count)); }
  /// Never true for 0 and always true for 1.
  bool Chance(float probability);
  Vec2 InsideUnitCircle();
  Vec3 InsideUnitSphere();
  Vec3 OnUnitSphere();
  Quat Rotation();
  /// Lower-case hexadecimal digits, grouped 8-4-4-4-12.
  std::string Guid();

  /// Throws when there are no items.
  decltype(auto) Pick(auto&& items) {
    if (std::empty(items)) throw std::out_of_range("cannot pick from an empty list");
    return *std::next(std::begin(items), Index(std::size(items)));
  }
  void Shuffle(auto& items) {
    for (size_t count = std::size(items); count > 1; --count) std::swap(items[count - 1], items[Index(count)]);
  }

 private:
  uint64_t state_;
};

/// The source of everything that affects play: `Random().Range(0, 6)`. Assign a `RandomSource` to reseed it.
/// C++ leaves the order of a call's arguments open, so draw in separate statements or inside braces.
RandomSource& Random();

/// The source for what is only seen or heard, so that drawing or not drawing changes no result.
RandomSource& VisualRandom();

}  // namespace engine
