/*
 * Checks how two fighters' scores become a strength comparison, and how a text table of ranges
 * maps such a value to a result. The first test builds the data straight from two scores, the
 * second goes through the shipped calculator and the variables it reads, and the third parses an
 * authored table and probes its edges.
 */
#include "game/foundation/foundation_test.h"
#include "game/foundation/variables/variable_references.h"
#include "game/match/matchmaking/range_of_rps_cacl.h"
#include "game/match/matchmaking/rps_calculator_so.h"

namespace qz {
namespace {

using StrengthComparisonTest = FoundationTest;
using QZRPSData = QZRPSCalculatorSO::QZRPSData;

TEST_F(StrengthComparisonTest, ScoresGiveAValueABarPlaceAndALabel) {
  struct Case {
    float player, opponent, value, bar;
    const char* label;
    int internal;
  };
  // The value is 3 * (player - opponent) / (player + opponent), held to -1..1, and the bar place
  // is (1 - value) / 2. For 500 against 1500 the quotient is -1.5, so the value is -1 and the bar
  // 1; for 95 against 105 it is -0.15 and the bar 0.575.
  for (const Case& c : {
           Case{1000, 1000, 0, 0.5f, "Even", 0},
           Case{1100, 1000, 3.f * 100 / 2100, 0.5f - 1.5f * 100 / 2100, "Even", 0},
           Case{1200, 1000, 3.f * 200 / 2200, 1 - (1 + 3.f * 200 / 2200) / 2, "Easy", 1},
           Case{500, 1500, -1, 1, "Hard", -1}, Case{2000, 0, 1, 0, "Easy", 1},
           Case{95, 105, -0.15f, 0.575f, "Even", -1},  // the label's bound is inclusive, the internal one is not
           Case{0, 0, 0, 0.5f, "Even", 0},             // two empty robots are even rather than nowhere
       }) {
    SCOPED_TRACE(fmt::format("{} against {}", c.player, c.opponent));
    const QZRPSData data(c.player, c.opponent);
    EXPECT_FLOAT_EQ(data.rpsValue(), c.value);
    EXPECT_FLOAT_EQ(data.rpsInverseLerp(), c.bar);
    EXPECT_EQ(data.stateLabel(), c.label);
    EXPECT_EQ(data.stateLabelInternal(), c.internal);
  }
}

TEST_F(StrengthComparisonTest, TheShippedCalculatorComparesTheScoresItsVariablesHold) {
  const auto calculator = Content::Load<QZRPSCalculatorSO>("matchmaking/strength_comparison/calculator");
  Content::Load<FloatVariableReference>("matchmaking/strength_comparison/score_of_player")->SetValue(500);
  Content::Load<FloatVariableReference>("matchmaking/strength_comparison/score_of_opponent")->SetValue(1500);
  const auto data = std::dynamic_pointer_cast<QZRPSData>(calculator->CalcCurrentRPSValue());
  // The cast gives null if the calculator returned some other kind of data, and the assertion
  // stops the test before it is used.
  ASSERT_TRUE(data);
  EXPECT_EQ(data->stateLabelInternal(), -1);
  EXPECT_EQ(data->scoreOfOpponent(), 1500);
}

// An open bracket moves its bound inwards by 0.01, so "-0.5)" ends at -0.51 and "(0.5" starts at
// 0.51. Values in the gap, such as 0.505, match no range and give 0, as 5 does. The limits come
// before the ranges: 150 lies in [99,200] but gives 6, while 99.5 gives 3.
TEST_F(StrengthComparisonTest, ARangeTableReadsBracketsAndLimits) {
  const auto table = Author<RangeOfRPSCacl>("table", R"({is: RangeOfRPSCacl, m_Key: T,
      Representation: "[-1,-0.5) = -2|[-0.5,0.5] = 0,\n(0.5,1] = 2|[99,200] = 3"})");
  ASSERT_EQ(table->rangeRPSValues().size(), 4u);
  EXPECT_FLOAT_EQ(table->rangeRPSValues()[0].MaxValue, -0.51f);
  EXPECT_FLOAT_EQ(table->rangeRPSValues()[2].MinValue, 0.51f);
  for (const auto [value, result] : {std::pair{-1.f, -2.f},
                                     {-0.505f, 0.f},
                                     {0.5f, 0.f},
                                     {0.505f, 0.f},
                                     {1.f, 2.f},
                                     {-100.f, -6.f},
                                     {100.f, 6.f},
                                     {150.f, 6.f},
                                     {99.5f, 3.f},
                                     {5.f, 0.f}}) {
    EXPECT_EQ(table->GetResultForValue(value), result) << value;
  }
  EXPECT_FLOAT_EQ(Content::Load<RangeOfRPSCacl>("matchmaking/strength_comparison/range_table")->GetResultForValue(0.3f),
                  1);

  // Changing the text does nothing until ParseRanges runs. The new ranges replace the four old
  // ones, and the unreadable piece is reported and left out, so one remains.
  table->Representation = "[0,1] = 5|broken";
  ExpectError("\"broken\"");
  table->ParseRanges();
  EXPECT_EQ(table->rangeRPSValues().size(), 1u);
}

}  // namespace
}  // namespace qz
