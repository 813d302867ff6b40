/*
 * Builds the small world that team AI tests run in. SetUp writes eight player seats, spawns the
 * arena and loads a medium profile; Bot then puts a robot on it, gives it a side, a seat and that
 * profile, builds it and returns its controller. The profile is one object shared by the bots, so
 * a test tunes their behaviour by changing its fields.
 */
#pragma once

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "game/ai/qz_ai_profile.h"
#include "game/ai/team/bot_controller.h"
#include "game/ai/team/map.h"
#include "game/robot/robot_fixture.h"

namespace qz {

/// A team stage of 60 by 60 under one navigation surface, its map, and robots of both sides.
class TeamBotTest : public RobotTest {
 protected:
  void SetUp() override {
    RobotTest::SetUp();
    WriteContent("data/test/team.yaml", R"(
assets:
  s1: {is: PlayerInfoVariable}
  s2: {is: PlayerInfoVariable}
  s3: {is: PlayerInfoVariable}
  s4: {is: PlayerInfoVariable}
  s5: {is: PlayerInfoVariable}
  s6: {is: PlayerInfoVariable}
  s7: {is: PlayerInfoVariable}
  s8: {is: PlayerInfoVariable}
)");
    // The ground box is 1 high and centred at -0.5, so its top is y = 0, and it reaches from -30
    // to 30 in x and z.
    arena = Spawn(R"(
name: Arena
components: [NavSurface: {}, Map: {}]
children: [{name: Ground, layer: Ground, position: [0, -0.5, 0], components: [BoxCollider: [60, 1, 60]]}])");
    profile = Content::Load<QZ_AIProfile>("ai/profiles/medium");
  }

  Ref<Map> TheMap() const { return arena->Get<Map>(); }

  /// A computer robot of team 1 (the player's side) or team 2, as the spawner sets it up.
  Ref<BotController> Bot(std::string_view seat, int team, Vec3 at) {
    const Ref<SceneObject> object = Spawn("use: robots/bot");
    object->SetPosition(at);
    object->SetLayer(LayerOf(team == 1 ? "PlayerPart" : "EnemyPart"));
    const Ref<PlayerInfoVariable> info = Content::Load<PlayerInfoVariable>(fmt::format("test/team/{}", seat));
    // A seat holds one value, so robots that are alive together need different seats.
    info->SetValue(std::make_shared<QZBotInfo>(std::make_shared<TestPersonalInfo>(std::string(seat), false),
                                               Content::Load<QZRobotStatsSO>("parts/loadout/PlayerRobotStats"),
                                               profile));
    const Ref<QZRobot> robot = object->Get<QZRobot>();
    robot->SetTeamId(team);
    robot->SetInfo(info);
    robot->BuildRobot(true);
    return object->Get<BotController>();
  }

  Ref<SceneObject> Wall(Vec3 at, Vec3 size) {
    // Doubled braces are fmt's way to print a single one. The position is the box's centre: a wall
    // 3 high needs y = 1.5 to stand on the ground.
    return Spawn(fmt::format("{{layer: Wall, position: [{}, {}, {}], components: [BoxCollider: [{}, {}, {}]]}}", at.x,
                             at.y, at.z, size.x, size.y, size.z),
                 arena);
  }

  Ref<SceneObject> arena;
  Ref<QZ_AIProfile> profile;
};

}  // namespace qz
