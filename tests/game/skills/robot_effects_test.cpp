/*
 * Puts timed effects on a robot through its combat effect controller and checks what the rest of
 * the game sees of them: the status bits, the particles on the chassis, the events raised and the
 * car's drive speed. Each test then runs past the effect's one second, so the return to normal is
 * checked as well as the change.
 */
#include "game/robot/robot_fixture.h"
#include "game/skills/effects/combat_effect_controller.h"
#include "game/skills/effects/kinds/slow_effect.h"
#include "game/skills/effects/kinds/stun_effect.h"

namespace qz {
namespace {

using RobotEffectsTest = RobotTest;

TEST_F(RobotEffectsTest, AStunnedRobotStandsShowsItsStarsOnItsBodyAndTellsTheBus) {
  const Ref<QZRobot> robot = Robot("player", true);
  StartLevel();
  ASSERT_FALSE(robot->IsStunned());
  std::vector<EnumValue> raised;
  // Keeps only the applied and removed codes, so that other events on the shared bus cannot upsets
  // the exact, ordered comparison at the end.
  GameEventHandler::OnInvoke().Add(robot.get(), [&raised](EnumValue code, const EventParams&) {
    if (code == RobotStatusEventCode::OnRobotEffectApplied || code == RobotStatusEventCode::OnRobotEffectRemoved) {
      raised.push_back(code);
    }
  });
  robot->CombatEffectController()->ApplyEffect(std::make_shared<StunEffect>(1.f, false, nullptr, true));
  EXPECT_TRUE(robot->IsStunned());
  EXPECT_NE(robot->CombatEffectStatuses() & static_cast<int>(CombatEffectStatuses::Stunned), 0);
  const Ref<StunParticleHolder> holder = robot->object()->Get<StunParticleHolder>();
  ASSERT_TRUE(holder && holder->stunParticle());
  EXPECT_TRUE(holder->stunParticle()->object()->IsUnder(robot->ChassisInstance()->object()));
  EXPECT_TRUE(holder->stunParticle()->IsPlaying());
  RunSeconds(1.1f);
  EXPECT_FALSE(robot->IsStunned());
  EXPECT_FALSE(holder->stunParticle()->IsPlaying());
  EXPECT_EQ(raised, (std::vector<EnumValue>{RobotStatusEventCode::OnRobotEffectApplied,
                                            RobotStatusEventCode::OnRobotEffectRemoved}));
}

TEST_F(RobotEffectsTest, ASlowedCarDrivesSlower) {
  const Ref<QZRobot> robot = Robot("player", true);
  const Ref<CarPhysics> car = robot->ChassisInstance()->CarPhysics();
  // Read before the slow is applied, since it is the baseline for both comparisons below.
  const float speed = car->DriveSpeed();
  robot->CombatEffectController()->ApplyEffect(std::make_shared<SlowEffect>(1.f, 0.6f, 0.5f, false, nullptr));
  // A slow of 0.6 takes that share off the speed and leaves 1 - 0.6 = 0.4 of it.
  EXPECT_NEAR(car->DriveSpeed(), speed * 0.4f, 1e-4f);
  RunSeconds(1.1f);
  EXPECT_NEAR(car->DriveSpeed(), speed, 1e-4f);
}

}  // namespace
}  // namespace qz
