/*
 * Draws a bolt as a jagged trunk with thinner forks, built afresh for each view and never stored.
 * Striking only notes the game time; whether the bolt shows, how far it has faded and which shape
 * it has all follow from that and the current time. One random source feeds the trunk and then the
 * forks, so changing the order or number of draws changes the shapes.
 */
#include "engine/effects/lines/lightning_bolt.h"

#include "engine/core/math/random.h"
#include "engine/core/reflection/describe.h"
#include "engine/core/time.h"
#include "engine/effects/lines/ribbon.h"

namespace engine {
namespace {

constexpr int kSegments = 16;      ///< A power of two.
constexpr float kFlickers = 18.f;  ///< New shapes a second.

/// Halves the way again and again, pushing each midpoint aside.
std::vector<RibbonPoint> Jagged(const RibbonPoint& from, const RibbonPoint& to, float chaos, RandomSource& random) {
  std::vector<RibbonPoint> points(kSegments + 1, from);
  points.back() = to;
  const Vec3 way = to.position - from.position;
  float stray = Length(way) * chaos;
  for (int half = kSegments / 2; half >= 1; half /= 2, stray *= 0.62f) {
    // Visits the odd multiples of `half`, whose neighbours on both sides are already placed: first
    // 8, between 0 and 16, then 4 and 12. This is why the segment count must halve evenly down to
    // 1.
    for (int i = half; i < kSegments; i += 2 * half) {
      const Vec3 middle = (points[i - half].position + points[i + half].position) / 2.f;
      // Only the part across the way is used, so points stray sideways and not along the bolt.
      points[i].position = middle + ProjectOnPlane(random.InsideUnitSphere(), Normalized(way)) * stray;
      points[i].width = Lerp(from.width, to.width, static_cast<float>(i) / kSegments);
    }
  }
  return points;
}

}  // namespace

ENGINE_DESCRIBE(LightningBolt) {
  FIELD(start);
  FIELD(end);
  FIELD(duration);
  FIELD(width);
  FIELD(chaos);
  FIELD(forks);
  FIELD(color);
  ACTION(Strike);
}

void LightningBolt::Strike() { struckAt_ = Time::Now(); }

// Before the first strike `struckAt_` is minus infinity, so the time passed is infinite and
// nothing shows.
bool LightningBolt::IsStriking() const { return end && Time::Now() - struckAt_ < duration; }

Bounds LightningBolt::WorldBounds() const {
  Bounds box{StartPoint(), kZero};
  if (IsStriking()) box.Encapsulate(end->Position());
  // Leaves room round the straight line for the strays and forks, which are not measured.
  box.size += Length(box.size) / 2.f + width;
  return box;
}

void LightningBolt::Submit(DrawList& list) {
  if (!IsStriking()) return;
  // Seeded by the time, so that every camera sees one bolt and a paused one stands still.
  RandomSource random(static_cast<uint64_t>(Time::Now() * kFlickers) * 7919u + InstanceId());
  const float life = (Time::Now() - struckAt_) / duration;
  // Fades late: halfway through, the bolt still has 1 - 0.125 = 0.875 of its alpha.
  const Color faded = color.WithAlpha(color.a * (1.f - life * life * life));
  const auto draw = [&](const std::vector<RibbonPoint>& points) {
    list.AddQuads(SurfaceOf(), BuildRibbon(points, {}, list.view().position));
  };

  const auto trunk = Jagged({StartPoint(), width, faded}, {end->Position(), width * 0.7f, faded}, chaos, random);
  draw(trunk);
  const Vec3 way = trunk.back().position - trunk.front().position;
  for (int fork = 0; fork < forks; ++fork) {
    const Vec3 root = trunk[random.Range(2, kSegments - 4)].position;
    // A fork leads on along the trunk's way for about a fifth of its length, in a partly random
    // direction.
    const Vec3 tip = root + way * 0.22f + random.OnUnitSphere() * (Length(way) * 0.17f);
    draw(Jagged({root, width * 0.55f, faded}, {tip, 0.f, faded}, chaos, random));
  }
}

}  // namespace engine
