#include "engine/physics/rigid_body.h"
#include "game/ai/ai_bot_controller.h"
#include "game/robot/robot_fixture.h"
#include "game/weapons/lasers/lazer_gun_behavior.h"
#include "game/weapons/lasers/ruzazorezu_lazer_gun_auto_aim.h"
#include "game/weapons/lasers/ruzazorezu_lazer_gun_behaviour.h"
#include "game/weapons/lasers/ruzazorezu_lazer_missile.h"
#include "game/weapons/rockets/homing_position_generator.h"
#include "game/weapons/rockets/rocket_artillery_behaviour.h"
#include "game/weapons/rockets/rocket_artillery_bullet.h"
#include "game/weapons/rockets/rocket_behaviour.h"
#include "game/weapons/rockets/rocket_bullet_collider.h"

namespace qz {
namespace {

/// The player's robot with one special gun in its first upper slot, facing enemies that never fight back.
class SpecialGunsTest : public RobotTest {
 protected:
  void Arm(std::string_view part) {
    Loadout("upper_1")->SetValue(Content::Load<ItemSO>(fmt::format("parts/specials/{}", part)));
    Loadout("upper_2")->SetValue(nullptr);
    player = Robot("player", true);
    StartLevel();
  }
  Ref<QZRobot> Enemy(std::string_view seat, Vec3 at, int team = 1) {
    const Ref<QZRobot> robot = Robot(seat, false, at, team == 0 ? "PlayerPart" : "EnemyPart");
    robot->object()->Get<AIBotController>()->SetEnabled(false);
    robot->SetTeamId(team);
    robot->SetDisarmed(true);
    robot->SetMaxHealth(1e6f);
    robot->SetHealth(1e6f);
    return robot;
  }
  template <class T>
  Ref<T> Weapon() const {
    return player->object()->GetInChildren<T>(Inactive::Include);
  }
  static float Lost(const Ref<QZRobot>& robot) { return robot->MaxHealth() - robot->Health(); }

  Ref<QZRobot> player;
};

// One orb a cycle: it charges, flies along the barrel and bursts on the enemy, which loses one hit of the part however
// many of its pieces the blast reaches, and is knocked away from the cannon; the cannon's own robot is never hurt.
TEST_F(SpecialGunsTest, TheOrbCannonHurtsEachRobotInItsBlastOnceAndKnocksItBack) {
  Arm("orb_cannon");
  const Ref<QZRobot> enemy = Enemy("bot", Vec3(0.f, 0.f, 8.f));
  const Ref<RuzazorezuLazerGunBehaviour> gun = Weapon<RuzazorezuLazerGunBehaviour>();
  ASSERT_TRUE(gun);
  const float hit = gun->QzPart()->GetDamage();
  ASSERT_TRUE(RunUntil([&] { return Lost(enemy) > 0.f; }, 3.f + 3.5f)) << "a shot lands after the start delay";
  EXPECT_FLOAT_EQ(Lost(enemy), hit);
  const Ref<RigidBody> body = enemy->ChassisInstance()->RobotBaseBody();
  const Vec3 struck = body->Position();
  RunSeconds(0.3f);
  const Vec3 moved = body->Position() - struck;
  EXPECT_GT(moved.z, 0.05f) << "pushed along the orb's flight";
  EXPECT_LT(std::abs(moved.x), moved.z / 4.f);
  // The next orb follows a whole cycle later.
  const float afterOne = Lost(enemy);
  RunSeconds(2.5f);
  EXPECT_FLOAT_EQ(Lost(enemy), afterOne);
  ASSERT_TRUE(RunUntil([&] { return Lost(enemy) > afterOne; }, 1.5f));
  EXPECT_EQ(player->Health(), player->MaxHealth());
}

// An orb in flight when its robot is rebuilt still bursts and goes; the part that fired it is gone, so it hurts no one.
TEST_F(SpecialGunsTest, AnOrbOutlivesItsCannonAndHurtsNoOneOnceThePartIsGone) {
  Arm("orb_cannon");
  const Ref<QZRobot> enemy = Enemy("bot", Vec3(0.f, 0.f, 14.f));
  Ref<RuzazorezuLazerMissile> orb;
  ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(orb = FindInScenes<RuzazorezuLazerMissile>()); }, 7.f));
  player->BuildRobot(false);
  ASSERT_TRUE(RunUntil([&] { return !orb; }, 3.f)) << "the orb finishes";
  EXPECT_EQ(Lost(enemy), 0.f);
}

