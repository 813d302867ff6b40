/*
 * Drives the shipped robot preview with the events of the garage screens and checks what it shows.
 * The fixture equips a loadout, starts to listen for the robot's totals and then spawns the
 * preview, which builds its own chassis from that loadout. The tests raise tab, click and swap
 * events and read the slots of the preview chassis, while the saver shows that the loadout itself
 * has not changed. The last test turns the robot by dragging and sends it back to its starting
 * angle.
 */
#include "engine/input/input.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/garage/garage_events.h"
#include "game/garage/gear_saver.h"
#include "game/garage/preview/robot_controller_rotation.h"
#include "game/garage/preview/robot_preview_spawner.h"
#include "game/home/home_events.h"
#include "game/items/item_variables.h"
#include "game/items/parts/qz_chassis_so.h"
#include "game/robot/qz_robot.h"
#include "support/engine_test.h"

namespace qz {
namespace {

// The shipped loadout: the starter body on its street wheels, with two upper slots.
class RobotPreview : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Spawn("components: [AddressableAssetManager]");  // Bodies and wheels wear their skins.
    Spawn("use: parts/gear_saver");
    saver = GearSaver::Instance();
    saver->EquipGear(Part("guns/rattler"), QZPartSlot::Upper_1);
    saver->InitData();
    // Added before the preview is spawned, because the totals are sent while it starts and would
    // otherwise be missed. Later totals overwrite earlier ones.
    GameEventHandler::OnInvoke().Add(saver.get(), [this](EnumValue code, const EventParams& params) {
      if (code == CharacterUIEventCode::OnSendBotInfo) info = params;
    });
    Spawn("use: garage/robot_preview");
    spawner = RobotPreviewSpawner::Instance();
    RunFrames();
  }

  static Ref<QZPartSO> Part(const std::string& name) { return Content::Load<QZPartSO>("parts/" + name); }
  // Reads the preview's chassis, not the loadout. Null can mean an empty slot or a body without
  // that slot, and the spawner must already have a preview chassis.
  Ref<QZPartSO> Shown(QZPartSlot slot) const {
    for (const BotPartSlot& s : spawner->PreviewChassisSO()->slots) {
      if (s.PartSlotType == slot) return s.Part();
    }
    return nullptr;
  }
  static std::vector<int> Numbers(const std::vector<SlotMarker>& markers) {
    std::vector<int> numbers;
    for (const SlotMarker& m : markers) numbers.push_back(m.number);
    return numbers;
  }

  Ref<GearSaver> saver;
  Ref<RobotPreviewSpawner> spawner;
  EventParams info;
};

TEST_F(RobotPreview, StartsAsTheLoadoutAndSendsItsTotals) {
  ASSERT_TRUE(spawner->PreviewChassisSO());
  // The preview has to be a copy: parts tried on the shipped asset itself would end up in the
  // slots of the loadout.
  EXPECT_NE(spawner->PreviewChassisSO(), Part("chassis/scrappy"));
  EXPECT_EQ(Shown(QZPartSlot::Upper_1), Part("guns/rattler"));
  const auto robot = spawner->object()->GetInChildren<QZRobot>();
  ASSERT_TRUE(robot && robot->ChassisInstance());
  // Stops the test if the size is wrong, since the values below are read by position.
  ASSERT_EQ(info.size(), 5);
  EXPECT_GT(info.Get<float>(0), 0.f);
  // Position 3 carries the power of the body, worked out here from the shipped chassis and not
  // from its copy.
  EXPECT_EQ(info.Get<float>(3), QZRobot::GetChassisPower(*Part("chassis/scrappy").As<QZChassisSO>()));
}

TEST_F(RobotPreview, BrowsingATabShowsItsSlotMarkers) {
  GameEventHandler::Invoke(EnumValue(CharacterUIEventCode::OnTabButtonChange), QZPartType::Upper);
  EXPECT_EQ(Numbers(spawner->Markers()), (std::vector<int>{1, 2}));
  EXPECT_FALSE(spawner->Markers()[0].empty);
  EXPECT_TRUE(spawner->Markers()[1].empty);

  GameEventHandler::Invoke(EnumValue(CharacterUIEventCode::OnTabButtonChange), QZPartType::Wheels);
  // Wheels are numbered from 1 again, and the starter body has two slots for them.
  EXPECT_EQ(Numbers(spawner->Markers()), (std::vector<int>{1, 2}));

  // A tab without parts leaves the robot as it was.
  const auto before = spawner->PreviewChassisSO();
  // A value outside the part types stands for such a tab. The check on the same chassis object
  // shows that nothing was rebuilt, which equal parts alone would not.
  GameEventHandler::Invoke(EnumValue(CharacterUIEventCode::OnTabButtonChange), QZPartType(-1));
  EXPECT_EQ(spawner->PreviewChassisSO(), before);
}

