/*
 * Checks the life of particle effects: playing, stopping and finishing, then where particles are
 * born and how they fly. Tests spawn an effect from YAML, advance it by frames or seconds, and
 * read its particle count and states. An effect has finished only when it emits nothing more and
 * its last particle is gone, so many checks depend on delay, duration and lifetime added together.
 */
#include "engine/effects/particle_effect.h"

#include "engine/core/time.h"
#include "engine/render/mesh.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class ParticleEffectTest : public EngineTest {
 protected:
  Ref<ParticleEffect> Playing(std::string_view fields) {
    // Doubled braces are literal ones for fmt, and the single pair takes the fields. They follow
    // playOnEnable, so the effect plays as soon as it is spawned.
    return Spawn(fmt::format("components: [{{ParticleEffect: {{playOnEnable: true, {}}}}}]", fields))
        ->Get<ParticleEffect>();
  }
};

TEST_F(ParticleEffectTest, LayersPlayStopAndFinishTogether) {
  const auto effect = Spawn(R"(
components: [{ParticleEffect: {burst: 5, lifetime: 0.2}}]
children: [{name: Late, components: [{ParticleEffect: {delay: 0.5, duration: 0.5, rate: 20, lifetime: 1}}]}]
)")
                          ->Get<ParticleEffect>();
  const auto late = effect->object()->Child(0)->Get<ParticleEffect>();
  RunFrames();
  EXPECT_TRUE(effect->HasFinished());

  effect->Play();
  EXPECT_FALSE(effect->HasFinished()) << "from the moment of the call";
  RunFrames();
  EXPECT_EQ(effect->ParticleCount(), 5);
  RunSeconds(0.4f);
  // After 0.4 seconds the root's own burst is dead, but its child waits until 0.5, so the effect
  // as a whole still plays.
  EXPECT_TRUE(effect->HasFinished(Children::Skip));
  EXPECT_TRUE(effect->IsPlaying());
  EXPECT_EQ(late->ParticleCount(), 0);
  RunSeconds(0.7f);
  // The child emits from 0.5 to 1.0 at 20 a second, which makes 10, and at about 1.1 none has
  // reached its lifetime of 1.
  EXPECT_NEAR(late->ParticleCount(), 10, 1);
  RunSeconds(1.f);
  EXPECT_TRUE(effect->HasFinished());
  EXPECT_FALSE(effect->IsPlaying());

  effect->Play();
  RunSeconds(0.8f);
  effect->Stop();
  EXPECT_FALSE(effect->IsPlaying());
  // Stop ends emission only. Particles born since 0.5 are still alive, and it takes Clear to
  // remove them.
  EXPECT_FALSE(effect->HasFinished());
  effect->Clear();
  EXPECT_TRUE(effect->HasFinished());
}

TEST_F(ParticleEffectTest, AFinishedEffectWakesToParticlesGivenByHandAndToPlay) {
  const auto effect = Playing("burst: 2, lifetime: 0.2");
  RunSeconds(0.5f);
  ASSERT_TRUE(effect->HasFinished());
  RunFrames(2);
  // The effect has finished and gone idle by now, so Emit has to start its ageing again as well as
  // add particles.
  effect->Emit(3);
  EXPECT_EQ(effect->ParticleCount(), 3);
  RunSeconds(0.5f);
  EXPECT_EQ(effect->ParticleCount(), 0) << "they age and die";
  EXPECT_TRUE(effect->HasFinished());

  RunFrames(2);
  effect->Play();
  RunFrames();
  EXPECT_EQ(effect->ParticleCount(), 2);
  RunSeconds(0.5f);
  EXPECT_FALSE(effect->IsPlaying()) << "and it finishes by itself again";
  EXPECT_TRUE(effect->HasFinished());
}

TEST_F(ParticleEffectTest, ALoopKeepsItsLimitAndRunsOutOnceUnlooped) {
  const auto effect = Playing("looping: true, duration: 1, rate: 1000, lifetime: 0.2, maxParticles: 50");
  RunSeconds(2.5f);
  // A rate of 1000 with a lifetime of 0.2 would keep 200 alive, so the limit of 50 is what holds.
  EXPECT_EQ(effect->ParticleCount(), 50);
  // This comes halfway through the third one-second round, which is still played out: emission
  // goes on at 2.9 seconds, stops at 3.0, and the last particles are gone by 3.2.
  effect->looping = false;
  RunSeconds(0.4f);
  EXPECT_TRUE(effect->IsEmitting());
  RunSeconds(0.4f);
  EXPECT_TRUE(effect->HasFinished());

  effect->object()->SetActive(false);
  effect->Play();
  EXPECT_TRUE(effect->HasFinished()) << "an inactive effect would never finish";
  effect->object()->SetActive(true);
  // Activation starts it through playOnEnable, which Playing sets.
  EXPECT_TRUE(effect->IsPlaying());
}

