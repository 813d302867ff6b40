/*
 * Keeps the kicks under way in one list per run, shared by every source, so a kick doesn't need
 * its source to stay alive. `Emit` adds to the list and sweeps out finished kicks; `Displacement`
 * sums what is in it.
 */
#include "engine/camera/camera_impulse.h"

#include "engine/core/math/curve.h"
#include "engine/core/reflection/describe.h"
#include "engine/core/run_state.h"
#include "engine/core/time.h"

namespace engine {
namespace {

struct Impulse {
  Vec3 velocity;
  float start;
  float duration;

  float Progress() const { return (Time::Now() - start) / duration; }
};

struct Impulses {
  std::vector<Impulse> all;
  // Lasting 0.2 s, a kick peaks at 0.04 s and is furthest back, by a fifth, at 0.13 s.
  Curve shape = Curve::Smooth({{0.f, 0.f}, {0.2f, 1.f}, {0.65f, -0.2f}, {1.f, 0.f}});
};

}  // namespace

ENGINE_DESCRIBE(CameraImpulseSource) {
  FIELD(duration);
  ACTION(Emit);
}

void CameraImpulseSource::Emit(Vec3 velocity) {
  std::vector<Impulse>& all = PerRun<Impulses>().all;
  std::erase_if(all, [](const Impulse& impulse) { return impulse.Progress() >= 1.f; });
  // A duration of 0 would divide by zero in `Progress`, and one infinite velocity would spoil the
  // whole sum.
  if (duration > 0.f && std::isfinite(LengthSquared(velocity))) all.push_back({velocity, Time::Now(), duration});
}

Vec3 CameraImpulseSource::Displacement() {
  const Impulses& impulses = PerRun<Impulses>();
  Vec3 sum;
  for (const Impulse& impulse : impulses.all) sum += impulse.velocity * impulses.shape.Evaluate(impulse.Progress());
  return sum;
}

}  // namespace engine
