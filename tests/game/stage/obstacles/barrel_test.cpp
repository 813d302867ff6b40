#include <gtest/gtest.h>

#include "engine/physics/rigid_body.h"
#include "game/stage/obstacles/hazard_fixture.h"
#include "game/stage/obstacles/props/gasoline_barrel.h"
#include "game/stage/obstacles/traps/tank_mine_trap.h"

namespace qz {
namespace {

class BarrelTest : public HazardTest {
 protected:
  void SetUp() override {
    HazardTest::SetUp();
    shooter = Robot("bot2", false, Vec3(0.f, 0.f, -20.f), "PlayerPart");
    Hold(shooter);
  }

  Ref<GasolineBarrel> Barrel(Vec3 at) {
    const Ref<SceneObject> holder = Spawn("use: stages/hazards/gasoline_barrel");
    holder->SetPosition(at);
    return holder->GetInChildren<GasolineBarrel>();
  }

  /// A shot of the shooter's gun that lands on the barrel.
  void Shoot(const Ref<GasolineBarrel>& barrel) {
    const Ref<QZPart> gun = shooter->PartInstances().at(1).Parts.at(0);
    const Ref<RigidBody> body = barrel->object()->Get<RigidBody>();
    GameEventHandler::Invoke(CollisionEventCode::OnPartCollide, gun, CollisionInfo(body, kForward, body->Position()),
                             0.f);
  }

  Ref<QZRobot> shooter;
};

// A shot sets the barrel off: a robot beside it loses the blast's damage and is thrown, and a robot that then stands
// in the fire below burns a wave of 6 every 0.2 s for 3 s. The same holds for a robot built again after its death,
// and the holder goes once all is over.
TEST_F(BarrelTest, AShotBarrelBlastsThrowsAndBurnsRobotsAgainAfterTheirRespawn) {
  for (int life = 0; life < 2; ++life) {
    SCOPED_TRACE(life);
    const Vec3 at(0.f, 0.f, 10.f * life);
    const Ref<GasolineBarrel> barrel = Barrel(at);
    Place(victim, at + Vec3(2.f, 0.3f, 0.f));
    RunFrames(3);
    const float before = victim->Health();
    Shoot(barrel);
    EXPECT_TRUE(barrel->IsBroken());
    EXPECT_NEAR(before - victim->Health(), 100.f, 1.f);
    float fastest = 0.f;
    Step(10, [&] { fastest = std::max(fastest, BodyOf(victim)->Velocity().x); });
    EXPECT_GT(fastest, 4.f) << "thrown away from the barrel";

    Place(victim, at + Vec3(0.8f, 0.3f, 0.f));
    const float burning = victim->Health();
    RunSeconds(3.5f);
    const float burnt = burning - victim->Health();
    EXPECT_GE(burnt, 6.f * 8.f);
    EXPECT_LE(burnt, 6.f * 15.f);
    EXPECT_FALSE(barrel) << "the holder goes with the fire and the splinters";
    if (life == 0) Respawn();
  }
}

// A robot that the blast leaves with no more than the blast's damage is not thrown; a mine in reach is spared.
TEST_F(BarrelTest, AWeakRobotIsNotThrownAndMinesAreSpared) {
  const Ref<GasolineBarrel> barrel = Barrel(kZero);
  const Ref<TankMineTrap> mine = Spawn("use: stages/hazards/land_mine")->Get<TankMineTrap>();
  mine->object()->SetPosition(Vec3(-2.f, 0.f, 0.f));
  victim->SetHealth(180.f);
  Place(victim, Vec3(2.f, 0.3f, 0.f));
  RunFrames(3);
  Shoot(barrel);
  float fastest = 0.f;
  Step(10, [&] { fastest = std::max(fastest, BodyOf(victim)->Velocity().x); });
  EXPECT_LT(fastest, 2.f);
  ASSERT_TRUE(mine);
  EXPECT_FALSE(mine->IsExploded());
}

// A robot resting against the barrel leaves it standing; one crashing into it sets it off.
TEST_F(BarrelTest, ACrashBreaksTheBarrelAndRestingAgainstItDoesNot) {
  const Ref<GasolineBarrel> barrel = Barrel(kZero);
  Place(victim, Vec3(1.3f, 0.3f, 0.f));
  RunSeconds(0.5f);
  EXPECT_FALSE(barrel->IsBroken()) << "touched";
  Place(victim, Vec3(8.f, 0.3f, 0.f));
  Drive(victim, -kRight, 1.5f);
  EXPECT_TRUE(barrel->IsBroken()) << "crashed into";
}

}  // namespace
}  // namespace qz