TEST_F(ParticleEffectTest, FlightMatchesAStepwiseSimulationAndStaysInBounds) {
  for (const float drag : {0.f, 3.f}) {
    const auto effect = Playing(fmt::format(
        "burst: 1, shape: {{axis: [0, 0, 1]}}, speed: 10, gravity: 8, drag: {}, lifetime: 1.1, size: 0.1", drag));
    // The turn takes the +Z axis to +X, and the scale of 2 doubles speed, gravity and size. That
    // gives the 20, 16 and 0.2 expected below. The pose is set before the first frame, in time for
    // the burst.
    effect->object()->SetEuler({0, 90, 0});
    effect->object()->SetLocalScale(Vec3(2.f));
    RunFrames(61);
    Vec3 position, velocity{20, 0, 0};
    // Ten thousand steps of 0.0001 make one second, the particle's age after 61 frames. The steps
    // are small enough for their error to stay below the tolerance of 0.02.
    for (int step = 0; step < 10000; ++step) {
      velocity += (kDown * 16.f - velocity * drag) * 1e-4f;
      position += velocity * 1e-4f;
    }
    const ParticleState particle = effect->Particles().at(0);
    EXPECT_LT(Distance(particle.position, position), 0.02f) << drag;
    EXPECT_LT(Distance(particle.velocity, velocity), 0.02f) << drag;
    EXPECT_FLOAT_EQ(particle.size, 0.2f);
    EXPECT_TRUE(effect->WorldBounds().Contains(particle.position));
  }
}

TEST_F(ParticleEffectTest, WorldParticlesStayBehindEvenlyAndLocalOnesRideAlong) {
  const auto tracks = Playing("looping: true, ratePerUnit: 2, lifetime: 9");
  const auto rider = Playing("burst: 1, space: Local, lifetime: 9");
  // Gives the effects a frame at the origin, so that the move has a starting point to measure
  // from.
  RunFrames();
  for (const auto& effect : {tracks, rider}) effect->object()->SetPosition({2, 0, 0});
  RunFrames();
  ASSERT_EQ(tracks->ParticleCount(), 4);
  // Two units at 2 per unit make 4 particles, spread along the way at 0.5, 1, 1.5 and 2 and not
  // heaped at the end.
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(tracks->Particles()[i].position.x, 0.5f * (i + 1), 1e-4f);
  EXPECT_EQ(rider->Particles().at(0).position.x, 2.f);

  tracks->object()->SetPosition({200, 0, 0});
  RunFrames();
  // At 2 per unit, the jump of 198 units would otherwise add 396.
  EXPECT_EQ(tracks->ParticleCount(), 4) << "a teleport leaves no trail";
}

TEST_F(ParticleEffectTest, ShapesGiveTheirPlacesAndDirections) {
  using Check = bool (*)(Vec3 position, Vec3 velocity);
  // No frame runs after Emit, so the checks see particles as they were born. At speed 1 the
  // velocity is a plain direction: on a hollow sphere of radius 2 the position must be twice it.
  // With 4 spokes, x or z must be zero.
  const std::pair<std::string, Check> cases[] = {
      {"{kind: Sphere, radius: 2, hollow: 1}", [](Vec3 p, Vec3 v) { return Distance(p, v * 2.f) < 1e-3f; }},
      {"{kind: Dome, radius: 2, axis: [-1, 0, 0]}", [](Vec3 p, Vec3 v) { return p.x <= 0 && Length(p) < 2.01f; }},
      {"{kind: Cone, axis: [0, 0, 1], angle: 10}", [](Vec3 p, Vec3 v) { return Angle(v, kForward) < 10.1f; }},
      {"{kind: Circle, radius: 1, hollow: 1, spokes: 4}",
       [](Vec3 p, Vec3 v) { return Distance(p, v) < 1e-3f && std::abs(p.x * p.z) + std::abs(p.y) < 1e-3f; }},
      {"{kind: Box, size: [2, 0, 0], center: [5, 1, 0]}",
       [](Vec3 p, Vec3 v) { return p.x >= 4 && p.x <= 6 && p.y == 1; }},
  };
  for (const auto& [shape, holds] : cases) {
    const auto effect = Playing("speed: 1, shape: " + shape);
    effect->Emit(50);
    const std::vector<ParticleState> particles = effect->Particles();
    for (const ParticleState& each : particles) EXPECT_TRUE(holds(each.position, each.velocity)) << shape;
    // Position and velocity are added because a shape may vary in just one of them: the cone's
    // particles can share a point, the box's a direction.
    EXPECT_NE(particles.at(0).position + particles[0].velocity, particles[1].position + particles[1].velocity) << shape;
  }
}

