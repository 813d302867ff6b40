/*
 * Computes the eases from one "in" formula per family. `ApplyEase` settles the ends, derives
 * family and direction from the position of the member in `Ease`, and mirrors `EaseIn` for the
 * other directions. `Family` and `Direction` must therefore keep the order in which `Ease` lists
 * its members.
 */
#include "engine/core/math/ease.h"

#include "engine/core/math/math.h"

namespace engine {
namespace {

// `Ease` lists each family as in, out, in-out; out and in-out are mirrored from in.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce, Flash };
enum class Direction { In, Out, InOut };

// Four arcs of the same parabola that meet at height 1: at t = 1 / 2.75 the first gives 1 and the
// second 0.25 + 0.75.
float BounceOut(float t) {
  const auto arc = [t](float center, float height) { return 7.5625f * (t - center) * (t - center) + height; };
  if (t < 1.f / 2.75f) return arc(0.f, 0.f);
  if (t < 2.f / 2.75f) return arc(1.5f / 2.75f, 0.75f);
  if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
  return arc(2.625f / 2.75f, 0.984375f);
}

float ElasticIn(float t, float amplitude, float period) {
  // A smaller amplitude would pass `asin` a number above 1 and give NaN. The phase is shifted so
  // that the wave reaches exactly 1 at t = 1.
  amplitude = std::max(amplitude, 1.f);
  const float phase = (t - 1.f) * 2.f * kPi / period - std::asin(1.f / amplitude);
  return -amplitude * std::exp2(10.f * (t - 1.f)) * std::sin(phase);
}

float EaseIn(Family family, float t, float strength, float period) {
  switch (family) {
    case Family::Sine:
      return 1.f - std::cos(t * kPi / 2.f);
    case Family::Quad:
    case Family::Flash:
      return t * t;
    case Family::Cubic:
      return t * t * t;
    case Family::Quart:
      return t * t * t * t;
    case Family::Quint:
      return t * t * t * t * t;
    case Family::Expo:
      return std::exp2(10.f * (t - 1.f));
    case Family::Circ:
      return 1.f - std::sqrt(1.f - t * t);
    case Family::Elastic:
      return ElasticIn(t, strength, period);
    case Family::Back:
      // Dips below zero first, which is the overshoot: at t = 0.5 the default strength gives about
      // -0.088.
      return t * t * ((strength + 1.f) * t - strength);
    case Family::Bounce:
      return 1.f - BounceOut(1.f - t);
  }
  return t;
}

}  // namespace

float ApplyEase(Ease ease, float t, float strength, float period) {
  t = Clamp01(t);
  // Folds the sweeps into [0, 1]: with strength 2, t = 0.75 becomes 1.5 and then 0.5 on the way
  // back.
  if (ease >= Ease::InFlash) t = PingPong(t * std::max(std::floor(strength), 1.f), 1.f);
  // Ends return early because some formulas miss them, such as Expo with 2^-10 at 0. `Linear` and
  // `Flash` must leave here too, as they belong to no group of three.
  if (t == 0.f || t == 1.f || ease == Ease::Linear || ease == Ease::Flash) return t;

  // `InOutQuad` has index 5: 5 / 3 = 1 is Quad and 5 % 3 = 2 is InOut.
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const auto family = static_cast<Family>(index / 3);
  const auto direction = static_cast<Direction>(index % 3);
  if (period <= 0.f) period = direction == Direction::InOut ? 0.45f : 0.3f;
  // Each half covers half the way, so it needs more pull to overshoot as far.
  if (ease == Ease::InOutBack) strength *= 1.525f;

  const auto in = [&](float x) { return EaseIn(family, x, strength, period); };
  if (direction == Direction::In) return in(t);
  if (direction == Direction::Out) return 1.f - in(1.f - t);
  // The second half is the first turned about the middle: for Quad, t = 0.75 gives 1 - 0.25 / 2 =
  // 0.875.
  return t < 0.5f ? in(2.f * t) / 2.f : 1.f - in(2.f - 2.f * t) / 2.f;
}

}  // namespace engine
