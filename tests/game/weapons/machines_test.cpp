#include "engine/physics/rigid_body.h"
#include "game/ai/ai_bot_controller.h"
#include "game/robot/robot_fixture.h"
#include "game/weapons/crossbow/shooter_behaviour.h"
#include "game/weapons/electric/taser_gun_behavior.h"
#include "game/weapons/harpoon/harpoon_behaviour.h"
#include "game/weapons/harpoon/harpoon_bullet_collider.h"
#include "game/weapons/turret/turret_behavior.h"
#include "game/weapons/turret/turret_projectile_behavior_base.h"

namespace qz {
namespace {

/// The player's robot with one weapon of the shipped content, and an enemy in front of it that cannot fight back.
class MachinesTest : public RobotTest {
 protected:
  void SetUp() override {
    RobotTest::SetUp();
    Spawn("use: weapons/bullet_pool");
  }

  /// Both robots carry `part`, and `second` in the other upper slot if it is given.
  void Arm(std::string_view part, std::string_view slot = "upper_1", std::string_view chassis = "scrappy",
           std::string_view second = "") {
    Loadout("upper_1")->SetValue(nullptr);
    Loadout("upper_2")->SetValue(second.empty() ? nullptr : Content::Load<ItemSO>(fmt::format("parts/{}", second)));
    Content::Load<ItemSOVariable>("parts/loadout/chassis")
        ->SetValue(Content::Load<ItemSO>(fmt::format("parts/chassis/{}", chassis)));
    Loadout(slot)->SetValue(Content::Load<ItemSO>(fmt::format("parts/{}", part)));
    owner = Robot("player", true);
    enemy = Robot("bot", false, Vec3(0.f, 0.f, 40.f));
    enemy->object()->Get<AIBotController>()->SetEnabled(false);
    enemy->SetTeamId(1);
    enemy->SetDisarmed(true);
    for (const Ref<QZRobot>& robot : {owner, enemy}) robot->SetMaxHealth(1e6f);
    RunSeconds(3.1f);  // Past every weapon's random start.
    StartLevel();
  }

  void Place(Vec3 at) {
    const Ref<RigidBody> body = enemy->ChassisInstance()->RobotBaseBody();
    body->SetPosition(at);
    body->SetRotation(AngleAxis(180.f, kUp));
    body->SetVelocity(kZero);
  }
  Ref<SceneObject> Wall(float z) {
    // Deep as well as high: a bolt comes down at its target, and one that runs on meets it below the floor.
    const Ref<SceneObject> wall = Spawn("layer: Wall\ncomponents: [{BoxCollider: [6, 8, 0.3]}]");
    wall->SetPosition(Vec3(0.f, 0.f, z));
    return wall;
  }
  float Lost() const { return enemy->MaxHealth() - enemy->Health(); }