TEST_F(ParticleEffectTest, AConeTurnedAtRunTimeFansRoundItsNewAxis) {
  // Born on the rim, square to the axis, and flying within the cone's angle of it.
  const auto effect = Playing("speed: 1, shape: {kind: Cone, axis: [0, 0, 1], angle: 10, radius: 1, hollow: 1}");
  // kRight comes twice and kForward returns at the end, so the fan is checked for an unchanged
  // axis and for one used before.
  const Vec3 axes[] = {kForward, kRight, kRight, -kUp, kForward};
  for (int turn = 0; turn < std::ssize(axes); ++turn) {
    effect->shape.axis = axes[turn];
    // Removes the particles of the previous turn, which flew about the old axis.
    effect->Clear();
    effect->Emit(20);
    const std::vector<ParticleState> particles = effect->Particles();
    ASSERT_EQ(particles.size(), 20u);
    for (const ParticleState& each : particles) {
      EXPECT_NEAR(Dot(each.position, axes[turn]), 0.f, 1e-4f) << "turn " << turn;
      EXPECT_LT(Angle(each.velocity, axes[turn]), 10.1f) << "turn " << turn;
    }
  }
}

TEST_F(ParticleEffectTest, EmitsFromAnotherObjectsMeshAndAtAGivenPoint) {
  const Ref<Mesh> mesh = Spawn("{position: [10, 0, 0], scale: 2, components: [Mesh]}")->Get<Mesh>();
  mesh->SetModel(Model::Create({.vertices = {{kZero}, {kForward}, {kRight}}, .indices = {0, 1, 2}}));
  const auto effect = Playing("speed: 0");
  effect->object()->SetPose({0, 5, 0}, FromEuler(40, 40, 0));
  effect->object()->SetLocalScale({3, 1, 2});
  effect->shape.UseMesh(mesh);
  effect->Emit(30);
  ASSERT_EQ(effect->ParticleCount(), 30);
  for (const ParticleState& each : effect->Particles()) {
    // Scaled by 2 and moved to x = 10, the triangle covers x from 10 to 12 and z from 0 to 2. The
    // effect's own position, turn and scale must not show in the result.
    EXPECT_TRUE(Bounds({11, 0, 1}, {2.01f, 0.01f, 2.01f}).Contains(each.position));
  }

  DestroyNow(mesh->object());
  effect->Clear();
  effect->EmitAt({1, 2, 3}, 1.f, 0.5f, kRed);
  effect->EmitAt(Vec3(NAN), 1.f, 0.5f, kRed);
  // The point that is not a number adds no particle, and the mesh's destruction does not hinder
  // EmitAt.
  ASSERT_EQ(effect->ParticleCount(), 1);
  EXPECT_LT(Distance(effect->Particles()[0].position, Vec3(1, 2, 3)), 1e-4f);
  EXPECT_EQ(effect->Particles()[0].color, kRed);
}

TEST_F(ParticleEffectTest, OnlyUnscaledEffectsAgeInAPause) {
  const auto scaled = Playing("burst: 1, lifetime: 0.1");
  const auto unscaled = Playing("burst: 1, lifetime: 0.1, unscaled: true");
  Time::SetScale(0.f);
  // Twenty frames are a third of a second, well past the lifetime of 0.1, but scaled time stands
  // still.
  RunFrames(20);
  EXPECT_EQ(scaled->ParticleCount(), 1);
  EXPECT_TRUE(unscaled->HasFinished());
}

}  // namespace
}  // namespace engine
