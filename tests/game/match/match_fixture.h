#pragma once

#include <string>
#include <vector>

#include "game/foundation/events/game_event_handler.h"
#include "game/items/parts/stats/qz_robot_stats_so.h"
#include "game/match/level/qz_level_controller.h"
#include "game/match/match_events.h"
#include "game/progression/identity/player_info.h"
#include "game/progression/test_personal_info.h"
#include "game/robot/health/competitor.h"
#include "game/robot/robot_events.h"
#include "support/engine_test.h"

namespace qz {

/// The asset file of a battle's eight seats, "me" and "s1" to "s7", for `EightSeats`.
inline constexpr std::string_view kEightSeats = R"(
is: PlayerInfoVariable
assets: {me: {}, s1: {}, s2: {}, s3: {}, s4: {}, s5: {}, s6: {}, s7: {}}
)";

/// The seats of `kEightSeats` written at `folder`, each holding a robot of the shipped loadout with 500 points; the
/// first, "me", is the player's.
inline std::vector<Ref<PlayerInfoVariable>> EightSeats(const std::string& folder) {
  const auto stats = engine::Content::Load<QZRobotStatsSO>("parts/loadout/PlayerRobotStats");
  std::vector<Ref<PlayerInfoVariable>> seats;
  for (int i = 0; i <= 7; ++i) {
    const std::string name = i == 0 ? "me" : fmt::format("s{}", i);
    seats.push_back(engine::Content::Load<PlayerInfoVariable>(folder + "/" + name));
    seats.back()->SetValue(
        std::make_shared<QZPlayerInfo>(std::make_shared<TestPersonalInfo>(name, i == 0, 500.f), stats));
  }
  return seats;
}

/// A level controller and bare competitors in seats "me", "a", "b" and "c"; only "me" is local.
class LevelTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    WriteContent("data/test/level.yaml", R"(
assets:
  me: {is: PlayerInfoVariable}
  a: {is: PlayerInfoVariable}
  b: {is: PlayerInfoVariable}
  c: {is: PlayerInfoVariable}
)");
    level = Spawn("components: [QZLevelController]")->Get<QZLevelController>();
  }

  /// Joins the level as a robot's build announces it.
  Ref<Competitor> Join(const std::string& seat, float health) {
    const auto info = engine::Content::Load<PlayerInfoVariable>("test/level/" + seat);
    info->SetValue(
        std::make_shared<QZPlayerInfo>(std::make_shared<TestPersonalInfo>(seat, seat == "me", 500.f), nullptr));
    const Ref<Competitor> competitor =
        Spawn(fmt::format("components: [{{Competitor: {{playerInfoVariable: test/level/{}, maxHealth: 100}}}}]", seat))
            ->Get<Competitor>();
    competitor->SetHealth(health);
    competitor->NotifyCompetitorJoined();
    return competitor;
  }

  static void StartLevel() { GameEventHandler::Invoke(QZLevelEventCode::OnLevelStart); }

  Ref<QZLevelController> level;
};

}  // namespace qz
