/*
 * Plays the shooter tutorial from its opening camera move to the target's death. The phases follow
 * one another: the camera, the drive to the marker, a short wait and then the fight. AwaitDrive
 * and AwaitFight bring a test to the phase it needs, the second by way of the first. Time runs for
 * real in these helpers, so what a test needs during an earlier phase must be set up before it
 * calls them.
 */
#include "engine/audio/sound_source.h"
#include "engine/camera/virtual_camera.h"
#include "engine/effects/lines/line_renderer.h"
#include "engine/render/materials/material.h"
#include "game/analytics/analytics_events.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/framework/sound/sound_manager.h"
#include "game/robot/robot_fixture.h"
#include "game/tutorial/shooter/bc_ftue_controller.h"
#include "game/tutorial/shooter/bc_ftue_so.h"

namespace qz {
namespace {

/// The first fight on a bare floor: the player's robot, a target robot waiting to appear, a marker 8 ahead and the
/// opening camera. The real tutorial asset keeps the flags.
class FirstFightTest : public RobotTest {
 protected:
  void SetUp() override {
    RobotTest::SetUp();
    const Ref<PlayerInfoVariable> seat = Content::Load<PlayerInfoVariable>("test/seats/player");
    // The seat is filled before the scene is spawned, because the Player prefab is pointed at it
    // and builds its robot from it.
    seat->SetValue(std::make_shared<QZPlayerInfo>(std::make_shared<TestPersonalInfo>("player", true),
                                                  Content::Load<QZRobotStatsSO>("parts/loadout/PlayerRobotStats")));
    WriteContent("data/test/target_chassis.yaml", "{is: ItemSOVariable, m_InitialValue: parts/chassis/dozer}");
    // The same asset is named in the controller below, so the tests can read the health, the
    // default weapons and the saved flag that the fight uses.
    asset = Content::Load<BCFTUESO>("tutorial/bc_ftue");
    // A $ name refers to another object of this tree. Target starts inactive, and the fight itself
    // must switch it on.
    root = Spawn(R"(
children:
  - {name: Path1, position: [0, 20, -30]}
  - {name: Path2, position: [0, 18, -20]}
  - {name: Opening, components: [{VirtualCamera: {priority: 30, followMode: None}}]}
  - {name: Marker, position: [0, 0, 8]}
  - {use: robots/player, name: Player, set: {QZRobot.playerInfoVariable: test/seats/player}}
  - {use: robots/bot, name: Target, active: false, position: [0, 0, 30], set: {QZRobot.currentChassisInUse: test/target_chassis}}
  - name: Fight
    components:
      - BCFTUEController:
          m_PlayerRobot: $Player
          m_EnemyRobot: $Target
          m_CameraPath_1: $Path1
          m_CameraPath_2: $Path2
          m_StepPoint_1: $Marker
          m_CameraPath: $Opening
          m_LineMaterialPrefab: tutorial/guide_line
          m_BCFTUESO: tutorial/bc_ftue
)");
    fight = root->GetInChildren<BCFTUEController>();
    player = root->FindChild("Player")->Get<QZRobot>();
    target = root->FindChild("Target")->Get<QZRobot>();
    marker = root->FindChild("Marker");
  }

  /// Past the opening move and the set-up's waits: the robot may drive and the line leads to the marker.
  void AwaitDrive() {
    RunSeconds(4.2f);
    // A fatal failure ends this helper alone; the calling test runs on.
    ASSERT_TRUE(fight->IsDriving());
  }
  /// Puts the marker this far ahead of the start of the line, along the floor.
  void MarkerAt(float distance) {
    // Takes x from the line's start too, so that the distance along the floor is exactly the z
    // difference.
    const Vec3 from = fight->GuideLine()->object()->Position();
    marker->SetPosition(Vec3(from.x, 0.f, from.z + distance));
  }
  void AwaitFight() {
    AwaitDrive();
    // Well within the one unit that ends the drive. The wait after it covers the pause before the
    // target appears.
    MarkerAt(0.5f);
    RunSeconds(1.2f);
    ASSERT_TRUE(fight->IsFighting());
  }
  // Looked up on each call, because the robot has no chassis until the opening camera is done.
  Ref<CarPhysics> Car() const { return player->ChassisInstance()->CarPhysics(); }

