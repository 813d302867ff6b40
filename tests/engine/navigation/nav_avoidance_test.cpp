#include <DetourObstacleAvoidance.h>
#include <gtest/gtest.h>

#include <bit>
#include <random>

#include "engine/navigation/nav_avoidance.h"

namespace engine::nav {
namespace {

/// The path finding library's own sampler, set as the agents' avoidance was before it had one of its own: each battle's
/// course hangs on every bit of its answers.
Vec3 LibraryAvoid(const Mover& self, float speed, std::span<const Mover> others, NavAvoidance quality) {
  if (others.empty() || quality == NavAvoidance::None || speed <= 0.f) return self.wanted;
  static struct Sampler {
    Sampler() { query.init(16, 1); }
    dtObstacleAvoidanceQuery query;
  } sampler;
  dtObstacleAvoidanceQuery& query = sampler.query;
  query.reset();
  for (const Mover& other : others)
    query.addCircle(&other.position.x, other.radius, &other.velocity.x, &other.wanted.x);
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

bool SameBits(Vec3 a, Vec3 b) {
  return std::bit_cast<uint32_t>(a.x) == std::bit_cast<uint32_t>(b.x) &&
         std::bit_cast<uint32_t>(a.y) == std::bit_cast<uint32_t>(b.y) &&
         std::bit_cast<uint32_t>(a.z) == std::bit_cast<uint32_t>(b.z);
}

TEST(NavAvoidanceTest, AnswersAsThePathFindersSamplerToTheBit) {
  std::mt19937 random(5);
  const auto among = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
  const auto level = [&](float reach) { return Vec3(among(-reach, reach), 0.f, among(-reach, reach)); };
  int cases = 0, turned = 0;
  for (int trial = 0; trial < 3000; ++trial) {
    const float speed = among(0.5f, 12.f);
    // Robots close together and heading for each other, so that the samples meet them, overlap them and give way.
    const Mover self{level(3.f) + Vec3(0, among(0.f, 1.f), 0), level(speed), level(speed), among(0.5f, 2.f)};
    std::vector<Mover> others(trial % 20);  // Beyond 16, the nearest are not looked at.
    for (Mover& other : others) {
      other = {self.position + level(trial % 3 == 0 ? 2.f : 8.f), level(speed), level(speed), among(0.5f, 2.f)};
      if (trial % 7 == 0) other.velocity = other.wanted = kZero;  // Standing in the way.
    }
    if (trial % 11 == 0) others.push_back({self.position, kZero, kZero, 1.f});  // Right on top.
    for (const NavAvoidance quality : {NavAvoidance::Low, NavAvoidance::High}) {
      const Vec3 ours = Avoid(self, speed, others, quality);
      const Vec3 theirs = LibraryAvoid(self, speed, others, quality);
      ASSERT_TRUE(SameBits(ours, theirs)) << trial << (quality == NavAvoidance::High ? " High: " : " Low: ") << ours.x
                                          << ' ' << ours.z << " against " << theirs.x << ' ' << theirs.z;
      ++cases;
      turned += !SameBits(ours, self.wanted);
    }
  }
  EXPECT_GT(turned, cases / 2) << "the cases must make the agents turn";
  // Nothing to avoid, or no wish to.
  const Mover alone{kZero, kZero, {3, 0, 4}, 1.f};
  const Mover near{{1, 0, 0}, kZero, kZero, 1.f};
  EXPECT_EQ(Avoid(alone, 5.f, {}, NavAvoidance::High), alone.wanted);
  EXPECT_EQ(Avoid(alone, 5.f, std::span(&near, 1), NavAvoidance::None), alone.wanted);
  EXPECT_EQ(Avoid(alone, 0.f, std::span(&near, 1), NavAvoidance::Low), alone.wanted);
}

}  // namespace
}  // namespace engine::nav
