#include <gtest/gtest.h>

#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/ui/graphics/image.h"
#include "game/robot/body/qz_part.h"
#include "game/stage/obstacles/hazard_fixture.h"
#include "game/stage/obstacles/traps/explosion_hits.h"
#include "game/stage/obstacles/traps/spike_trap.h"
#include "game/stage/obstacles/traps/tank_mine_trap.h"
#include "game/stage/obstacles/traps/time_bomb.h"

namespace qz {
namespace {

using TrapsTest = HazardTest;

// The spikes stab whoever stands on them on each thrust and bounce a survivor up, and do so again for a robot built
// anew after its death.
TEST_F(TrapsTest, SpikesStabAndBounceARobotAgainAfterItsRespawn) {
  Spawn("use: stages/hazards/spike_trap");
  for (int life = 0; life < 2; ++life) {
    SCOPED_TRACE(life);
    Place(victim, Vec3(0.f, 0.3f, 0.f));
    const float before = victim->Health();
    float highest = 0.f;  // The body's height: it rests at about 0.3, and rising spikes lift it to about 1.
    Step(static_cast<int>(5.5f / Time::kPhysicsStep),
         [&] { highest = std::max(highest, BodyOf(victim)->Position().y); });
    EXPECT_NEAR(before - victim->Health(), 60.f, 1.f) << "one stab of the spikes' attack a cycle";
    EXPECT_GT(highest, 1.8f) << "bounced";
    if (life == 0) Respawn();
  }
}

// A robot that the stab would kill is not bounced.
TEST_F(TrapsTest, SpikesDoNotBounceARobotTheyKill) {
  Spawn("use: stages/hazards/spike_trap");
  victim->SetHealth(50.f);
  Place(victim, Vec3(0.f, 0.3f, 0.f));
  float highest = 0.f;  // The body's height: it rests at about 0.3, and rising spikes lift it to about 1.
  Step(static_cast<int>(2.5f / Time::kPhysicsStep), [&] { highest = std::max(highest, BodyOf(victim)->Position().y); });
  EXPECT_LT(highest, 1.3f) << "only shoved by the rising spikes";
}

// A mine goes off under a robot, hurts it once however many of its pieces are in reach and throws it; a second mine
// beside it stays, as mines spare explosives.
TEST_F(TrapsTest, AMineHurtsAndThrowsARobotOnceAndSparesTheNextMine) {
  const Ref<TankMineTrap> mine = Spawn("use: stages/hazards/land_mine")->Get<TankMineTrap>();
  const Ref<SceneObject> other = Spawn("use: stages/hazards/land_mine");
  other->SetPosition(Vec3(-2.f, 0.f, -2.f));
  Place(victim, Vec3(1.5f, 0.3f, 0.f));
  RunFrames(3);
  const float before = victim->Health();
  Place(victim, Vec3(0.5f, 0.3f, 0.f));
  float fastest = 0.f;
  Step(20, [&] { fastest = std::max(fastest, Length(BodyOf(victim)->Velocity())); });
  EXPECT_TRUE(!mine || mine->IsExploded());
  EXPECT_NEAR(before - victim->Health(), 100.f, 1.f);
  EXPECT_GT(fastest, 2.f) << "thrown";
  ASSERT_TRUE(other);
  EXPECT_FALSE(other->Get<TankMineTrap>()->IsExploded());
  RunSeconds(3.f);
  EXPECT_FALSE(mine) << "gone once its blast has played";
}

// The same mine field hurts a robot built again after its death.
TEST_F(TrapsTest, AMineHurtsARespawnedRobot) {
  Respawn();
  Spawn("use: stages/hazards/land_mine");
  Place(victim, Vec3(0.5f, 0.3f, 0.f));
  const float before = victim->Health();
  RunSeconds(0.5f);
  EXPECT_NEAR(before - victim->Health(), 100.f, 1.f);
}

// A robot bumping the bomb arms it; it blows up 5 s later, though the robot has left, hurts it and sets off a mine
// beside it. Its dial shows from the arming on, turned to the camera, and empties as the time runs out.
TEST_F(TrapsTest, ABumpedBombBlowsUpLaterAndSetsOffAMine) {
  const Ref<SceneObject> camera =
      Spawn("{name: Camera, tag: MainCamera, position: [0, 9, -13], rotation: [32, 0, 0], components: [Camera]}");
  const Ref<TimeBomb> bomb = Spawn("use: stages/hazards/time_bomb")->GetInChildren<TimeBomb>();
  const Ref<TankMineTrap> mine = Spawn("{use: stages/hazards/land_mine, position: [-2, 0, 0]}")->Get<TankMineTrap>();
  const Ref<SceneObject> timer = bomb->object()->FindChild("Timer");
  const Ref<Image> dial = timer->FindChild("Dial")->Get<Image>();
  RunFrames(2);
  EXPECT_FALSE(dial->object()->IsActive()) << "hidden until armed";
  Place(victim, Vec3(4.f, 0.3f, 0.f));
  Drive(victim, -kRight, 1.f);
  ASSERT_TRUE(bomb->IsCountingDown());
  Place(victim, Vec3(2.f, 0.3f, 1.f));
  const float before = victim->Health();
  RunSeconds(4.f);
  EXPECT_FALSE(bomb->IsExploded());
  EXPECT_TRUE(dial->object()->IsActive());
  EXPECT_GT(dial->fillAmount(), 0.f);
  EXPECT_LT(dial->fillAmount(), 0.25f) << "most of the time gone";
  EXPECT_NEAR(timer->Position().y, bomb->object()->Position().y + 1.05f, 0.01f);
  EXPECT_GT(Dot(timer->Forward(), Normalized(timer->Position() - camera->Position())), 0.99f)
      << "its face to the camera";
  RunSeconds(1.5f);
  ASSERT_TRUE(bomb->IsExploded());
  EXPECT_GE(before - victim->Health(), 100.f - 1.f) << "the bomb's blast, and perhaps the mine's";
  RunSeconds(3.f);
  EXPECT_FALSE(bomb) << "gone with its holder";
  EXPECT_FALSE(mine) << "set off by the bomb";
}

// What one blast reaches under each kind's rules: the robot once, by one of its parts; a part on no robot, and another
// mine, as the rules say; never the blast's own object; and nothing a second time.
TEST_F(TrapsTest, ABlastReachesEachThingOnceAsItsRulesSay) {
  const Ref<SceneObject> self = Spawn("components: [{BoxCollider: [0.5, 0.5, 0.5]}, TankMineTrap]");
  const Ref<SceneObject> loose = Spawn("{position: [-1, 0, 0], components: [QZPart, {BoxCollider: [0.5, 0.5, 0.5]}]}");
  const Ref<SceneObject> mine = Spawn("{use: stages/hazards/land_mine, position: [0, 0, -1.5]}");
  Place(victim, Vec3(1.5f, 0.3f, 0.f));
  RunFrames(2);
  struct Case {
    const char* blast;
    BlastRules rules;
    bool reachesLoosePart, reachesMine;
  };
  for (const auto& [blast, rules, reachesLoosePart, reachesMine] :
       {Case{"mine", {}, true, false}, Case{"bomb", {.spareExplosives = false}, true, true},
        Case{"barrel", {.loosePartsAreOthers = false}, false, false}}) {
    SCOPED_TRACE(blast);
    ExplosionHits hits;
    const BlastReach reach = hits.Sweep(*self, kZero, 3.f, rules);
    ASSERT_EQ(reach.robotParts.size(), 1u);
    EXPECT_EQ(reach.robotParts[0]->RobotChassis(), victim->ChassisInstance());
    const auto reached = [&](const Ref<SceneObject>& object) {
      return std::ranges::any_of(reach.others,
                                 [&](const Ref<IDamagable>& other) { return other == object->Get<IDamagable>(); });
    };
    EXPECT_EQ(reached(loose), reachesLoosePart);
    EXPECT_EQ(reached(mine), reachesMine);
    EXPECT_FALSE(reached(self));
    const BlastReach again = hits.Sweep(*self, kZero, 3.f, rules);
    EXPECT_TRUE(again.robotParts.empty() && again.others.empty()) << "each thing once a blast";
  }
}

// Lava destroys a robot that drives into it.
TEST_F(TrapsTest, LavaDestroysARobotThatTouchesIt) {
  Spawn("use: stages/hazards/lava");
  Place(victim, Vec3(0.f, 0.5f, 0.f));
  RunSeconds(0.5f);
  EXPECT_LE(victim->Health(), 0.f);
}

}  // namespace
}  // namespace qz