// A rack of six fires from the top row down, right to left; its rockets chase only living robots of other teams, and
// one rocket hurts only what it touches, once.
TEST_F(SpecialGunsTest, SalvoRocketsChaseOnlyLivingEnemiesAndHitOnce) {
  Arm("salvo");
  const Ref<RocketArtilleryBehaviour> salvo = Weapon<RocketArtilleryBehaviour>();
  ASSERT_TRUE(salvo);
  const std::vector<Vec3>& rack = salvo->BulletSpawnPoints();
  ASSERT_EQ(rack.size(), 6u);
  for (size_t i = 1; i < rack.size(); ++i) {
    EXPECT_TRUE(rack[i - 1].y > rack[i].y || (rack[i - 1].y == rack[i].y && rack[i - 1].x > rack[i].x)) << i;
  }
  // Nearer than the enemy: a teammate and a dead enemy, neither of them a target.
  Enemy("bot2", Vec3(-5.f, 0.f, 3.f), 0);
  const Ref<QZRobot> dead = Enemy("bot3", Vec3(5.f, 0.f, 3.f));
  dead->SetHealth(0.f);
  const Ref<QZRobot> enemy = Enemy("bot", Vec3(0.f, 0.f, 11.f));

  std::vector<Ref<RocketArtilleryBullet>> flying;
  ASSERT_TRUE(RunUntil(
      [&] {
        flying.clear();
        for (const Ref<RocketArtilleryBullet>& rocket : FindAllInScenes<RocketArtilleryBullet>()) {
          if (!rocket->BulletRb()->IsKinematic()) flying.push_back(rocket);
        }
        return flying.size() == 6;
      },
      3.f + 3.f + 1.f))
      << "after the start delay and the first filling of the rack";
  for (const Ref<RocketArtilleryBullet>& rocket : flying) {
    ASSERT_TRUE(rocket->Target());
    EXPECT_TRUE(rocket->Target()->IsUnder(enemy->object())) << "each chases the living enemy";
  }
  // Rockets land a frame or more apart: each loss of health is one rocket.
  int hits = 0;
  float health = enemy->Health();
  const auto countHits = [&] {
    if (enemy->Health() < health) ++hits;
    health = enemy->Health();
    return false;
  };
  (void)RunUntil(countHits, 3.f);
  EXPECT_EQ(hits, 6) << "all six land, each once";
}

// Rockets away when their launcher's logic goes, as at its robot's death, still land, with the part's damage.
TEST_F(SpecialGunsTest, SalvoRocketsLandAfterTheirLauncherIsGone) {
  Arm("salvo");
  const Ref<QZRobot> enemy = Enemy("bot", Vec3(0.f, 0.f, 9.f));
  const Ref<RocketArtilleryBehaviour> salvo = Weapon<RocketArtilleryBehaviour>();
  ASSERT_TRUE(RunUntil(
      [&] {
        return std::ranges::any_of(
            FindAllInScenes<RocketArtilleryBullet>(),
            [](const Ref<RocketArtilleryBullet>& each) { return !each->BulletRb()->IsKinematic(); });
      },
      7.f));
  DestroyComponentNow(salvo);
  EXPECT_TRUE(RunUntil([&] { return Lost(enemy) > 0.f; }, 3.f));
}

TEST_F(SpecialGunsTest, AHomingTargetWithoutSolidBoxesIsAimedAtItsOrigin) {
  const Ref<SceneObject> target = Spawn("components: [RigidBody, {BoxCollider: {size: 1, trigger: true}}]");
  const Ref<HomingPositionGenerator> points = target->Add<HomingPositionGenerator>();
  EXPECT_EQ(points->GetRandomPoint(), kZero);
  const Ref<SceneObject> solid = Spawn("components: [RigidBody, {BoxCollider: {size: [4, 1, 4]}}]");
  const Ref<HomingPositionGenerator> spread = solid->Add<HomingPositionGenerator>();
  spread->Initialize(0.8f, 10);
  ASSERT_EQ(spread->Points().size(), 10u);
  for (size_t i = 0; i < 10; ++i) {
    EXPECT_LE(std::abs(spread->Points()[i].x), 2.f);
    for (size_t j = 0; j < i; ++j) EXPECT_GE(Distance(spread->Points()[i], spread->Points()[j]), 0.8f);
  }
}

// The beam sweeps out from in front of the robot onto the enemy; the burning collider then rides on the enemy's car,
// and the enemy burns. Aimed at a wall, the beam ends on the wall and the collider waits at the gun, harmless.
TEST_F(SpecialGunsTest, TheSweeperPutsItsBurnOnTheRobotItsBeamTouches) {
  Arm("sweeper");
  const Ref<QZRobot> enemy = Enemy("bot", Vec3(0.f, 0.f, 6.f));
  const Ref<LazerGunBehavior> sweeper = Weapon<LazerGunBehavior>();
  ASSERT_TRUE(sweeper);
  const Ref<SceneObject> burn = player->object()->FindDescendant("BeamHit");
  const Ref<SceneObject> car = enemy->ChassisInstance()->CarPhysics()->object();
  ASSERT_TRUE(RunUntil([&] { return burn->IsActiveSelf() && Distance(burn->Position(), car->Position()) < 0.01f; },
                       3.f + 1.5f + 2.f))
      << "the beam reaches the enemy";
  EXPECT_TRUE(RunUntil([&] { return Lost(enemy) > 0.f; }, 0.5f));
  ASSERT_TRUE(RunUntil([&] { return !sweeper->IsOnLazer(); }, 5.f));
  const float burnt = Lost(enemy);
  RunSeconds(1.5f);
  EXPECT_EQ(Lost(enemy), burnt) << "no burn while it rests";
}

