/*
 * Stages a duel and checks when the pilots' faces appear over it, what they show and when they go.
 * Blows reach the face system as damage events; a heavy enough beating of the player by the rival
 * sets both pilots' emotions and shows their group, and a cool-down follows. The setup chooses
 * mode and seat before spawning the room, and starts the match only after both robots' infos are
 * handed over. The last test builds the small display robot, which takes no part in the fight.
 */
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/texture/render_texture.h"
#include "engine/ui/graphics/texture_image.h"
#include "engine/ui/ui_group.h"
#include "game/garage/pilots/character_emotion_system.h"
#include "game/garage/pilots/character_model_robot.h"
#include "game/garage/pilots/character_room_pvp.h"
#include "game/garage/pilots/character_system.h"
#include "game/home/mode_variable.h"
#include "game/items/parts/qz_chassis_so.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/robot_fixture.h"

namespace qz {
namespace {

// The shipped room and faces over a duel: the player's pilot and the rival's, each with its view.
class EmotionScreenTest : public RobotTest {
 protected:
  void SetUp() override {
    RobotTest::SetUp();
    Content::Load<ModeVariable>("arenas/chosen_mode")->SetValue(Mode::Normal);
    // The pre-match screens seat the rival's pilot.
    Content::Load<ItemSOVariable>("pilots/pilots/seat1")->SetValue(Content::Load<ItemSO>("pilots/pilots/bolt"));
    room = Spawn("use: match/pilot_room")->Get<CharacterRoomPVP>();
    faces =
        Spawn("{canvas: 0, rect: fill, children: [{use: match/pilot_faces}]}")->GetInChildren<CharacterEmotionSystem>();
    player = Robot("player", true);
    rival = Robot("bot", false, {6, 0, 0}, "EnemyPart");
    Content::Load<PlayerInfoVariable>("match/player_info")->SetValue(player->PlayerInfoVariable()->value());
    GameEventHandler::Invoke(CharacterRoomEvent::OnBuildRobotCharacterSinglePVP, rival->PlayerInfoVariable());
    GameEventHandler::Invoke(QZPvPEventCode::OnMatchStarted, nullptr);
    RunFrames(1);
  }
  float Shown() const { return faces->object()->Get<UiGroup>()->alpha(); }
  /// Five blows of one of the attacker's guns, as the victim's health reports them, together `share` of its health.
  static void Beat(const Ref<QZRobot>& attacker, const Ref<QZRobot>& victim, float share) {
    // Entry 0 of the part instances is the chassis, so entry 1 is the first mounted part; `at`
    // throws if the robot carries none.
    const Ref<Object> gun = attacker->PartInstances().at(1).Parts.at(0);
    for (int blow = 0; blow < 5; ++blow) {
      // The damage is a fraction of maximum health split over five blows: a share of 0.3 of 1000
      // health gives five blows of 60.
      GameEventHandler::Invoke(RobotStatusEventCode::OnRobotDamaged, victim, victim->MaxHealth() * share / 5.f, 0.f,
                               gun);
    }
  }