  Ref<BCFTUESO> asset;
  Ref<SceneObject> root;
  Ref<BCFTUEController> fight;
  Ref<QZRobot> player;
  Ref<QZRobot> target;
  Ref<SceneObject> marker;
};

TEST_F(FirstFightTest, TheDefaultWeaponsGoBackIntoTheUpperSlotsWheneverTheFightStarts) {
  // A player who changed guns and quit before the target fell finds the lesson's guns again.
  Loadout("upper_1")->SetValue(Content::Load<ItemSO>("parts/guns/thumper"));
  // One slot holds another gun and the other is empty, so both kinds of change are put right.
  Loadout("upper_2")->SetValue(nullptr);
  asset->ActiveDefautWeapon();
  EXPECT_EQ(Loadout("upper_1")->value(), Ref<ItemSO>(asset->WeaponDefault_1));
  EXPECT_EQ(Loadout("upper_2")->value(), Ref<ItemSO>(asset->WeaponDefault_2));
}

TEST_F(FirstFightTest, TheOpeningLeadsToADriveThatEndsWithinOneUnitOfTheMarker) {
  RunSeconds(1.5f);
  EXPECT_FALSE(player->ChassisInstance()) << "the robot waits for the camera";
  AwaitDrive();
  EXPECT_EQ(player->TeamId(), 1);
  EXPECT_TRUE(Car()->CanMove());
  EXPECT_FALSE(root->FindChild("Opening")->Get<VirtualCamera>()->IsEnabled());
  struct Case {
    float distance;
    bool ends;
  };
  // The limit includes 1 itself. The case that ends the drive comes last, since the first one
  // needs a drive still going on.
  for (const Case each : {Case{1.05f, false}, Case{1.f, true}}) {
    SCOPED_TRACE(each.distance);
    Car()->SetCanMove(false);  // Holds the robot still while the marker is placed.
    MarkerAt(each.distance);
    Car()->SetCanMove(true);
    // One frame is enough to notice the marker and leaves the robot no time to drive closer to it.
    RunFrames(1);
    EXPECT_EQ(fight->IsDriving(), !each.ends);
  }
  EXPECT_FALSE(Car()->CanMove()) << "the robot waits at the marker";
  EXPECT_FALSE(fight->IsFighting());
  RunSeconds(1.1f);
  EXPECT_TRUE(fight->IsFighting());
  EXPECT_TRUE(Car()->CanMove());
  EXPECT_TRUE(target->object()->IsActive());
  EXPECT_EQ(target->TeamId(), 0);
  EXPECT_FLOAT_EQ(target->MaxHealth(), asset->EnemyHealth);
  EXPECT_FLOAT_EQ(target->Health(), asset->EnemyHealth);
}

TEST_F(FirstFightTest, ReachingTheMarkerAndTheTargetsArrivalAreHeard) {
  const auto sounds = Spawn("use: framework/sound_manager")->Get<SoundManager>();
  AwaitDrive();
  // Silence beforehand ties the sound heard below to the marker.
  ASSERT_FALSE(sounds->SFXAudioSource()->IsPlaying());
  MarkerAt(0.5f);
  RunFrames(1);
  ASSERT_FALSE(fight->IsDriving());
  EXPECT_TRUE(sounds->SFXAudioSource()->IsPlaying()) << "the marker is reached";
  // Otherwise the marker's sound could still be playing when the target appears and pass for its
  // sound.
  sounds->StopCurrentSFX();
  // Goes frame by frame, so that the check falls right at the start of the fight, before a short
  // sound can end.
  for (int frame = 0; frame < 200 && !fight->IsFighting(); ++frame) RunFrames(1);
  ASSERT_TRUE(fight->IsFighting());
  EXPECT_TRUE(sounds->SFXAudioSource()->IsPlaying()) << "the target appears";
}

TEST_F(FirstFightTest, TheLinesOwnMaterialGoesWithTheLesson) {
  AwaitDrive();
  const Ref<Material> material = fight->GuideLine()->SharedMaterial();
  ASSERT_TRUE(material);
  EXPECT_NE(material, Content::Load<Material>("tutorial/guide_line")) << "the line scrolls a copy";
  // The reference kept here does not hold the copy alive: it turns false once the material is
  // destroyed with the lesson.
  Destroy(root);
  RunFrames(1);
  EXPECT_FALSE(material);
}

TEST_F(FirstFightTest, TheLineToTheTargetVanishesWithinFifteenUnits) {
  AwaitFight();
  const Ref<SceneObject> body = target->ChassisInstanceTransform();
  const Vec3 from = fight->GuideLine()->object()->Position();
  // Half a unit beyond the limit, exactly on it and well inside: 15 itself already hides the line.
  for (const float distance : {15.5f, 15.f, 6.f}) {
    SCOPED_TRACE(distance);
    body->SetPosition(Vec3(from.x, body->Position().y, from.z + distance));
    // Puts the start of the line back, so that the distance stays the one chosen even if the robot
    // has moved.
    fight->GuideLine()->object()->SetPosition(from);
    RunFrames(1);
    const float width = fight->GuideLine()->startWidth;
    if (distance > 15.f) {
      EXPECT_GT(width, 0.f);
    } else {
      EXPECT_EQ(width, 0.f);
    }
  }
}

TEST_F(FirstFightTest, TheTargetsFallIsRememberedOnceAndStopsThePlayer) {
  AwaitFight();
  ASSERT_FALSE(asset->FTUEFightPPref->value());
  int endings = 0;
  // Registered before the first hit, so every ending is counted.
  GameEventHandler::OnInvoke().Add(root.get(), [&](EnumValue code, const EventParams&) {
    if (code == BCLogFTUEEventCode::EndCombat) ++endings;
  });
  // A target with 1 health left is still standing, so nothing is saved yet.
  target->SetHealth(1.f);
  EXPECT_FALSE(asset->FTUEFightPPref->value());
  target->SetHealth(0.f);
  target->SetHealth(0.f);  // A dead robot may hear of its health again.
  EXPECT_EQ(endings, 1);
  EXPECT_TRUE(asset->FTUEFightPPref->value());
  EXPECT_FALSE(Car()->CanMove());
  EXPECT_FALSE(fight->GuideLine()->object()->IsActive());
}

}  // namespace
}  // namespace qz
