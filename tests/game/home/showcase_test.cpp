#include "game/foundation/events/game_event_handler.h"
#include "game/home/home_events.h"
#include "game/robot/showcase/main_scene_robot.h"
#include "support/engine_test.h"

namespace qz {
namespace {

using Showcase = EngineTest;

/// Within (-180, 180].
float Yaw(const Ref<SceneObject>& object) {
  const float yaw = std::fmod(object->LocalEuler().y, 360.f);
  return yaw > 180.f ? yaw - 360.f : yaw <= -180.f ? yaw + 360.f : yaw;
}

TEST_F(Showcase, TheStandSwingsFromLeftToRightAndBackAboutItsStartYaw) {
  const auto stand =
      Spawn("rotation: [0, 30, 0]\ncomponents: [{MainSceneRobot: {rotateDuration: 1, curve: [[0, 0], [1, 1]]}}]");
  RunFrames(1);
  EXPECT_NEAR(Yaw(stand), -15.f, 0.5f);
  RunSeconds(1.f);
  EXPECT_NEAR(Yaw(stand), 75.f, 2.f);
  RunSeconds(1.f);
  EXPECT_NEAR(Yaw(stand), -15.f, 2.f);
}

TEST_F(Showcase, AnUpgradeAskedForInAMatchOpensTheBuildScreenOnce) {
  const auto ears = Spawn("name: Ears");
  int opened = 0;
  GameEventHandler::AddActionEvent(MainSceneEventCode::OnManuallyClickButton, ears.get(),
                                   [&opened](const EventParams&) { ++opened; });
  MainSceneRemindUpgrade::HasClickedUpgradeBtn() = true;
  Spawn("components: [MainSceneRemindUpgrade]");
  RunSeconds(0.1f);
  Spawn("components: [MainSceneRemindUpgrade]");
  RunSeconds(0.1f);
  EXPECT_EQ(opened, 1);
}

}  // namespace
}  // namespace qz