TEST_F(SpecialGunsTest, TheSweeperBeamEndsOnAWall) {
  Arm("sweeper");
  Spawn("name: Wall\nlayer: Wall\ntag: Wall\nposition: [0, 1, 5]\ncomponents: [{BoxCollider: [8, 4, 1]}]");
  const Ref<LazerGunBehavior> sweeper = Weapon<LazerGunBehavior>();
  ASSERT_TRUE(RunUntil([&] { return sweeper->IsOnLazer(); }, 3.f + 2.f));
  RunSeconds(1.f);
  const Ref<SceneObject> impact = player->object()->FindDescendant("BeamImpact");
  EXPECT_TRUE(impact->IsActiveSelf());
  EXPECT_NEAR(impact->Position().z, 4.5f, 0.05f) << "on the wall's face";
  EXPECT_LT(Distance(player->object()->FindDescendant("BeamHit")->Position(), sweeper->object()->Position()), 0.01f);
}

// One rocket every two seconds, each of them gone with the pod.
TEST_F(SpecialGunsTest, ARocketPodFiresOnceACycleAndItsRocketsGoWithIt) {
  Arm("rocket_pod");
  const Ref<RocketBehaviour> pod = Weapon<RocketBehaviour>();
  ASSERT_TRUE(pod);
  const auto launched = [&] {
    const Ref<SceneObject> container = pod->RocketWorldSpaceContainer();
    return container ? container->ChildCount() : 0;
  };
  ASSERT_TRUE(RunUntil([&] { return launched() == 1; }, 3.f + 2.2f)) << "two halves of a cycle after the start";
  RunSeconds(1.9f);
  EXPECT_EQ(launched(), 1);
  EXPECT_TRUE(RunUntil([&] { return launched() == 2; }, 0.2f));
  const Ref<SceneObject> container = pod->RocketWorldSpaceContainer();
  Destroy(pod->QzPart()->object());
  RunFrames(2);
  EXPECT_FALSE(container) << "its rockets went with it";
}

// A pod rocket bursts on the enemy: one hit, and the rocket is gone two seconds later.
TEST_F(SpecialGunsTest, APodRocketBurstsOnceOnWhatItMeets) {
  Arm("rocket_pod");
  const Ref<QZRobot> enemy = Enemy("bot", Vec3(0.f, 0.f, 8.f));
  Ref<RocketBulletCollider> rocket;
  ASSERT_TRUE(RunUntil(
      [&] {
        for (const Ref<RocketBulletCollider>& each : FindAllInScenes<RocketBulletCollider>()) {
          if (each->HasExploded()) rocket = each;
        }
        return static_cast<bool>(rocket);
      },
      3.f + 2.f + 1.f));
  RunSeconds(0.1f);
  EXPECT_FLOAT_EQ(Lost(enemy), Weapon<RocketBehaviour>()->QzPart()->GetDamage());
  EXPECT_TRUE(RunUntil([&] { return !rocket; }, 2.1f));
}

// The cannon's barrel dips towards the floor under the robot that needs the least change of pitch, whatever their
// distances; a robot without a computer driver's radar keeps its barrel level.
TEST_F(SpecialGunsTest, TheOrbCannonPitchesTowardsTheRobotNeedingTheLeastTurn) {
  Loadout("upper_1")->SetValue(Content::Load<ItemSO>("parts/specials/orb_cannon"));
  Loadout("upper_2")->SetValue(nullptr);
  const Ref<QZRobot> bot = Robot("bot3", false, kZero, "PlayerPart");
  bot->object()->Get<AIBotController>()->SetEnabled(false);
  player = Robot("player", true, Vec3(-10.f, 0.f, 0.f));
  DestroyComponentNow(player->object()->Get<AIBotController>());  // Before its cannon's radar looks for one.
  Enemy("bot", Vec3(1.f, 0.f, 4.f));
  const Ref<QZRobot> far = Enemy("bot2", Vec3(-1.f, 0.f, 14.f));
  const Ref<RuzazorezuLazerGunAutoAim> aim = bot->object()->GetInChildren<RuzazorezuLazerGunAutoAim>();
  const Ref<RuzazorezuLazerGunAutoAim> level = player->object()->GetInChildren<RuzazorezuLazerGunAutoAim>();
  ASSERT_TRUE(aim && level);
  // It wakes with its cannon, after the start delay.
  RunSeconds(3.5f);
  EXPECT_EQ(aim->AimTarget, far->ChassisInstanceTransform());
  EXPECT_LT(std::abs(aim->SignedAngle()), 0.5f) << "on its mark";
  // The barrel runs along its bone's +Y.
  const float dip = -glm::degrees(std::asin(aim->object()->Up().y));
  EXPECT_GT(dip, 1.f) << "dipped towards the floor";
  EXPECT_LT(dip, 8.01f) << "no lower than its data allows";
  EXPECT_FALSE(level->AimTarget);
  EXPECT_NEAR(level->object()->Up().y, 0.f, 1e-3f) << "level";
}

}  // namespace
}  // namespace qz
