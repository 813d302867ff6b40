#include "engine/camera/camera_director.h"
#include "engine/camera/virtual_camera.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/match/gameover/pvp_winner_camera.h"
#include "game/match/match_events.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/qz_robot.h"
#include "game/robot/robot_events.h"
#include "game/robot/robot_fixture.h"
#include "game/skills/summons/drone_behavior.h"

namespace qz {
namespace {

class WinnerCameraTest : public RobotTest {
 protected:
  void SetUp() override {
    RobotTest::SetUp();
    Spawn("components: [Camera, CameraDirector]");
    shot = Spawn("use: match/winner_camera")->Get<PvPWinnerCamera>();
    winner = Robot("player", true, {0, 0, 0});
    loser = Robot("bot", false, {0, 0, 4});
    RunFrames(2);
  }

  /// The killing blow of `attacker`'s body on `victim`, as a robot announces the damage it took.
  static void Damage(const Ref<QZRobot>& attacker, const Ref<QZRobot>& victim) {
    GameEventHandler::Invoke(RobotStatusEventCode::OnRobotDamaged, victim, 50.f, 0.f,
                             Ref<Object>(attacker->ChassisInstance()));
  }
  void LevelEnds(int survivors) {
    GameEventHandler::Invoke(QZLevelEventCode::OnLevelEnded, std::vector<Ref<Competitor>>{winner}, survivors);
  }
  Ref<SceneObject> Camera() const { return shot->object()->FindChild("Camera"); }

  Ref<PvPWinnerCamera> shot;
  Ref<QZRobot> winner, loser;
};

TEST_F(WinnerCameraTest, AKillingBlowThatEndsTheFightIsShownFromBesideTheTwoThenTheCameraGoesToTheWinner) {
  Damage(winner, loser);
  LevelEnds(1);
  ASSERT_TRUE(shot->isPLayFatality());
  RunFrames(1);
  EXPECT_TRUE(Camera()->IsActiveSelf());
  EXPECT_EQ(Camera()->Position(), shot->FatalityCamPos());
  EXPECT_FALSE(shot->Target()) << "the winner is filmed only after the shot";
  RunSeconds(1.2f);
  EXPECT_TRUE(shot->Target() == winner->ChassisInstanceTransform());
  EXPECT_EQ(FindInScenes<CameraDirector>()->defaultBlend.time, 1.2f) << "blends to the winner at the timings' pace";
}

// A called drone's blow counts as its robot's: the killing shot films the drone's owner and its victim.
TEST_F(WinnerCameraTest, ADronesKillingBlowIsItsOwnersBlow) {
  const Ref<DroneBehavior> drone = Spawn("use: skills/missile_drone")->Get<DroneBehavior>();
  ASSERT_TRUE(drone);
  drone->Init(winner, nullptr, 0.1f, 1.f, 5.f, 10.f, 3.f);
  GameEventHandler::Invoke(RobotStatusEventCode::OnRobotDamaged, loser, 50.f, 0.f, Ref<Object>(drone));
  LevelEnds(1);
  EXPECT_TRUE(shot->isPLayFatality());
}

TEST_F(WinnerCameraTest, TheShotIsTakenWhereNoWallBlocksTheView) {
  Damage(winner, loser);
  LevelEnds(1);
  const Vec3 open = shot->FatalityCamPos();
  // The same end again with a wall over that place: another pose that sees both robots is taken.
  DestroyNow(shot->object());
  Spawn(fmt::format("{{layer: Wall, position: [{}, {}, {}], components: [BoxCollider: [3, 3, 3]]}}", open.x, open.y,
                    open.z));
  shot = Spawn("use: match/winner_camera")->Get<PvPWinnerCamera>();
  RunFrames(2);
  Damage(winner, loser);
  LevelEnds(1);
  EXPECT_GT(Length(shot->FatalityCamPos() - open), 1.f);
}

TEST_F(WinnerCameraTest, AFightEndedByTheClockHasNoKillingShotAndAnEarlierBlowDoesNotCount) {
  const Ref<SceneObject> eye = FindInScenes<CameraDirector>()->object();
  eye->SetPosition({30, 20, -30});
  Damage(winner, loser);
  RunFrames(1);
  LevelEnds(1);
  EXPECT_FALSE(shot->isPLayFatality()) << "the blow came a frame before the end";
  RunFrames(1);
  EXPECT_FALSE(Camera()->IsActiveSelf());
  LevelEnds(2);
  EXPECT_FALSE(shot->isPLayFatality());
  ASSERT_TRUE(RunUntil([&] { return Camera()->IsActiveSelf(); }, 1.5f));
  EXPECT_TRUE(shot->Target() == winner->ChassisInstanceTransform());
  EXPECT_LT(Length(Camera()->Position() - Vec3(30, 20, -30)), 3.f) << "it sets out from the view on screen";
}

}  // namespace
}  // namespace qz
