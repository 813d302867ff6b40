/*
 * Draws random numbers, vectors and positions, again and again while an optional test rejects
 * them. The public functions pass a way of drawing to `DrawUntil`, which holds the only retry
 * loop, or work out their limits and forward to one that does. Only the plain `RandomDirection`
 * takes no test.
 */
#include "game/foundation/helpers/random_helper.h"

#include "engine/core/math/random.h"
#include "game/foundation/ranges/range_variable.h"

namespace qz {

namespace {

// Counts the draws after the first: a test that rejects everything sees 102 values here, and 101
// positions with the constant below.
constexpr int kValueRedraws = RandomHelper::MaxAttempt + 1;
constexpr int kPositionRedraws = RandomHelper::MaxAttempt;

// `accepts` is checked for being empty before it is called, since calling an empty `std::function`
// throws. The last draw is tested too, but is returned whatever the answer.
template <class T>
T DrawUntil(const RandomHelper::Accepts<T>& accepts, int redraws, auto draw) {
  T value = draw();
  while (accepts && !accepts(value) && redraws-- > 0) value = draw();
  return value;
}

// Braces evaluate from left to right, so x, y and z are drawn in that fixed order.
Vec3 DrawVector(Vec3 min, Vec3 max) {
  return {Random().Range(min.x, max.x), Random().Range(min.y, max.y), Random().Range(min.z, max.z)};
}

}  // namespace

float RandomHelper::Random01(const Accepts<float>& accepts) { return RandomRange(0.f, 1.f, accepts); }

float RandomHelper::RandomRange(float min, float max, const Accepts<float>& accepts) {
  return DrawUntil(accepts, kValueRedraws, [&] { return Random().Range(min, max); });
}

int RandomHelper::RandomRange(int min, int max, const Accepts<int>& accepts) {
  return DrawUntil(accepts, kValueRedraws, [&] { return Random().Range(min, max); });
}

Vec3 RandomHelper::RandomRange(Vec3 min, Vec3 max, const Accepts<Vec3>& accepts) {
  return DrawUntil(accepts, kValueRedraws, [&] { return DrawVector(min, max); });
}

float RandomHelper::RandomRange(const RangeVariable<float>& range, const Accepts<float>& accepts) {
  return RandomRange(range.minValue(), range.maxValue(), accepts);
}

int RandomHelper::RandomRange(const RangeVariable<int>& range, const Accepts<int>& accepts) {
  return RandomRange(range.minValue(), range.maxValue(), accepts);
}

float RandomHelper::RandomOpposite(float range, const Accepts<float>& accepts) {
  return RandomRange(-range, range, accepts);
}

int RandomHelper::RandomOpposite(int range, const Accepts<int>& accepts) { return RandomRange(-range, range, accepts); }

Vec3 RandomHelper::RandomDirection(AxisFlags axes) {
  // Axes outside the set keep this zero and use up no draw.
  Vec3 direction = kZero;
  for (int axis = 0; axis < 3; ++axis) {
    if (HasAxis(axes, axis)) direction[axis] = RandomOpposite(1.f);
  }
  return direction;
}

Vec3 RandomHelper::RandomDirection(const Accepts<Vec3>& accepts, AxisFlags axes) {
  return DrawUntil(accepts, kValueRedraws, [&] { return RandomDirection(axes); });
}

Vec3 RandomHelper::RandomPositionByBounds(Vec3 center, float radius, const Accepts<Vec3>& accepts) {
  // Normalising drops the random length, so that only `radius` decides the distance from the
  // centre.
  return DrawUntil(accepts, kPositionRedraws, [&] { return center + radius * Normalized(RandomDirection()); });
}

Vec3 RandomHelper::RandonPositionByBounds(const Bounds& bounds, const Accepts<Vec3>& accepts) {
  return DrawUntil(accepts, kPositionRedraws,
                   [&] { return bounds.center + DrawVector(-bounds.Extents(), bounds.Extents()); });
}

}  // namespace qz
