#include <gtest/gtest.h>

#include "engine/physics/rigid_body.h"
#include "engine/render/mesh.h"
#include "game/stage/obstacles/hazard_fixture.h"
#include "game/stage/obstacles/props/obstacle_break.h"
#include "game/stage/obstacles/towers/projectile_turret.h"
#include "game/stage/obstacles/towers/tower_turret.h"

namespace qz {
namespace {

class TowerTurretTest : public HazardTest {
 protected:
  /// The shipped tower at the world's -Z, all of whose spots are `spot`.
  Ref<TowerTurret> Tower(Vec3 spot, std::string_view extra = "") {
    const std::string at = fmt::format("[{}, {}, {}]", spot.x, spot.y, spot.z + 12.f);
    return Spawn(
               fmt::format("{{use: stages/hazards/tower_turret, position: [0, 0, -12], with: {{a: {0}, b: {0}, c: {0}, "
                           "d: {0}}}{1}}}",
                           at, extra))
        ->Get<TowerTurret>();
  }

  /// A shell of the shipped template, not thrown.
  Ref<ProjectileTurret> Shell(Vec3 at) {
    return Spawn(fmt::format("{{use: stages/hazards/tower_shell, position: [{}, {}, {}]}}", at.x, at.y, at.z))
        ->Get<ProjectileTurret>();
  }
};

// Shells come down on the marked spot: the robot standing there is hurt and knocked away, and so is the same robot
// built again after its death.
TEST_F(TowerTurretTest, ShellsHurtAndKnockAwayTheRobotOnTheSpotAgainAfterItsRespawn) {
  Tower(Vec3(0.f, 0.f, 8.f));
  for (int life = 0; life < 2; ++life) {
    SCOPED_TRACE(life);
    Place(victim, Vec3(0.f, 0.3f, 8.f));
    const float before = victim->Health();
    bool knocked = false;
    for (int i = 0; i < 300 && victim->Health() == before; ++i) {
      RunFrames(1);
      Place(victim, Vec3(0.f, 0.3f, 8.f));
    }
    ASSERT_LT(victim->Health(), before) << "a shell landed";
    for (int i = 0; i < 10; ++i) {
      Step();
      knocked |= Length(BodyOf(victim)->Velocity()) > 1.f;
    }
    EXPECT_TRUE(knocked);
    EXPECT_FLOAT_EQ(before - victim->Health(), 50.f * (1.f - victim->ChassisInstance()->Resistance()));
    if (life == 0) Respawn();
  }
}

struct KnockCase {
  float health;
  bool knocked;
};

class ShellKnockBack : public TowerTurretTest, public testing::WithParamInterface<KnockCase> {};

// A robot is knocked away only while it keeps more health than a shell deals: 120 leaves 70, 90 leaves 40.
TEST_P(ShellKnockBack, OnlyARobotThatStaysWellIsKnockedAway) {
  victim->ChassisInstance()->SetResistance(0.f);
  victim->SetHealth(GetParam().health);
  Place(victim, Vec3(0.f, 0.3f, 8.f));
  RunFrames(2);
  const Ref<ProjectileTurret> shell = Shell(Vec3(0.f, 0.5f, 5.f));
  const Ref<QZPart> body = victim->ChassisInstance();
  body->ReceiveDamage(*shell, 0.f);
  shell->ForceObject(body);
  Step();
  EXPECT_FLOAT_EQ(victim->Health(), GetParam().health - 50.f);
  EXPECT_EQ(Length(BodyOf(victim)->Velocity()) > 1.f, GetParam().knocked);
}

INSTANTIATE_TEST_SUITE_P(Health, ShellKnockBack, testing::Values(KnockCase{120.f, true}, KnockCase{90.f, false}));

// A shell that lands on a breakable prop takes 50 from it; one that lands on a hazard's piece, which has no robot to
// push, just bursts.
TEST_F(TowerTurretTest, AShellHurtsABreakablePropAndBurstsOnAHazard) {
  const Ref<ObstacleBreak> crate =
      Spawn("{use: stages/props/breakable_crate, position: [4, 0, 4], set: {HiddenReward.m_IsActiveGif: false}}")
          ->Get<ObstacleBreak>();
  const Ref<ProjectileTurret> onCrate = Shell(Vec3(4.f, 4.f, 4.f));
  onCrate->FireFoward(Vec3(4.f, 0.2f, 4.f));
  Spawn("{use: stages/hazards/spike_trap, position: [-4, 0, 4], with: {delay: 100}}");
  const Ref<ProjectileTurret> onSpikes = Shell(Vec3(-4.f, 4.f, 4.f));
  onSpikes->FireFoward(Vec3(-4.f, -0.2f, 4.f));
  RunSeconds(0.5f);
  EXPECT_FALSE(onCrate) << "burst";
  EXPECT_FALSE(onSpikes) << "burst";
  EXPECT_EQ(crate->Health(), 50.f);
}

// In turn, a spot at the world's origin counts as none: the tower passes over it and shells the next.
TEST_F(TowerTurretTest, InTurnASpotAtTheOriginIsPassedOver) {
  Spawn(R"(
use: stages/hazards/tower_turret
position: [0, 0, -12]
with: {a: [0, -0.03, 12], b: [0, 0, 20], c: [0, -0.03, 12], d: [0, 0, 20]}
set: {TowerTurret._isFireRandom: false}
)");
  Place(victim, Vec3(0.f, 0.3f, 8.f));
  const float before = victim->Health();
  RunSeconds(7.f);
  EXPECT_LT(victim->Health(), before) << "the spot after the origin was shelled";
}

}  // namespace
}  // namespace qz
