/*
 * Checks that the widget writes the contestant's name from its variable into its text, and only
 * once that variable holds someone.
 */
#include "game/progression/identity/widgets/player_info_ui.h"
#include "engine/text/text.h"
#include "game/progression/identity/player_info.h"
#include "support/engine_test.h"
#include "test_personal_info.h"

namespace qz {
namespace {

using PlayerInfoUITest = EngineTest;

// No screen of the game shows a contestant through this base; it is checked here.
TEST_F(PlayerInfoUITest, ShowsTheNameOfTheContestantItsVariableHoldsAndLeavesAnEmptySeatAlone) {
  WriteContent("data/seat.yaml", "is: PlayerInfoVariable");
  // The text starts as NOBODY, so a ShowInfo that wrote anything for the empty seat would show.
  const auto widget = Spawn(
                          "components: [{PlayerInfoUI: {m_PlayerName: ./Name, m_InfoVariableOfMine: seat}}]\n"
                          "children: [{name: Name, text: NOBODY}]")
                          ->Get<PlayerInfoUI>();
  const auto name = widget->object()->FindChild("Name")->Get<Text>();
  widget->ShowInfo();
  EXPECT_EQ(name->text(), "NOBODY");

  // The widget refers to the same seat asset, so filling it here is enough for the next ShowInfo.
  Content::Load<PlayerInfoVariable>("seat")->SetValue(
      std::make_shared<QZPlayerInfo>(std::make_shared<TestPersonalInfo>("ADA", true), nullptr));
  widget->ShowInfo();
  EXPECT_EQ(name->text(), "ADA");
}

}  // namespace
}  // namespace qz
