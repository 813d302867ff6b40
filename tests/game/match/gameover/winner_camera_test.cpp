#include "engine/camera/camera_director.h"
#include "engine/camera/virtual_camera.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/match/gameover/pvp_winner_camera.h"
#include "game/match/level/qz_level_controller.h"
#include "game/match/match_events.h"
#include "game/match/record/qz_pvp_match.h"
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
  /// The round's level as the match makes it, without robots of its own, and its winner camera in place of the lone
  /// one.
  void UseTheLevelsCamera() {
    const Ref<SceneObject> held = Spawn("{use: match/level, without: [PvPRobotSpawner]}")->FindChild("WinnerCamera");
    ASSERT_TRUE(held) << "the level holds its winner camera";
    DestroyNow(shot->object());
    shot = held->Get<PvPWinnerCamera>();
    RunFrames(2);
  }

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

// The arena's floor ends behind the killer, where the stands would be: the shot is taken from over the floor.
TEST_F(WinnerCameraTest, TheShotIsTakenFromOverTheFloor) {
  Spawn("{layer: Ground, components: [BoxCollider: {center: [0, -0.5, 20], size: [60, 1, 50]}]}");
  RunFrames(1);
  Damage(winner, loser);
  LevelEnds(1);
  ASSERT_TRUE(shot->isPLayFatality());
  EXPECT_TRUE(Physics::Raycast(shot->FatalityCamPos(), -kUp, 50.f, LayerMask::Named({"Ground"})))
      << shot->FatalityCamPos().x << " " << shot->FatalityCamPos().y << " " << shot->FatalityCamPos().z;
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

// The clock ends the fight with the rival the healthier, so the level's winner, but no kills either side: the kill rule
// gives the match to the player, and the camera films the player's robot.
TEST_F(WinnerCameraTest, AFightThatTheKillsDecideFilmsTheSideThatWonIt) {
  winner->SetTeamId(1);
  ASSERT_NO_FATAL_FAILURE(UseTheLevelsCamera());
  winner->NotifyCompetitorJoined();
  loser->NotifyCompetitorJoined();
  GameEventHandler::Invoke(QZLevelEventCode::OnLevelEnded, std::vector<Ref<Competitor>>{loser}, 2);
  GameEventHandler::Invoke(QZPvPEventCode::OnRoundCompleted,
                           std::shared_ptr<PvPMatch>(QZPvPMatch::CreateMatch(nullptr, Mode::Normal, {})));
  ASSERT_TRUE(RunUntil([&] { return shot->Target() != nullptr; }, 1.5f));
  EXPECT_TRUE(shot->Target() == winner->ChassisInstanceTransform());
}

// Each round's level holds its winner camera, which knows the level's robots: a winner wrecked after the end, by a
// mine or a fall, hands the shot to one of them still standing.
TEST_F(WinnerCameraTest, AWinnerThatDiesAfterTheEndHandsTheShotToARobotStillStanding) {
  ASSERT_NO_FATAL_FAILURE(UseTheLevelsCamera());
  winner->NotifyCompetitorJoined();
  loser->NotifyCompetitorJoined();
  LevelEnds(2);
  ASSERT_TRUE(RunUntil([&] { return shot->Target() != nullptr; }, 1.5f));
  ASSERT_TRUE(shot->Target() == winner->ChassisInstanceTransform());
  winner->SetHealth(0.f);
  EXPECT_TRUE(shot->Winner() == loser);
  ASSERT_TRUE(RunUntil([&] { return shot->Target() == loser->ChassisInstanceTransform(); }, 1.5f));
}

// The end of a duel on a stage as the duel stages are built: a floor ringed by walls, a spectators' stand behind the
// north wall. Wherever the winner stands and whatever hides it, the camera that follows it keeps over the floor, out of
// the stand, and no wall comes between the two, on the way as where it stops.
TEST_F(WinnerCameraTest, TheCameraFilmsTheWinnerFromOverTheFloorAndNoWallHidesIt) {
  Spawn("{name: Floor, layer: Ground, components: [BoxCollider: {center: [0, -0.5, 0], size: [38, 1, 54]}]}");
  for (const std::string_view wall : {"[0, 1, 26.6], size: [38, 2.4, 1.2]", "[0, 1, -26.6], size: [38, 2.4, 1.2]",
                                      "[18.6, 1, 0], size: [1.2, 2.4, 54]", "[-18.6, 1, 0], size: [1.2, 2.4, 54]"})
    Spawn(fmt::format("{{layer: Wall, components: [BoxCollider: {{center: {}}}]}}", wall));
  const Bounds stand =
      Spawn("{use: stages/dressing/stands, position: [0, 0, 30.2], rotation: [0, 180, 0]}")->Get<Mesh>()->WorldBounds();
  const LayerMask walls = LayerMask::Named({"Wall"});
  struct Case {
    std::string_view what;
    Vec3 at;
    float yaw;
    std::vector<std::string_view> walls;  ///< Besides the stage's.
  };
  const std::vector<Case> cases{
      {"facing the stand from near the north wall", {0, 0, 19}, 0, {}},
      {"facing the east wall from near it", {12, 0, -4}, 90, {}},
      {"backed into the north wall, facing along it", {0, 0, 24.5}, 90, {}},
      {"facing a tall wall of cover", {0, 0, 0}, 0, {"position: [0, 5, 8], components: [BoxCollider: [20, 20, 1]]"}},
      {"in a closed room",
       {0, 0, 0},
       0,
       {"position: [0, 5, 7], components: [BoxCollider: [20, 20, 1]]",
        "position: [0, 5, -6], components: [BoxCollider: [20, 20, 1]]",
        "position: [6, 5, 0], rotation: [0, 90, 0], components: [BoxCollider: [20, 20, 1]]",
        "position: [-6, 5, 0], rotation: [0, 90, 0], components: [BoxCollider: [20, 20, 1]]",
        "position: [0, 12, 0], components: [BoxCollider: [20, 1, 20]]"}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    DestroyNow(shot->object());
    DestroyNow(winner->object());
    std::vector<Ref<SceneObject>> added;
    for (const std::string_view wall : each.walls) added.push_back(Spawn(fmt::format("{{layer: Wall, {}}}", wall)));
    winner = Robot("player", true, each.at, "", each.yaw);
    shot = Spawn("use: match/winner_camera")->Get<PvPWinnerCamera>();
    RunFrames(2);
    LevelEnds(2);
    bool everHidden = false, everInTheStand = false;
    for (int frame = 0; frame < 240; ++frame) {
      RunFrames(1);
      if (!Camera()->IsActiveSelf()) continue;
      const Vec3 eye = Camera()->Position();
      const Vec3 focus = winner->ChassisInstanceTransform()->Position() + Vec3(0, 0.8f, 0);
      // Short of the winner by as much as the killing shot's view is looked at: what it leans on hides nothing.
      const float distance = Length(focus - eye) - 2.f;
      everHidden |=
          distance > 0.f &&
          Physics::SphereCast(eye, 0.1f, Normalized(focus - eye), distance, walls, Triggers::Ignore).has_value();
      everInTheStand |= stand.Contains(eye);
    }
    EXPECT_TRUE(Camera()->IsActiveSelf());
    EXPECT_FALSE(everHidden);
    EXPECT_FALSE(everInTheStand);
    EXPECT_TRUE(Physics::Raycast(Camera()->Position(), -kUp, 50.f, LayerMask::Named({"Ground"}))) << "over the floor";
    if (each.walls.size() == 1) EXPECT_LT(Camera()->Position().z, 7.5f) << "it rose over the wall before it";
    for (const Ref<SceneObject>& wall : added) DestroyNow(wall);
  }
}

// A duel seen from the seat ends with the player's robot far behind a wall from the winner. The screen goes over to the
// winner without ever showing the wall between: the camera takes it over where the view stood, and flies on before
// the wall, where a blend from the seat would carry the view through it. Later cameras still blend in.
TEST_F(WinnerCameraTest, OnItsWayFromTheFightsViewNoWallHidesTheWinner) {
  Spawn("{layer: Wall, position: [0, 3, -20], components: [BoxCollider: [40, 6, 1]]}");
  const Ref<CameraDirector> director = FindInScenes<CameraDirector>();
  Spawn("{position: [0, 1.5, -30], components: [{VirtualCamera: {priority: 10, followMode: None, aims: false}}]}");
  RunFrames(2);
  const Ref<SceneObject> eye = director->object();
  ASSERT_LT(eye->Position().z, -25.f) << "the fight's view is on screen";
  LevelEnds(2);
  const LayerMask walls = LayerMask::Named({"Wall"});
  int hidden = 0, shown = 0;
  for (int frame = 0; frame < 240; ++frame) {
    RunFrames(1);
    if (!Camera()->IsActiveSelf() || director->ActiveCamera() != Camera()->Get<VirtualCamera>()) continue;
    ++shown;
    const Vec3 from = eye->Position();
    const Vec3 focus = winner->ChassisInstanceTransform()->Position() + Vec3(0, 0.8f, 0);
    const float distance = Length(focus - from) - 2.f;
    hidden += distance > 0.f &&
              Physics::SphereCast(from, 0.1f, Normalized(focus - from), distance, walls, Triggers::Ignore).has_value();
  }
  EXPECT_GT(shown, 150);
  EXPECT_EQ(hidden, 0);
  EXPECT_EQ(director->defaultBlend.style, BlendStyle::EaseInOut);
  EXPECT_EQ(director->defaultBlend.time, 1.2f);
}

// Crates stacked before the place the camera would film from hide the winner as a wall would, and the camera rises over
// them; the planks of a smashed crate flying across the view are gone before it could, and it keeps its place.
TEST_F(WinnerCameraTest, CratesStandingBeforeTheCameraAreRisenOverAndFlyingPlanksAreNot) {
  struct Case {
    std::string_view what;
    std::string_view body;
    bool risesOver;
  };
  const std::vector<Case> cases{
      {"a stack of crates", "", true},
      {"a plank flying across", ", {RigidBody: {useGravity: false}}", false},
  };
  const LayerMask scenery = LayerMask::Named({"Default"});
  DestroyNow(loser->object());  // Only the crates stand before the winner.
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    DestroyNow(shot->object());
    const Ref<SceneObject> crate =
        Spawn(fmt::format("{{position: [0, 2, 9], components: [{{BoxCollider: [4, 4, 1.6]}}{}]}}", each.body));
    shot = Spawn("use: match/winner_camera")->Get<PvPWinnerCamera>();
    RunFrames(2);
    const Vec3 focus = winner->ChassisInstanceTransform()->Position() + Vec3(0, 0.8f, 0);
    const Vec3 wanted = winner->ChassisInstanceTransform()->Position() + Vec3(0, 5, 12.5f);
    LevelEnds(2);
    RunSeconds(3.f);  // Over to the winner and settled.
    const Vec3 from = Camera()->Position();
    const float distance = Length(focus - from) - 2.f;
    const bool hidden =
        Physics::SphereCast(from, 0.1f, Normalized(focus - from), distance, scenery, Triggers::Ignore).has_value();
    if (each.risesOver) {
      EXPECT_FALSE(hidden) << from.x << " " << from.y << " " << from.z;
      EXPECT_GT(from.y, wanted.y + 0.5f) << "it rose";
    } else {
      EXPECT_LT(Length(from - wanted), 0.5f) << "nothing standing to rise over";
    }
    DestroyNow(crate);
  }
}

// The clock ends a duel with the rival standing where the camera would film the winner through it. The camera rises
// over the rival, as over a wall, and keeps its place where the rival stands clear of the view.
TEST_F(WinnerCameraTest, NoOtherRobotStandsBeforeTheWinner) {
  struct Case {
    std::string_view what;
    Vec3 rival;
    float yaw;
    bool inTheWay;  ///< Of the follow offset's place.
  };
  const std::vector<Case> cases{
      {"a rival between the two, near the winner", {0, 0, 4}, 90, true},
      {"a rival across the way, a little aside", {0.6f, 0, 3}, 0, true},
      {"a rival behind the winner", {0, 0, -6}, 0, false},
  };
  const auto rivalBefore = [&](Vec3 eye, Vec3 focus) {
    const float distance = Length(focus - eye) - 2.f;
    if (distance <= 0.f) return false;
    for (const CastHit& hit :
         Physics::SphereCastAll(eye, 0.1f, Normalized(focus - eye), distance, LayerMask::All(), Triggers::Ignore)) {
      if (hit.collider->object()->GetInParents<QZRobot>() == loser) return true;
    }
    return false;
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    DestroyNow(shot->object());
    DestroyNow(loser->object());
    loser = Robot("bot", false, each.rival, "EnemyPart", each.yaw);
    shot = Spawn("use: match/winner_camera")->Get<PvPWinnerCamera>();
    RunFrames(2);
    const Vec3 focus = winner->ChassisInstanceTransform()->Position() + Vec3(0, 0.8f, 0);
    const Vec3 wanted = winner->ChassisInstanceTransform()->Position() + Vec3(0, 5, 12.5f);
    ASSERT_EQ(rivalBefore(wanted, focus), each.inTheWay) << "the case stands as it says";
    LevelEnds(2);
    RunSeconds(2.5f);  // Over to the winner and settled.
    bool everHidden = false;
    for (int frame = 0; frame < 60; ++frame) {
      RunFrames(1);
      everHidden |=
          rivalBefore(Camera()->Position(), winner->ChassisInstanceTransform()->Position() + Vec3(0, 0.8f, 0));
    }
    EXPECT_TRUE(Camera()->IsActiveSelf());
    EXPECT_FALSE(everHidden);
    if (!each.inTheWay) EXPECT_LT(Length(Camera()->Position() - wanted), 0.5f) << "nothing to rise over";
  }
}

}  // namespace
}  // namespace qz
