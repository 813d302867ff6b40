/*
 * Checks the home screen's robot stand, spinner, touch switch and upgrade reminder by spawning
 * each alone and running frames.
 */
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/home/home_events.h"
#include "game/robot/showcase/main_scene_robot.h"
#include "support/engine_test.h"

namespace qz {
namespace {

using Showcase = EngineTest;

/// Within (-180, 180].
float Yaw(const Ref<SceneObject>& object) {
  // fmod keeps the sign, so the result lies between -360 and 360 and one turn either way is
  // enough: 345 becomes -15, and -190 becomes 170.
  const float yaw = std::fmod(object->LocalEuler().y, 360.f);
  return yaw > 180.f ? yaw - 360.f : yaw <= -180.f ? yaw + 360.f : yaw;
}

TEST_F(Showcase, TheStandSwingsFromLeftToRightAndBackAboutItsStartYaw) {
  // The stand swings 45 degrees to each side of its start yaw of 30, so from -15 to 75, one second
  // each way.
  const auto stand =
      Spawn("rotation: [0, 30, 0]\ncomponents: [{MainSceneRobot: {rotateDuration: 1, curve: [[0, 0], [1, 1]]}}]");
  RunFrames(1);
  EXPECT_NEAR(Yaw(stand), -15.f, 0.5f);
  RunSeconds(1.f);
  EXPECT_NEAR(Yaw(stand), 75.f, 2.f);
  RunSeconds(1.f);
  EXPECT_NEAR(Yaw(stand), -15.f, 2.f);
}

TEST_F(Showcase, ASpinnerTurnsAboutItsOwnAxisEvenWhileTheGameIsPaused) {
  // The axis has length 2, but only its direction counts: 60 degrees a second for 0.5 s gives 30.
  const auto spinner = Spawn("rotation: [90, 0, 0]\ncomponents: [{AutoRotate: {speed: 60, rotationAxis: [0, 0, 2]}}]");
  const Vec3 up = spinner->Up();
  Time::SetScale(0.f);
  RunSeconds(0.5f);
  Time::SetScale(1.f);
  // About its own (tilted) forward axis, which stays where it was.
  EXPECT_NEAR(glm::distance(spinner->Forward(), Vec3(0, -1, 0)), 0.f, 1e-4f);
  EXPECT_NEAR(glm::degrees(std::acos(glm::dot(spinner->Up(), up))), 30.f, 2.f);
}

TEST_F(Showcase, OneFingerAtATimeOnceTheSwitchIsMade) {
  ASSERT_TRUE(Input::MultiTouchEnabled());
  Spawn("components: [DisableMultipleTouch]");
  EXPECT_FALSE(Input::MultiTouchEnabled());
}

TEST_F(Showcase, AnUpgradeAskedForInAMatchOpensTheBuildScreenOnce) {
  const auto ears = Spawn("name: Ears");
  int opened = 0;
  GameEventHandler::AddActionEvent(MainSceneEventCode::OnManuallyClickButton, ears.get(),
                                   [&opened](const EventParams&) { ++opened; });
  // The first reminder uses up this flag, so the second one finds nothing to open and the count
  // stays at 1.
  MainSceneRemindUpgrade::HasClickedUpgradeBtn() = true;
  Spawn("components: [MainSceneRemindUpgrade]");
  RunSeconds(0.1f);
  Spawn("components: [MainSceneRemindUpgrade]");
  RunSeconds(0.1f);
  EXPECT_EQ(opened, 1);
}

}  // namespace
}  // namespace qz