TEST_F(RobotPreview, ClickingPartsTriesThemWithoutTouchingTheLoadout) {
  GameEventHandler::Invoke(EnumValue(CharacterUIEventCode::OnTabButtonChange), QZPartType::Upper);
  // The click names Upper_1, but the rattler is in it and Upper_2 is free, so the scattergun is
  // tried there and both guns are shown.
  GameEventHandler::Invoke(CharacterUIEventCode::OnGearButtonClick, Part("guns/scattergun"), QZPartSlot::Upper_1, true);
  EXPECT_EQ(Shown(QZPartSlot::Upper_2), Part("guns/scattergun"));  // the empty one of the two
  EXPECT_EQ(Shown(QZPartSlot::Upper_1), Part("guns/rattler"));
  // The tried gun is on the preview alone; the loadout's slot is still empty.
  EXPECT_FALSE(saver->GetCurrentPartSO(QZPartSlot::Upper_2));

  // A body only looked at: bare, on its own wheels, none of which counts as equipped.
  GameEventHandler::Invoke(CharacterUIEventCode::OnGearButtonClick, Part("chassis/pip"), QZPartSlot::Body, true);
  EXPECT_FALSE(Shown(QZPartSlot::Upper_1));
  EXPECT_EQ(Shown(QZPartSlot::Wheels_1), Part("wheels/knobbly"));
  EXPECT_FALSE(Part("wheels/knobbly")->IsEquipped);

  // Back to the loadout's body: its own parts and wheels again.
  GameEventHandler::Invoke(CharacterUIEventCode::OnGearButtonClick, Part("chassis/scrappy"), QZPartSlot::Body, true);
  // The preview is dressed from the loadout again, so the rattler comes back although the body
  // looked at in between was shown without weapons.
  EXPECT_EQ(Shown(QZPartSlot::Upper_1), Part("guns/rattler"));
  EXPECT_EQ(Shown(QZPartSlot::Wheels_1), saver->GetCurrentPartSO(QZPartSlot::Wheels_1));
}

TEST_F(RobotPreview, OnlyTheFirstClickOnTheLoadoutsBodyRebuildsNothing) {
  const auto shown = spawner->PreviewChassisSO();
  GameEventHandler::Invoke(CharacterUIEventCode::OnGearButtonClick, Part("chassis/scrappy"), QZPartSlot::Body, true);
  // Compares the objects, as a rebuild would make a new copy with the same parts in it.
  EXPECT_EQ(spawner->PreviewChassisSO(), shown);
  GameEventHandler::Invoke(CharacterUIEventCode::OnGearButtonClick, Part("chassis/scrappy"), QZPartSlot::Body, true);
  EXPECT_EQ(spawner->PreviewChassisSO(), shown);  // still the first: the start's body was never left
  GameEventHandler::Invoke(CharacterUIEventCode::OnGearButtonClick, Part("chassis/pip"), QZPartSlot::Body, true);
  // After another body has been shown, the same click does rebuild: the preview is a new copy,
  // dressed from the loadout.
  GameEventHandler::Invoke(CharacterUIEventCode::OnGearButtonClick, Part("chassis/scrappy"), QZPartSlot::Body, true);
  EXPECT_NE(spawner->PreviewChassisSO(), shown);
  EXPECT_EQ(Shown(QZPartSlot::Upper_1), Part("guns/rattler"));
}

TEST_F(RobotPreview, LoadoutWheelsStayOnTheLoadoutsBody) {
  // Changes the loadout after the preview was built, with wheels the body did not come with. Both
  // the tab change and the swap event below have to show these and not the body's own.
  saver->EquipGear(Part("wheels/spiked"), QZPartSlot::Wheels_1);
  saver->InitData();
  GameEventHandler::Invoke(EnumValue(CharacterUIEventCode::OnTabButtonChange), QZPartType::Body);
  EXPECT_EQ(Shown(QZPartSlot::Wheels_1), Part("wheels/spiked"));
  GameEventHandler::Invoke(CharacterUIEventCode::OnSwapPart);
  EXPECT_EQ(Shown(QZPartSlot::Wheels_1), Part("wheels/spiked"));
}

TEST_F(RobotPreview, DraggingSpinsTheRobotAndGoingHomeTurnsItBack) {
  const auto turntable = Spawn("components: [RobotControllerRotation]")->Get<RobotControllerRotation>();
  RunFrames();
  const auto robot = spawner->object();
  // Brings the angle into the range from -180 to 180, so its sign tells the direction: 350 reads
  // as -10. Without this a small turn to the negative side would look like a large positive one.
  const auto yaw = [&] {
    const float y = robot->LocalEuler().y;
    return y > 180.f ? y - 360.f : y;
  };
  Input::PressPointer(0, {100, 500});
  // The drag is allowed once the pointer is down and before it moves, so the whole 200 to the
  // right counts.
  turntable->EnableCanDrag();
  Input::MovePointer(0, {300, 500});
  RunFrames();
  turntable->DisableCanDrag();
  Input::ReleasePointer(0, {300, 500});
  const float turned = yaw();
  EXPECT_LT(turned, -0.5f);  // to the right: the negative way
  RunFrames(3);
  // Three more frames after the release change nothing: the robot stops where it was let go and
  // does not coast.
  EXPECT_FLOAT_EQ(yaw(), turned);

  GameEventHandler::Invoke(MainSceneEventCode::OnClickButtonMain);
  // The way back is given 60 frames, and the check leaves a small margin around zero.
  RunFrames(60);
  EXPECT_NEAR(yaw(), 0.f, 0.01f);
}

}  // namespace
}  // namespace qz