  Ref<CharacterRoomPVP> room;
  Ref<CharacterEmotionSystem> faces;
  Ref<QZRobot> player, rival;
};

TEST_F(EmotionScreenTest, AHeavyBeatingOfThePlayerShowsBothPilotsFeelingIt) {
  ASSERT_TRUE(room->CharacterPlayer());
  ASSERT_EQ(room->CharacterOpponents().size(), 1u);
  EXPECT_EQ(Shown(), 0.f);
  Beat(rival, player, 0.3f);
  // No frame runs between the blows and these checks, so the faces must open within the event call
  // itself.
  ASSERT_TRUE(faces->IsPlayingEmotion());
  EXPECT_EQ(Shown(), 1.f);
  const auto screens = faces->object()->GetAllInChildren<TextureImage>();
  ASSERT_EQ(screens.size(), 2u);
  EXPECT_EQ(screens[0]->texture(), room->PlayerCharacterInfo()->RenderTexture()) << "the player's own pilot, left";
  EXPECT_EQ(screens[1]->texture(), room->OpponentCharacterInfos()[0]->RenderTexture());
  const CharacterState hurt = room->CharacterPlayer()->CurrentState();
  EXPECT_TRUE(hurt == CharacterState::Angry || hurt == CharacterState::Panic) << EnumName(hurt);
  EXPECT_EQ(room->CharacterOpponents()[0]->CurrentState(), CharacterState::Excited);
  EXPECT_NE(room->CharacterPlayer()->CurrentEmotionState(), CharacterEmotions::None);

  RunSeconds(1.6f);
  EXPECT_EQ(Shown(), 0.f);
  EXPECT_EQ(room->CharacterPlayer()->CurrentEmotionState(), CharacterEmotions::None);
  Beat(rival, player, 0.3f);
  EXPECT_EQ(Shown(), 0.f) << "not again before the cool-down";
  RunSeconds(10.f);
  EXPECT_FALSE(faces->IsPlayingEmotion());
}

// Each face is filmed at about the pixels of its screen, which are fewer than it was made with on most phones, and
// shown unsquashed.
TEST_F(EmotionScreenTest, TheFacesAreFilmedAtThePixelsTheyAreShownAt) {
  const Ref<CharacterInfo> view = room->PlayerCharacterInfo();
  const auto screen = faces->object()->GetAllInChildren<TextureImage>().at(0);
  // The side follows the screen's width, not its height: from 540 to 1080 it doubles from 116 to
  // 232, although the height grows two and a half times. At 2160 the cap kLargestSide applies.
  for (const auto& [width, height, side] :
       {std::tuple(540, 960, 116), std::tuple(1080, 2400, 232), std::tuple(2160, 3840, CharacterInfo::kLargestSide)}) {
    Screen::SetSize(width, height);
    RunFrames(1);
    Beat(rival, player, 0.3f);
    ASSERT_TRUE(faces->IsPlayingEmotion()) << width;
    const Ref<RenderTexture> texture = view->RenderTexture();
    EXPECT_EQ(texture->size(), Vec2i(side)) << width;
    EXPECT_EQ(view->RenderCamera()->target, texture) << "the camera films into the texture shown";
    EXPECT_EQ(screen->texture(), texture);
    const Vec2 shown = screen->object()->Get<UiRect>()->size();
    EXPECT_NEAR(shown.x / shown.y, static_cast<float>(texture->width()) / texture->height(), 0.005f)
        << "the face is shown in the shape it is filmed in";
    // Long enough for this showing to end and its cool-down to pass; otherwise the next size's
    // beating would open no faces and the assertion above would stop the test.
    RunSeconds(12.f);
  }
}

TEST_F(EmotionScreenTest, BlowsBetweenOthersOrTooFewToCountShowNothing) {
  const Ref<QZRobot> third = Robot("bot2", false, {-6, 0, 0}, "PlayerPart");
  // At 40% this beating is heavier than the 30% that opens the faces elsewhere, so what keeps them
  // shut is who fights: the player's robot has no part in it.
  Beat(third, rival, 0.4f);
  EXPECT_EQ(Shown(), 0.f);
  Beat(rival, player, 0.1f);
  RunSeconds(2.5f);
  Beat(rival, player, 0.1f);
  EXPECT_EQ(Shown(), 0.f) << "a quarter of the health within two seconds, not spread over longer";
}

TEST_F(EmotionScreenTest, AHiddenMatchScreenShowsNoFacesAndStartsNothing) {
  int warnings = 0;
  // Counts warnings and anything graver, so a start on the hidden screen that merely logs a
  // complaint fails the test too.
  const LogListener listener([&](const LogEntry& entry) { warnings += entry.level >= LogLevel::Warning; });
  faces->object()->Parent()->SetActive(false);
  Beat(rival, player, 0.3f);
  EXPECT_FALSE(faces->IsPlayingEmotion());
  EXPECT_EQ(warnings, 0);
  faces->object()->Parent()->SetActive(true);
  // No time has passed since the hidden beating, so this also shows that it started no cool-down.
  Beat(rival, player, 0.3f);
  EXPECT_TRUE(faces->IsPlayingEmotion()) << "shown again, it takes the next beating";
}

// The small robot beside a pilot: a third of the size, the chassis and the parts of its slots, and no news of it.
TEST_F(EmotionScreenTest, ADisplayRobotShowsItsChassisAndPartsSmallAndQuietly) {
  int spawned = 0;
  // Registered after the setup has built the two fighting robots, so the count leaves them out.
  GameEventHandler::AddActionEvent(RobotStatusEventCode::OnModelSpawned, room.get(), [&spawned] { ++spawned; });
  const auto robot = Spawn("components: [{CharacterModelRobot: {isPreview: true}}]")->Get<CharacterModelRobot>();
  EXPECT_FALSE(robot->BuildRobot(true)) << "no chassis, no robot";
  const auto chassis = Content::Load<QZChassisSO>("parts/chassis/scrappy");
  robot->SetChassisSO(chassis);
  ASSERT_EQ(robot->BuildRobot(true), robot);
  EXPECT_EQ(robot->object()->LocalScale(), Vec3(0.3f));
  ASSERT_TRUE(robot->ChassisInstance());
  // Counting starts at 1 for the chassis, which is entry 0 of the part instances. A slot adds one
  // only if it has a variable that holds a part: four slots with one empty give 4.
  size_t slots = 1;
  for (const auto& slot : chassis->slots) slots += slot.PartVariableSO && slot.PartVariableSO->value() ? 1 : 0;
  EXPECT_EQ(robot->PartInstances().size(), slots);
  EXPECT_EQ(robot->PartInstances()[0].Parts[0], robot->ChassisInstance());
  const Ref<QZChassis> first = robot->ChassisInstance();
  robot->BuildRobot(false);
  // `first` reads false once its object is destroyed; the frame lets the removal take effect.
  RunFrames(1);
  EXPECT_FALSE(first) << "a rebuild replaces the old body";
  EXPECT_EQ(robot->PartInstances().size(), slots);
  robot->RemoveRobot();
  EXPECT_TRUE(robot->PartInstances().empty());
  EXPECT_EQ(spawned, 0);
  // The display robot is a QZRobot too, but it must stay out of the shared list of fighting
  // robots.
  EXPECT_TRUE(std::ranges::find(QZRobot::allFightingRobots(), Ref<QZRobot>(robot)) ==
              QZRobot::allFightingRobots().end());
}

}  // namespace
}  // namespace qz
