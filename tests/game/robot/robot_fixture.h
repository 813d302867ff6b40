#pragma once

#include "engine/physics/physics_test.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/framework/loading/addressable_asset_manager.h"
#include "game/items/item_variables.h"
#include "game/items/parts/qz_chassis_so.h"
#include "game/items/parts/stats/qz_robot_stats_so.h"
#include "game/match/match_events.h"
#include "game/progression/identity/player_info.h"
#include "game/progression/test_personal_info.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/driving/car_physics.h"
#include "game/robot/qz_robot.h"
#include "game/robot/robot_events.h"
#include "game/weapons/weapons_events.h"

namespace qz {

/// Robots of the shipped templates on a floor, with the player's loadout: Scrappy with a gun in each upper slot.
class RobotTest : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    Spawn("components: [AddressableAssetManager]");  // Bodies load their skins through it.
    WriteContent("data/test/seats.yaml", R"(
assets:
  player: {is: PlayerInfoVariable}
  bot: {is: PlayerInfoVariable}
  bot2: {is: PlayerInfoVariable}
  bot3: {is: PlayerInfoVariable}
)");
    Content::Load<Asset>("physics");  // The game loads every data asset when it starts; a test, what it uses.
    Floor();
    Spawn("components: [AddressableAssetManager]");  // Bodies and wheels wear their skins.
    Loadout("upper_1")->SetValue(Content::Load<ItemSO>("parts/guns/pea_shooter"));
    Loadout("upper_2")->SetValue(Content::Load<ItemSO>("parts/guns/rattler"));
  }

  // A skin still loading when the application closes is kept alive by its own task; let every load finish.
  void TearDown() override {
    RunFrames(10);
    PhysicsTest::TearDown();
  }

  static Ref<ItemSOVariable> Loadout(std::string_view slot) {
    return Content::Load<ItemSOVariable>(fmt::format("parts/loadout/{}", slot));
  }

  /// As the spawner makes one: layer and team, contestant, then the first build.
  Ref<QZRobot> Robot(std::string_view seat, bool local, Vec3 at = kZero, std::string_view layer = "", float yaw = 0.f) {
    const Ref<SceneObject> object = Spawn(fmt::format("use: robots/{}", local ? "player" : "bot"));
    object->SetPosition(at);
    object->SetEuler({0.f, yaw, 0.f});
    if (!layer.empty()) object->SetLayer(LayerOf(layer));
    const Ref<PlayerInfoVariable> info = Content::Load<PlayerInfoVariable>(fmt::format("test/seats/{}", seat));
    info->SetValue(std::make_shared<QZPlayerInfo>(std::make_shared<TestPersonalInfo>(std::string(seat), local),
                                                  Content::Load<QZRobotStatsSO>("parts/loadout/PlayerRobotStats")));
    const Ref<QZRobot> robot = object->Get<QZRobot>();
    robot->SetInfo(info);
    robot->BuildRobot(true);
    return robot;
  }

  /// A hit by one of `attacker`'s guns on `victim`'s body, as a weapon announces it.
  static void Hit(const Ref<QZRobot>& attacker, const Ref<QZRobot>& victim, float force = 0.f) {
    const Ref<QZPart> gun = attacker->PartInstances().at(1).Parts.at(0);
    const Ref<RigidBody> body = victim->ChassisInstance()->RobotBaseBody();
    GameEventHandler::Invoke(CollisionEventCode::OnPartCollide, gun, CollisionInfo(body, kForward, body->Position()),
                             force);
  }

  static void StartLevel() { GameEventHandler::Invoke(QZLevelEventCode::OnLevelStart); }
};

}  // namespace qz