  Ref<QZRobot> owner, enemy;
};

// The sight line of a bolt used to have the length of the previous bolt: walls behind a nearer target blocked it, and
// walls before a farther one did not.
TEST_F(MachinesTest, ATeslaBoltIsBlockedByAWallBeforeItsTargetOnly) {
  Arm("machines/stormcoil");
  Place(Vec3(0.f, 0.f, 5.5f));
  RunSeconds(6.f);
  ASSERT_GT(Lost(), 0.f) << "a far target is struck";

  Place(Vec3(0.f, 0.f, 2.2f));
  const Ref<SceneObject> behind = Wall(3.8f);  // Nearer than the last bolt reached.
  float before = Lost();
  RunSeconds(6.f);
  EXPECT_GT(Lost(), before) << "a wall behind a nearer target does not block";

  DestroyNow(behind);
  Wall(1.7f);
  before = Lost();
  RunSeconds(6.f);
  EXPECT_EQ(Lost(), before) << "a wall before it does";
}

// A robot that had been in the sphere used to be struck through the part of its first body for good.
TEST_F(MachinesTest, ATeslaStrikesARobotAgainAfterItsBodyWasRebuilt) {
  Arm("machines/stormcoil");
  Place(Vec3(0.f, 0.f, 4.f));
  RunSeconds(6.f);
  ASSERT_GT(Lost(), 0.f);
  enemy->SetHealth(0.f);
  RunSeconds(0.3f);
  enemy->BuildRobot(false);
  enemy->SetMaxHealth(1e6f);
  Place(Vec3(0.f, 0.f, 4.f));
  RunSeconds(7.f);
  EXPECT_GT(Lost(), 0.f);
}

TEST_F(MachinesTest, AShockProdStunsWhatItTouchesAndLeavesPartsWithoutARobotAlone) {
  Arm("machines/shock_prod", "front", "dozer");
  const Ref<TaserGunBehavior> taser = owner->GetInChildren<TaserGunBehavior>();
  ASSERT_TRUE(taser);
  // A stage's part has a body but no robot: it used to be zapped through a robot that is not there.
  const Ref<SceneObject> crate =
      Spawn("components: [{RigidBody: {kinematic: true}}, {BoxCollider: 0.8}, QZObstaclePart]");
  crate->SetPosition(Vec3(0.f, 0.7f, 2.9f));
  RunSeconds(0.5f);
  EXPECT_TRUE(taser->IsReady());
  DestroyNow(crate);

  Place(Vec3(0.f, 0.f, 3.9f));
  RunSeconds(0.3f);
  EXPECT_GT(Lost(), 0.f);
  EXPECT_TRUE(enemy->IsStunned());
  EXPECT_FALSE(taser->IsReady()) << "recharging";
  Place(Vec3(0.f, 0.f, 12.f));
  RunSeconds(1.6f);
  EXPECT_FALSE(enemy->IsStunned());
  EXPECT_TRUE(taser->IsReady());
}

TEST_F(MachinesTest, AHarpoonDragsWhatItStrikesAndComesHome) {
  Arm("machines/whaler");
  const Ref<HarpoonBulletCollider> spear = owner->GetInChildren<HarpoonBulletCollider>();
  ASSERT_TRUE(spear);
  Place(Vec3(0.f, 0.f, 7.f));
  const auto gap = [&] { return Distance(enemy->ChassisInstance()->RobotBaseBody()->Position(), kZero); };
  float closest = gap();
  bool pulled = false;
  for (int frame = 0; frame < 240 && !pulled; ++frame) {
    RunFrames(1);
    pulled = spear->State() == HarpoonBulletState::Pulling;
  }
  ASSERT_TRUE(pulled);
  EXPECT_GT(Lost(), 0.f);
  bool home = false;
  for (int frame = 0; frame < 240 && !home; ++frame) {
    RunFrames(1);
    closest = std::min(closest, gap());
    home = spear->State() == HarpoonBulletState::OnHome;
  }
  EXPECT_LT(closest, 5.5f) << "reeled in from 7";
  EXPECT_TRUE(home);
}

// Each shot used to launch its arrow twice, one frame apart, and play its sound twice.
TEST_F(MachinesTest, ACrossbowLetsEachBoltFlyOnceWithOnePush) {
  Arm("machines/quarrel");
  Place(Vec3(0.f, 0.f, 7.f));
  const Ref<ShooterBehaviour> bow = owner->GetInChildren<ShooterBehaviour>();
  ASSERT_TRUE(bow);
  const int before = bow->ShotCount();
  float fastest = 0.f;
  for (int frame = 0; frame < 200 && bow->ShotCount() == before; ++frame) RunFrames(1);
  ASSERT_EQ(bow->ShotCount(), before + 1);
  const Ref<ArrowCollider> bolt = bow->Arrows().back();  // The pool turns: the one just shot went to the back.
  ASSERT_TRUE(bolt);
  for (int step = 0; step < 3; ++step) {
    Step();
    fastest = std::max(fastest, Length(bolt->object()->Get<RigidBody>()->Velocity()));
  }
  EXPECT_NEAR(fastest, 26.f, 2.f) << "one push of the bolt's launch force";
  RunSeconds(4.f);
  // A cycle is 1.35 s of the bow's clock.
  EXPECT_NEAR(bow->ShotCount() - before, 4, 1);
  EXPECT_GT(Lost(), 0.f);
}

// Three spots, three shells each, half a second apart after a lead of 0.2 s, and a rest of 3 s: 8.1 s a pass. The end
// of the level lets the volley under way finish and starts no other.
TEST_F(MachinesTest, AMortarLobsNineShellsAPassAndStopsWithTheLevel) {
  Arm("machines/mortar");
  std::vector<Ref<TurretProjectileBehaviorBase>> seen;
  const auto count = [&](float seconds) {
    for (float t = 0.f; t < seconds; t += 1.f / 60.f) {
      RunFrames(1);
      for (const auto& shell : owner->GetAllInChildren<TurretProjectileBehaviorBase>()) {
        if (std::ranges::find(seen, shell) == seen.end()) seen.push_back(shell);
      }
    }
    return static_cast<int>(seen.size());
  };
  EXPECT_EQ(count(8.f), 9) << "one pass";
  EXPECT_EQ(count(0.5f), 10) << "the next has begun";
  GameEventHandler::Invoke(QZLevelEventCode::OnLevelEnded, nullptr, nullptr);
  EXPECT_EQ(count(6.f), 12) << "the volley under way ends its three";
}

// A tesla's sphere used to be a piece of its robot's body: bolts stuck in it and prods stung it metres away.
TEST_F(MachinesTest, BoltsFlyThroughATeslaSphereToTheBodyInside) {
  Arm("machines/quarrel", "upper_1", "scrappy", "machines/stormcoil");
  Place(Vec3(0.f, 0.f, 8.f));
  const Ref<ShooterBehaviour> bow = owner->GetInChildren<ShooterBehaviour>();
  ASSERT_TRUE(bow);
  Ref<ArrowCollider> bolt;
  for (int frame = 0; frame < 300 && !bolt; ++frame) {
    RunFrames(1);
    for (const Ref<ArrowCollider>& each : bow->Arrows()) {
      if (each->HasCollided()) bolt = each;
    }
  }
  ASSERT_TRUE(bolt);
  EXPECT_GT(bolt->object()->Position().z, 5.f) << "at the body, not at the edge of the sphere";
}

}  // namespace
}  // namespace qz
