#pragma once

#include <functional>

#include "game/foundation/helpers/number_helpers.h"
#include "game/foundation/prelude.h"

namespace qz {

template <class T>
class RangeVariable;

/// Draws from the game's random source. Given a test, a function draws again while the test rejects the value; after
/// about `MaxAttempt` tries it gives the last draw anyway.
struct RandomHelper {
  template <class T>
  using Accepts = std::function<bool(T)>;

  static constexpr int MaxAttempt = 100;

  static float Random01(const Accepts<float>& accepts = {});
  /// Both ends included.
  static float RandomRange(float min, float max, const Accepts<float>& accepts = {});
  /// `max` excluded.
  static int RandomRange(int min, int max, const Accepts<int>& accepts = {});
  static Vec3 RandomRange(Vec3 min, Vec3 max, const Accepts<Vec3>& accepts = {});
  static float RandomRange(const RangeVariable<float>& range, const Accepts<float>& accepts = {});
  static int RandomRange(const RangeVariable<int>& range, const Accepts<int>& accepts = {});
  /// From `-range` to `range`.
  static float RandomOpposite(float range, const Accepts<float>& accepts = {});
  static int RandomOpposite(int range, const Accepts<int>& accepts = {});

  /// From -1 to 1 on each of these axes; not normalised.
  static Vec3 RandomDirection(AxisFlags axes = AxisFlags::All);
  static Vec3 RandomDirection(const Accepts<Vec3>& accepts, AxisFlags axes = AxisFlags::All);
  /// A point on the surface of a sphere.
  static Vec3 RandomPositionByBounds(Vec3 center, float radius, const Accepts<Vec3>& accepts = {});
  /// A point inside a box.
  static Vec3 RandonPositionByBounds(const Bounds& bounds, const Accepts<Vec3>& accepts = {});
};

}  // namespace qz
