#pragma once

#include <fmt/format.h>

#include "game/ai/ai_bot_controller.h"
#include "game/ai/qz_ai_profile.h"
#include "game/ai/states/ai_bot_state.h"
#include "game/ai/team/bot_controller.h"
#include "game/robot/robot_fixture.h"

namespace qz {

/// A duel on a stage: the player's robot at the stage's first spawn point and computer robots at the next, each
/// with a profile, all with the player's loadout.
class DuelBotTest : public RobotTest {
 protected:
  void SetUp() override {
    RobotTest::SetUp();
    Spawn("use: weapons/bullet_pool");
  }

  Ref<SceneObject> Stage(std::string_view stage) {
    stageObject = Spawn(fmt::format("use: {}", stage));
    return stageObject;
  }

  Vec3 SpawnPoint(int index) const {
    const Ref<SceneObject> spawns = stageObject->FindChild("Spawns");
    return spawns->Child(index)->Position() + Vec3(0, 0.5f, 0);
  }

  /// A robot that the player would drive, standing still.
  Ref<QZRobot> Player(Vec3 at) {
    const Ref<QZRobot> robot = Robot("player", true, at, "PlayerPart");
    robot->SetTeamId(1);
    TakeFromTeamDriver(robot);
    return robot;
  }

  /// A computer robot of the other side, facing `facing`, driven by the duel driver with `profileName`.
  Ref<AIBotController> Bot(std::string_view seat, Vec3 at, std::string_view profileName, Vec3 facing = kForward,
                           std::string_view layer = "EnemyPart", int team = 0, bool keepTeamDriver = false) {
    const Ref<SceneObject> object = Spawn("use: robots/bot");
    object->SetPosition(at);
    object->SetRotation(LookRotation(facing));
    object->SetLayer(LayerOf(layer));
    const Ref<PlayerInfoVariable> info = Content::Load<PlayerInfoVariable>(fmt::format("test/seats/{}", seat));
    info->SetValue(
        std::make_shared<QZBotInfo>(std::make_shared<TestPersonalInfo>(std::string(seat), false),
                                    Content::Load<QZRobotStatsSO>("parts/loadout/PlayerRobotStats"),
                                    Content::Load<QZ_AIProfile>(fmt::format("ai/profiles/{}", profileName))));
    const Ref<QZRobot> robot = object->Get<QZRobot>();
    robot->SetTeamId(team);
    robot->SetInfo(info);
    robot->BuildRobot(true);
    if (!keepTeamDriver) TakeFromTeamDriver(robot);
    return robot->AIBotController();
  }

  /// The team stages carry a map, on which the team driver would take the robot outside a duel's match.
  static void TakeFromTeamDriver(const Ref<QZRobot>& robot) {
    if (const Ref<BotController> team = robot->BotController()) team->SetEnabled(false);
  }

  static std::string StateOf(const Ref<AIBotController>& bot) {
    const Ref<AIBotState> state = bot->CurrentState();
    return state ? state->StateId() : "";
  }

  Ref<SceneObject> stageObject;
};

}  // namespace qz
