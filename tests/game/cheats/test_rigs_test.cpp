/*
 * Runs the shipped "TestRigs" scene and checks its rigs: the speed measurement, the key that opens
 * a pack and the finger that follows the pointer. SetUp loads the scene and runs one frame, so
 * each test finds the rigs already started. Simulated input is set first and takes effect in the
 * frames run after it.
 */
#include "game/cheats/rigs/test_rigs.h"
#include "engine/input/input.h"
#include "engine/ui/ui_rect.h"
#include "game/cheats/rigs/test_speed.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/widgets/placement/lazy_transform.h"
#include "game/items/item_variables.h"
#include "game/items/parts/qz_chassis_so.h"
#include "game/items/parts/stats/qz_robot_stats_so.h"
#include "game/packs/model/gacha_pack.h"
#include "game/packs/packs_events.h"
#include "game/robot/driving/car_physics.h"
#include "game/robot/qz_robot.h"
#include "support/engine_test.h"

namespace qz {
namespace {

/// The shipped rigs' scene.
class TestRigs : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Scenes::LoadNow("TestRigs");
    RunFrames(1);
  }
};

TEST_F(TestRigs, TheSpeedRigMeasuresFromItsSecondSecondOnAndKeepsAChassisOwnSlotsWhenGivenNone) {
  const Ref<TestSpeed> rig = FindInScenes<TestSpeed>();
  ASSERT_TRUE(rig && rig->CarPhysics1() && rig->CarPhysics2());
  // Stays short of one second even with the frame that SetUp ran, so nothing may have been
  // counted.
  RunSeconds(0.9f);
  EXPECT_EQ(rig->FrameCount(), 0);
  EXPECT_EQ(rig->MaxSpeed1(), 0.f) << "no step counted yet";
  // Brings the total to 2.9 s, of which 1.9 s count: 1.9 / 0.02 = 95 steps, give or take 2 at the
  // edges.
  RunSeconds(2.f);
  // Every physics step after the first second of the 2.9, at 0.02 s a step.
  EXPECT_NEAR(static_cast<double>(rig->FrameCount()), 95, 2);
  EXPECT_GT(rig->MaxSpeed1(), 0.f);
  EXPECT_GT(rig->MaxSpeed2(), 0.f);

  const auto robot1 = rig->CarPhysics1()->object()->GetInParents<QZRobot>();
  const auto robot2 = rig->CarPhysics2()->object()->GetInParents<QZRobot>();
  // The variable's value has a more general type, so it is boxed and cast to reach the chassis's
  // slots.
  const auto chassisOf = [](const Ref<QZRobot>& robot) {
    return Box(robot->RobotStatsSO()->chassisInUse->value()).As<Ref<QZChassisSO>>();
  };
  const auto scrappy = Content::Load<QZChassisSO>("parts/chassis/scrappy");
  EXPECT_EQ(chassisOf(robot1)->slots.size(), scrappy->slots.size()) << "an empty list keeps the chassis's slots";
  EXPECT_NE(chassisOf(robot1), scrappy) << "a copy, so the asset stays as authored";
  // The second robot's rig does list parts, and these two replace the chassis's own slots.
  ASSERT_EQ(chassisOf(robot2)->slots.size(), 2u);
  EXPECT_EQ(chassisOf(robot2)->slots[0].Part(), Content::Load<QZPartSO>("parts/wheels/slick"));
}

TEST_F(TestRigs, EachPressOfUOpensThePackOnce) {
  std::vector<Ref<GachaPack>> opened;
  GameEventHandler::AddActionEvent(UnpackEventCode::OnUnpackStart, FindInScenes<TestOpenGachaPack>().get(),
                                   [&opened](const EventParams& params) {
                                     // Parameter 1 of the event is the list of packs. Each is
                                     // recorded, so a pack opened twice would show up as an extra
                                     // entry.
                                     for (const auto& pack : params.Get<std::vector<Ref<GachaPack>>>(1)) {
                                       opened.push_back(pack);
                                     }
                                   });
  for (int press = 0; press < 2; ++press) {
    // The key is held for three frames, and opening on each of them would give six packs instead
    // of two. The frame after the release lets the next press count as a new one.
    Input::SetKey(Key::U, true);
    RunFrames(3);
    Input::SetKey(Key::U, false);
    RunFrames(1);
  }
  const auto chest = Content::Load<GachaPack>("packs/packs/scrapyard_chest");
  EXPECT_EQ(opened, (std::vector<Ref<GachaPack>>{chest, chest}));
}

TEST_F(TestRigs, TheFingerFollowsThePointerAndShrinksWhileHeld) {
  const auto finger = FindObjectNamed("Finger")->Get<LazyTransform>();
  Input::PressPointer(0, {200, 300});
  RunFrames(1);
  EXPECT_FLOAT_EQ(finger->LocalScale().x, 0.9f);
  Input::ReleasePointer(0, {200, 300});
  RunFrames(1);
  EXPECT_FLOAT_EQ(finger->LocalScale().x, 1.f);
  Input::PressPointer(0, {400, 500});
  Input::ReleasePointer(0, {400, 500});
  RunFrames(1);
  EXPECT_FLOAT_EQ(finger->LocalScale().x, 1.f) << "a press and a release in one frame";
  // The finger needs time to move, so its position is checked only after a second, and only for
  // having left zero.
  RunSeconds(1.f);
  EXPECT_NE(finger->object()->Get<UiRect>()->anchoredPosition(), Vec2(0.f)) << "it went to the pointer";
}

}  // namespace
}  // namespace qz
