#include <gtest/gtest.h>

#include "engine/effects/lines/line_renderer.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/physics/rigid_body.h"
#include "game/boosters/booster.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/robot/body/collision_records.h"
#include "game/stage/obstacles/hazard_fixture.h"
#include "game/stage/obstacles/props/pulley.h"
#include "game/stage/obstacles/props/pulley_anchor.h"
#include "game/stage/obstacles/props/scaffold_break_handle.h"
#include "game/stage/obstacles/traps/tank_mine_trap.h"
#include "game/weapons/weapons_events.h"

namespace qz {
namespace {

class PulleyTest : public HazardTest {
 protected:
  Ref<SceneObject> Crane(Vec3 at) {
    const Ref<SceneObject> root = Spawn("use: stages/hazards/pulley");
    root->SetPosition(at);
    return root;
  }
  static Ref<PulleyAnchor> AnchorOf(const Ref<SceneObject>& crane) {
    return crane->FindChild("Anchor")->Get<PulleyAnchor>();
  }
};

// A light bump leaves the bollard standing; a hard ram tears it loose and the crate drops with its booster. So again
// for the robot built anew, on a second crane.
TEST_F(PulleyTest, AHardRamBreaksTheAnchorAndALightBumpDoesNot) {
  for (int life = 0; life < 2; ++life) {
    SCOPED_TRACE(life);
    const float x = life * 20.f;
    const Ref<SceneObject> crane = Crane(Vec3(x, 0.f, 0.f));
    const Ref<PulleyAnchor> anchor = AnchorOf(crane);
    RunFrames(2);
    Place(victim, Vec3(x - 3.f, 0.3f, -3.f));
    Drive(victim, kForward, 0.1f);
    RunSeconds(0.5f);
    EXPECT_FALSE(anchor->HasBroken()) << "a bump";
    Place(victim, Vec3(x - 3.f, 0.3f, -12.f));
    Drive(victim, kForward, 1.5f);
    EXPECT_TRUE(anchor->HasBroken()) << "a ram";
    RunSeconds(2.f);
    EXPECT_LT(crane->FindChild("Wheel/Pivot/Load")->Position().y, 1.f) << "the crate lies on the ground";
    Place(victim, Vec3(x + 10.f, 0.3f, 10.f));
    if (life == 0) Respawn();
  }
}

// A weapon's hit on the bollard breaks it; the crate flies on along its swing, the cable's end follows it for 1.5 s and
// then reels in to the wheel; the booster's goal is the bollard until then, and the crate after.
TEST_F(PulleyTest, AWeaponHitDropsTheLoadAlongItsSwingAndTheCableReelsIn) {
  const Ref<SceneObject> crane = Crane(kZero);
  const Ref<PulleyAnchor> anchor = AnchorOf(crane);
  const Ref<Pulley> pulley = crane->GetInChildren<Pulley>();
  const Ref<Booster> booster = crane->GetInChildren<Booster>();
  const Ref<RigidBody> load = crane->FindChild("Wheel/Pivot/Load")->Get<RigidBody>();
  const Ref<LineRenderer> cable = crane->FindChild("Wheel/Cable")->Get<LineRenderer>();
  RunSeconds(0.6f);
  EXPECT_NEAR(Distance(booster->GetTargetPoint(), anchor->object()->Position()), 0.f, 0.01f);
  const Vec3 direction = pulley->CurrentDirection();
  ASSERT_GT(Length(direction), 0.5f) << "swinging";
  const Ref<QZPart> gun = victim->PartInstances().at(1).Parts.at(0);
  GameEventHandler::Invoke(CollisionEventCode::OnPartCollide, gun, anchor->object()->Get<Collider>(), 0.f);
  ASSERT_TRUE(anchor->HasBroken());
  RunFrames(3);
  EXPECT_GT(Dot(load->Velocity(), direction), 3.f) << "thrown on along the swing";
  RunSeconds(1.f);
  EXPECT_LT(Distance(cable->points[2], load->Position()), 1.5f) << "following the crate";
  EXPECT_GT(Distance(booster->GetTargetPoint(), anchor->object()->Position()), 1.f);
  RunSeconds(3.f);
  EXPECT_TRUE(pulley->HasUnhooked());
  EXPECT_LT(Distance(cable->points[2], cable->points[1]), Distance(load->Position(), cable->points[1]) - 1.f)
      << "reeling in";
}

// A bollard with no ground within 1 below it breaks by itself.
TEST_F(PulleyTest, AnAnchorWithoutGroundBelowBreaks) {
  const Ref<SceneObject> crane = Crane(Vec3(0.f, 5.f, 0.f));
  RunFrames(2);
  EXPECT_TRUE(AnchorOf(crane)->HasBroken());
}

using ScaffoldTest = HazardTest;

// A weapon's damage leaves the scaffold standing; a mine's blast beside it shatters it: the way opens, and the planks
// fly and are gone a few seconds later.
TEST_F(ScaffoldTest, OnlyABlastShattersIt) {
  const Ref<SceneObject> scaffold = Spawn("use: stages/hazards/scaffold");
  const Ref<ScaffoldBreakHandle> handle = scaffold->Get<ScaffoldBreakHandle>();
  const Ref<QZPart> gun = victim->PartInstances().at(1).Parts.at(0);
  handle->ReceiveDamage(*gun, 50.f);
  RunFrames(2);
  EXPECT_FALSE(handle->IsBroken());
  const Ref<TankMineTrap> mine =
      Spawn("{use: stages/hazards/land_mine, position: [0, 0, 2]}")->GetInChildren<TankMineTrap>();
  RunFrames(2);
  mine->ReceiveDamage(*gun, 0.f);
  RunSeconds(0.3f);
  ASSERT_TRUE(handle->IsBroken());
  EXPECT_FALSE(scaffold->Get<BoxCollider>()->IsEnabled());
  const Ref<SceneObject> plank = scaffold->FindChild("Debris/Plank1");
  ASSERT_TRUE(plank);
  RunSeconds(0.5f);
  EXPECT_GT(Length(plank->Get<RigidBody>()->Velocity()) + Distance(plank->Position(), Vec3(-0.8f, 1.25f, 0.f)), 0.5f)
      << "thrown";
  RunSeconds(4.f);
  EXPECT_FALSE(plank) << "cleared away";
}

}  // namespace
}  // namespace qz
