#include "engine/navigation/nav_avoidance.h"

#include <DetourObstacleAvoidance.h>

#include "engine/core/run_state.h"

namespace engine::nav {
namespace {

struct Sampler {
  static constexpr int kMostNeighbours = 16;
  Sampler() { query.init(kMostNeighbours, 1); }

  dtObstacleAvoidanceQuery query;
};

}  // namespace

Vec3 Avoid(const Mover& self, float speed, std::span<const Mover> others, NavAvoidance quality) {
  if (others.empty() || quality == NavAvoidance::None || speed <= 0.f) return self.wanted;
  dtObstacleAvoidanceQuery& query = PerRun<Sampler>().query;
  query.reset();
  for (const Mover& other : others)
    query.addCircle(&other.position.x, other.radius, &other.velocity.x, &other.wanted.x);

  // Low tries one ring of directions round the wanted velocity, and refines the best of them three times: enough for
  // robots to pass and give way to each other, at about half the samples of two rings.
  const bool isHigh = quality == NavAvoidance::High;
  const dtObstacleAvoidanceParams search{.velBias = 0.5f,
                                         .weightDesVel = 2.f,
                                         .weightCurVel = 0.75f,
                                         .weightSide = 0.75f,
                                         .weightToi = 2.5f,
                                         .horizTime = kLookAhead,
                                         .adaptiveDivs = 7,
                                         .adaptiveRings = static_cast<unsigned char>(isHigh ? 3 : 1),
                                         .adaptiveDepth = static_cast<unsigned char>(isHigh ? 5 : 3)};
  Vec3 velocity;
  query.sampleVelocityAdaptive(&self.position.x, self.radius, speed, &self.velocity.x, &self.wanted.x, &velocity.x,
                               &search);
  return velocity;
}

}  // namespace engine::nav
