#include "engine/navigation/nav_avoidance.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <cmath>

namespace engine::nav {
namespace {

/// Directions round the wanted velocity on each ring.
constexpr int kDivisions = 7;
constexpr int kMostRings = 3;
constexpr size_t kMostOthers = 16;  ///< Others past the first these many are not looked at.

struct Weights {
  float velocityBias = 0.5f;  ///< How far the rings' middle leans towards the wanted velocity.
  float wanted = 2.f, current = 0.75f, side = 0.75f, impact = 2.5f;
};
constexpr Weights kWeights;

/// Level dot product.
float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.z * b.z; }
float LevelDistance(Vec3 a, Vec3 b) {
  const float dx = b.x - a.x, dz = b.z - a.z;
  return std::sqrt(dx * dx + dz * dz);
}

/// Four floats worked on at once, each lane with the same operations in the same order as a float of its own.
using Lanes = float __attribute__((vector_size(16)));
using Masks = int __attribute__((vector_size(16)));

Lanes Select(Masks mask, Lanes yes, Lanes no) {
  return std::bit_cast<Lanes>((mask & std::bit_cast<Masks>(yes)) | (~mask & std::bit_cast<Masks>(no)));
}

/// The agents to avoid, four to a group, with what every sample asks of them worked out once.
struct alignas(16) Others {
  static constexpr size_t kGroups = kMostOthers / 4;
  struct Group {
    Lanes velocityX, velocityZ;
    Lanes towardX, towardZ;  ///< From `self` to it, of unit length.
    Lanes asideX, asideZ;    ///< Level and across the way towards it, on the side on which to pass it.
    Lanes offsetX, offsetZ;  ///< From `self` to it.
    Lanes slack;             ///< The square of their level distance less that of their radii: below 0, they overlap.
  };
  std::array<Group, kGroups> groups;  ///< Only those in use are set; the lanes past the last other are 0.
};

/// The pattern of samples about the rings' middle, the first at the middle itself; in units of the rings' radius.
struct Pattern {
  std::array<float, 2 * (1 + kDivisions * kMostRings)> points{};
  int count = 0;
};

/// A turn's cosine and sine, worked out at run time: they must be the maths library's, to the bit, whatever a compiler
/// would make of them.
struct Turns {
  explicit Turns(float angle) : cos(std::cos(angle)), sin(std::sin(angle)) {}
  float cos, sin;
};

class Sampler {
 public:
  Sampler(const Mover& self, float speed, std::span<const Mover> others)
      : self_(self), inverseSpeed_(speed > 0.f ? 1.f / speed : FLT_MAX) {
    const std::span<const Mover> looked = others.first(std::min(others.size(), kMostOthers));
    std::fill_n(others_.groups.begin(), (looked.size() + 3) / 4, Others::Group{});
    for (const Mover& other : looked) {
      Others::Group& group = others_.groups[count_ / 4];
      const size_t lane = count_++ % 4;
      const Vec3 offset = other.position - self.position;
      const float inverse = 1.f / std::sqrt(offset.x * offset.x + offset.y * offset.y + offset.z * offset.z);
      const Vec3 toward = offset * inverse;
      const Vec3 change = other.wanted - self.wanted;
      const bool passesRight = change.x * toward.z - toward.x * change.z < 0.01f;
      const float reach = self.radius + other.radius;
      group.velocityX[lane] = other.velocity.x;
      group.velocityZ[lane] = other.velocity.z;
      group.towardX[lane] = toward.x;
      group.towardZ[lane] = toward.z;
      group.asideX[lane] = passesRight ? -toward.z : toward.z;
      group.asideZ[lane] = passesRight ? toward.x : -toward.x;
      group.offsetX[lane] = offset.x;
      group.offsetZ[lane] = offset.z;
      group.slack[lane] = Dot(offset, offset) - reach * reach;
    }
  }

  /// The sample's penalty: how far it strays from the wanted and the current velocities, how it passes the others and
  /// how soon it meets one. Any penalty of `least` or more answers `least`.
  float Penalty(Vec3 sample, float least) const {
    const float strays = kWeights.wanted * (LevelDistance(sample, self_.wanted) * inverseSpeed_);
    const float turns = kWeights.current * (LevelDistance(sample, self_.velocity) * inverseSpeed_);
    // The impact sooner than which the penalty reaches `least`.
    const float room = least - strays - turns;
    const float soonest = (kWeights.impact / room - 0.1f) * kLookAhead;
    if (soonest - kLookAhead > -FLT_EPSILON) return least;

    // Relative to each other, each taking half of the turn it would take to miss the other. Every lane is worked out,
    // the others' in the order they came.
    const float relativeX = sample.x * 2.f - self_.velocity.x, relativeZ = sample.z * 2.f - self_.velocity.z;
    std::array<Lanes, Others::kGroups> sides, impacts;
    const size_t groupCount = (count_ + 3) / 4;
    for (size_t index = 0; index < groupCount; ++index) {
      const Others::Group& group = others_.groups[index];
      const Lanes x = relativeX - group.velocityX, z = relativeZ - group.velocityZ;
      const Lanes ahead = (group.towardX * x + group.towardZ * z) * 0.5f + 0.5f;
      const Lanes aside = (group.asideX * x + group.asideZ * z) * 2.f;
      const Lanes lower = Select(ahead < aside, ahead, aside);
      sides[index] = Select(lower < 0.f, Lanes{} + 0.f, Select(lower > 1.f, Lanes{} + 1.f, lower));
      // When the two circles meet, swept along the relative velocity.
      const Lanes closing = x * x + z * z;
      const Lanes along = x * group.offsetX + z * group.offsetZ;
      const Lanes discriminant = along * along - closing * group.slack;
      const Lanes inverse = 1.f / closing, root = __builtin_elementwise_sqrt(discriminant);
      Lanes enters = (along - root) * inverse;
      const Lanes leaves = (along + root) * inverse;
      enters = Select((enters < 0.f) & (leaves > 0.f), -enters * 0.5f, enters);  // Overlapping: the deeper, the sooner.
      const Masks meets = ~(closing < 0.0001f) & ~(discriminant < 0.f) & (enters >= 0.f);
      impacts[index] = Select(meets, enters, Lanes{} + kInfinity);
    }
    float impact = kLookAhead, side = 0.f;
    for (size_t other = 0; other < count_; ++other) {
      side += sides[other / 4][other % 4];
      impact = std::min(impact, impacts[other / 4][other % 4]);
    }
    if (impact < soonest) return least;
    if (count_ > 0) side /= static_cast<float>(count_);
    return strays + turns + kWeights.side * side + kWeights.impact * (1.f / (0.1f + impact * (1.f / kLookAhead)));
  }

