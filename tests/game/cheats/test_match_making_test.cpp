/*
 * Checks how TestMatchMakingSO scores a hand-picked test loadout and how it takes one over from a
 * scripted bot. Each test writes its own YAML with the chassis, the part variables and the
 * settings, then loads the settings from it and works on that object. Scores are compared with
 * what RobotStatsCalculator gives for an explicit list of parts, and the stored loadout with the
 * shipped parts themselves.
 */
#include "game/cheats/test_match_making_so.h"

#include "game/foundation/foundation_test.h"
#include "game/framework/boot/game_data_so.h"
#include "game/items/item_variables.h"
#include "game/items/parts/qz_chassis_so.h"
#include "game/items/parts/stats/robot_stats_calculator.h"

namespace qz {
namespace {

using TestMatchMakingTest = FoundationTest;

// Every test variable holds a part; the chassis decides which of them count.
TEST_F(TestMatchMakingTest, TheScoreCountsOnlyTheTestPartsThatTheChassisHasSlotsFor) {
  // Names with "./" point to assets of this same file, the others to shipped parts. `extends:
  // ./wheel_1` carries over the class and the item list, so the later variables state only their
  // own key and first part.
  WriteContent("data/test/match_making.yaml", R"(
assets:
  all: {is: ItemListSO, m_InitialValue: [./one_wheel, ./three_wheels, parts/wheels/street, parts/wheels/knobbly,
                                         parts/guns/pea_shooter, parts/guns/rattler, parts/guns/scattergun]}
  one_wheel:
    is: QZChassisSO
    m_guid: test_one_wheel
    slots: [{PartSlotType: Upper_1, PartVariableSO: ./slot}, {PartSlotType: Wheels_1, PartVariableSO: ./slot}]
  three_wheels:
    is: QZChassisSO
    m_guid: test_three_wheels
    slots:
      - {PartSlotType: Upper_1, PartVariableSO: ./slot}
      - {PartSlotType: Upper_2, PartVariableSO: ./slot}
      - {PartSlotType: Front_1, PartVariableSO: ./slot}
      - {PartSlotType: Wheels_1, PartVariableSO: ./slot}
      - {PartSlotType: Wheels_2, PartVariableSO: ./slot}
      - {PartSlotType: Wheels_3, PartVariableSO: ./slot}
  slot: {is: PPrefItemSOVariable, m_Key: TestSlot, m_ItemSOList: ./all}  # Empty: the slots' own parts do not count.
  chassis: {is: PPrefChassisSOVariable, m_Key: TestChassis, m_ItemListSOs: [./all]}
  wheel_1: {is: PPrefItemSOVariable, m_Key: TestWheel1, m_ItemSOList: ./all, m_InitialValue: parts/wheels/street}
  wheel_2: {extends: ./wheel_1, m_Key: TestWheel2, m_InitialValue: parts/wheels/knobbly}
  upper_1: {extends: ./wheel_1, m_Key: TestUpper1, m_InitialValue: parts/guns/pea_shooter}
  upper_2: {extends: ./wheel_1, m_Key: TestUpper2, m_InitialValue: parts/guns/rattler}
  front: {extends: ./wheel_1, m_Key: TestFront, m_InitialValue: parts/guns/scattergun}
  settings:
    is: TestMatchMakingSO
    isTest: true
    playerChassisSO: ./chassis
    playerWheelSO_1: ./wheel_1
    playerWheelSO_2: ./wheel_2
    playerUpperSO_1: ./upper_1
    playerUpperSO_2: ./upper_2
    playerFrontSO: ./front
)");
  // The path is that of the file under "data" followed by the asset's name in it, so the file has
  // to be written before this load.
  const auto settings = Content::Load<TestMatchMakingSO>("test/match_making/settings");
  const auto part = [](std::string_view name) { return Content::Load<QZPartSO>(name); };
  // `counted` lists the parts expected to add to the score, out of the five that the test
  // variables hold in both cases.
  struct Case {
    const char* chassis;
    std::vector<Ref<QZPartSO>> counted;
  };
  const std::vector<Case> cases = {
      // One wheel slot, no front and one upper: the second wheel, the front and the second gun do not count.
      {"test/match_making/one_wheel", {part("parts/wheels/street"), part("parts/guns/pea_shooter")}},
      // Three wheel slots still count two test wheels.
      {"test/match_making/three_wheels",
       {part("parts/wheels/street"), part("parts/wheels/knobbly"), part("parts/guns/pea_shooter"),
        part("parts/guns/rattler"), part("parts/guns/scattergun")}},
  };
  for (const Case& c : cases) {
    const auto chassis = Content::Load<QZChassisSO>(c.chassis);
    // Both cases share one settings object and change nothing but its chassis, so a different
    // score can come only from the chassis.
    settings->playerChassisSO->SetValue(chassis);
    const float expected = RobotStatsCalculator::CalCombinationStatsScore(false, chassis, c.counted);
    // Two scores of zero would also be equal, so the comparison below means something only when
    // this holds.
    EXPECT_GT(expected, 0.f);
    EXPECT_FLOAT_EQ(settings->GetPlayerScore(), expected) << c.chassis;
  }
  // Only developer mode lets the set-up replace matchmaking.
  EXPECT_FALSE(GameDataSO::Instance()->isDevMode());
  // The YAML sets `isTest: true`, yet the answer is false because the game data is not in
  // developer mode.
  EXPECT_FALSE(settings->IsTest());
}

// The three variables are written without an initial value, so the parts found in them at the end
// come from the scripted bot.
TEST_F(TestMatchMakingTest, ThePlayersScriptedBotBecomesTheStoredTestLoadout) {
  WriteContent("data/test/match_making.yaml", R"(
assets:
  all: {is: ItemListSO, m_InitialValue: [parts/chassis/scrappy, parts/wheels/street, parts/guns/rattler]}
  chassis: {is: PPrefChassisSOVariable, m_Key: TestChassis, m_ItemListSOs: [./all]}
  wheel_1: {is: PPrefItemSOVariable, m_Key: TestWheel1, m_ItemSOList: ./all}
  upper_1: {extends: ./wheel_1, m_Key: TestUpper1}
  settings:
    is: TestMatchMakingSO
    playerChassisSO: ./chassis
    playerWheelSO_1: ./wheel_1
    playerUpperSO_1: ./upper_1
    playerScriptedBot: {chassisSO: parts/chassis/scrappy, wheel_1: parts/wheels/street, upper_1: parts/guns/rattler}
)");
  const auto settings = Content::Load<TestMatchMakingSO>("test/match_making/settings");
  // Copies the bot's chassis and parts into the variables of the same role. These settings name no
  // second wheel, second upper or front variable, so the call must also cope with those left
  // unset.
  settings->OnChangePlayerScriptBot();
  EXPECT_EQ(settings->playerChassisSO->value(), Content::Load<ItemSO>("parts/chassis/scrappy"));
  EXPECT_EQ(settings->playerWheelSO_1->value(), Content::Load<ItemSO>("parts/wheels/street"));
  EXPECT_EQ(settings->playerUpperSO_1->value(), Content::Load<ItemSO>("parts/guns/rattler"));
}

}  // namespace
}  // namespace qz
