/*
 * Checks ranges between two numbers or two points, first as plain values, then as variables in
 * assets, then as progress objects that join a value to a shared range. A progress works out its
 * fraction when its value is written, so a moved bound shows only after the next write. Cloning
 * and restarting tell the variables apart: authored ones return to the bounds in their file, while
 * stored ones keep the moved bounds.
 */
#include "game/foundation/foundation_test.h"
#include "game/foundation/ranges/range_progress_so.h"

namespace qz {
namespace {

using RangeTest = FoundationTest;

TEST_F(RangeTest, ValuesClampRoundAndFollowTheirSegment) {
  EXPECT_EQ(RangeFloatValue(0, 10).CalcInverseLerpValue(12), 1.f);
  // A range without length yields 0 instead of dividing by zero.
  EXPECT_EQ(RangeFloatValue(4, 4).CalcInverseLerpValue(9), 0.f);
  // Reversed bounds are not swapped, so 5 counts as outside of 10 to 0.
  EXPECT_TRUE(RangeFloatValue(10, 0).IsOutOfRange(5));
  // Halves go to the even number: 2.5 becomes 2 and, in the next line, 3.5 becomes 4.
  EXPECT_EQ(RangeIntValue(0, 5).CalcInterpolatedValue(0.5f), 2);
  EXPECT_EQ(RangeIntValue(0, 7).CalcInterpolatedValue(0.5f), 4);
  EXPECT_EQ(RangeFloatValue(0, 1).ToString(), "RangeFloatValue [0, 1]");

  const RangeVector3Value line(kZero, {10, 0, 0});
  EXPECT_EQ(line.CalcInverseLerpValue({5, 0, 0}), 0.5f);
  EXPECT_FALSE(line.IsOutOfRange(kZero));
  // A point a hair beside the line still counts as on it. The points below are clearly beside it,
  // past its end and before its start.
  EXPECT_FALSE(line.IsOutOfRange({5, 1e-4f, 0}));
  for (const Vec3& off : {Vec3(5, 1, 0), Vec3(11, 0, 0), Vec3(-1, 0, 0)}) EXPECT_TRUE(line.IsOutOfRange(off));
}

TEST_F(RangeTest, AVectorRangeVariableLiesOnItsSegmentAndForgetsMovedBoundsOnLoad) {
  const auto path =
      Author<RangeVector3Variable>("path", "{is: RangeVector3Variable, m_RangeValue: [[0, 0, 0], [0, 4, 0]]}");
  EXPECT_EQ(path->CalcInterpolatedValue(0.25f), Vec3(0, 1, 0));
  EXPECT_EQ(path->CalcInverseLerpValue({0, 3, 0}), 0.75f);
  EXPECT_TRUE(path->IsOutOfRange({1, 3, 0}));
  path->SetMaxValue({0, 8, 0});
  // The moved bound takes effect at once: 6 / 8 is 0.75. The clone has the authored 4 again, so
  // the move did not reach the authored data.
  EXPECT_EQ(path->CalcInverseLerpValue({0, 6, 0}), 0.75f);
  EXPECT_EQ(CloneAsset(path)->maxValue(), Vec3(0, 4, 0));
}

TEST_F(RangeTest, AProgressSharesItsRangeAndRefreshesItsFractionOnWrites) {
  const auto range = Author<RangeIntVariable>("range", "{is: RangeIntVariable, m_RangeValue: [2, 12]}");
  const auto progress =
      Author<RangeIntProgressSO>("progress", "{is: RangeIntProgressSO, m_RangeVariable: ./range}")->rangeProgress();
  TraceChanges(*progress);
  // The value may exceed the range, and only the fraction is clamped: 17 in 2 to 12 gives 1. With
  // the maximum at 22 it stays 1 until the next write, which gives (17 - 2) / (22 - 2) = 0.75.
  progress->SetValue(17);
  range->SetMaxValue(22);
  EXPECT_EQ(progress->inverseLerpValue(), 1.f);
  progress->SetValue(17);
  EXPECT_EQ(progress->inverseLerpValue(), 0.75f);
  progress->NotifyDatasetChanged();
  // Three calls leave two entries: writing 17 over 17 and the notification raise the event only
  // once between them.
  EXPECT_EQ(trace, "2>17 17>17 ");
  EXPECT_EQ(CloneAsset(range)->maxValue(), 12);
}

TEST_F(RangeTest, StoredBoundsAndProgressSurviveARestart) {
  WriteContent("data/test/tickets.yaml", R"(
assets:
  count: {is: PPrefIntVariable, m_Key: Count, m_InitialValue: 1}
  range:
    is: RangePPrefIntVariable
    m_PPrefMinVariable: {is: PPrefIntVariable, m_Key: Min}
    m_PPrefMaxVariable: {is: PPrefIntVariable, m_Key: Max, m_InitialValue: 5}
  progress: {is: RangePPrefIntProgressSO, m_RangeVariable: ./range, m_PersistentValue: ./count}
  delay:
    is: RangePPrefFloatVariable
    m_RangeValue: [0.5, 2]
    m_PPrefMinVariable: {is: PPrefFloatVariable, m_Key: DelayMin, m_InitialValue: 0.5}
    m_PPrefMaxVariable: {is: PPrefFloatVariable, m_Key: DelayMax, m_InitialValue: 2})");
  const auto progress = Load<RangeIntProgressSO>("tickets/progress")->rangeProgress();
  TraceChanges(*progress);
  // As a bar does, which reads the value while it hears of the change.
  progress->onValueChanged.Add(this, [&] { trace += fmt::format("({}) ", progress->value()); });
  // Writing the count directly must reach those who listen to the progress, since the count is its
  // persistent value. The number in brackets shows that the new value is readable by the time they
  // are told.
  Load<PPrefIntVariable>("tickets/count")->SetValue(2);
  progress->SetValue(3);
  EXPECT_EQ(trace, "1>2 (2) 2>3 (3) ");
  Load<RangeIntVariable>("tickets/range")->SetMaxValue(20);
  const auto delay = Load<RangeFloatVariable>("tickets/delay");
  // Halfway from 0.5 to 2 is 1.25. With the minimum at 1.5, the value 1.75 is again halfway.
  EXPECT_EQ(delay->CalcInterpolatedValue(0.5f), 1.25f);
  delay->SetMinValue(1.5f);
  EXPECT_EQ(delay->CalcInverseLerpValue(1.75f), 0.5f);
  Restart();

  EXPECT_EQ(Load<RangeFloatVariable>("tickets/delay")->minValue(), 1.5f);

  // The stored 20 wins over the initial 5 from the asset.
  EXPECT_EQ(Load<RangeIntVariable>("tickets/range")->maxValue(), 20);
  EXPECT_EQ(Load<RangeIntProgressSO>("tickets/progress")->rangeProgress()->value(), 3);
}

}  // namespace
}  // namespace qz