 private:
  const Mover& self_;
  float inverseSpeed_;
  Others others_;
  size_t count_ = 0;
};

Pattern PatternOf(Vec3 wanted, int rings) {
  // Read at run time, so that no compiler works out the sines and cosines in its own way.
  static volatile const float angle = (1.f / kDivisions) * kPi * 2.f;
  static const Turns step(angle), halfStep(angle * 0.5f);
  Pattern pattern;
  const auto add = [&](float x, float z) {
    pattern.points[2 * pattern.count] = x;
    pattern.points[2 * pattern.count + 1] = z;
    return pattern.count++;
  };
  Vec3 ahead = wanted;
  if (const float length = std::sqrt(ahead.x * ahead.x + ahead.z * ahead.z); length != 0.f) {
    const float inverse = 1.f / length;
    ahead.x *= inverse;
    ahead.z *= inverse;
  }
  // Every other ring starts half a turn round.
  const Vec2 starts[2] = {
      {ahead.x, ahead.z},
      {ahead.x * halfStep.cos - ahead.z * halfStep.sin, ahead.x * halfStep.sin + ahead.z * halfStep.cos}};
  add(0.f, 0.f);
  for (int ring = 0; ring < rings; ++ring) {
    const float scale = static_cast<float>(rings - ring) / static_cast<float>(rings);
    int right = add(starts[ring % 2].x * scale, starts[ring % 2].y * scale), left = right;
    for (int i = 1; i < kDivisions - 1; i += 2) {
      const float* r = &pattern.points[2 * right];
      const float* l = &pattern.points[2 * left];
      const float rx = r[0] * step.cos + r[1] * step.sin, rz = -r[0] * step.sin + r[1] * step.cos;
      const float lx = l[0] * step.cos - l[1] * step.sin, lz = l[0] * step.sin + l[1] * step.cos;
      right = add(rx, rz);
      left = add(lx, lz);
    }
  }
  return pattern;
}

}  // namespace

// Samples rings of velocities round the middle, which starts half way towards the wanted velocity, and takes the best
// as the middle of rings half as wide, as many times as the quality asks.
Vec3 Avoid(const Mover& self, float speed, std::span<const Mover> others, NavAvoidance quality) {
  if (others.empty() || quality == NavAvoidance::None || speed <= 0.f) return self.wanted;
  // Low tries one ring of directions round the wanted velocity, and refines the best of them three times: enough for
  // robots to pass and give way to each other, at about half the samples of two rings.
  const bool isHigh = quality == NavAvoidance::High;
  const int rings = isHigh ? 3 : 1, depth = isHigh ? 5 : 3;
  const Sampler sampler(self, speed, others);
  const Pattern pattern = PatternOf(self.wanted, rings);
  const float fastest = (speed + 0.001f) * (speed + 0.001f);
  float radius = speed * (1.f - kWeights.velocityBias);
  Vec3 middle(self.wanted.x * kWeights.velocityBias, 0.f, self.wanted.z * kWeights.velocityBias);
  // The middle, once it is a sample that won, needs no second look: its penalty is known.
  std::optional<float> middlePenalty;
  for (int level = 0; level < depth; ++level) {
    float least = FLT_MAX;
    Vec3 best = kZero;
    for (int i = 0; i < pattern.count; ++i) {
      const Vec3 sample(middle.x + pattern.points[2 * i] * radius, 0.f, middle.z + pattern.points[2 * i + 1] * radius);
      if (sample.x * sample.x + sample.z * sample.z > fastest) continue;
      const float penalty = i == 0 && middlePenalty ? *middlePenalty : sampler.Penalty(sample, least);
      if (penalty < least) {
        least = penalty;
        best = sample;
      }
    }
    middlePenalty.reset();
    if (least < FLT_MAX) middlePenalty = least;
    middle = best;
    radius *= 0.5f;
  }
  return middle;
}

}  // namespace engine::nav
