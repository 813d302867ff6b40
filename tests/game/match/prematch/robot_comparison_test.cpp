/*
 * Drives the helpers that fill one stat row of the prematch comparison over bare scene objects,
 * without the full screen. One test feeds value pairs to ShowStat and then ShowStatArrow and reads
 * back which labels and arrows are active; the other compares a freshly created seat variable.
 */
#include "game/match/prematch/robot_comparison.h"

#include "engine/text/text.h"
#include "game/foundation/foundation_test.h"
#include "game/progression/identity/player_info.h"

namespace qz {
namespace {

using RobotComparisonTest = FoundationTest;

// The side ahead shows its higher label, the other its plain one, each with its number; a tie counts for the
// opponent, and the arrow points at the side ahead.
TEST_F(RobotComparisonTest, EachStatShowsTheSideAheadHigherAndPointsAtIt) {
  const auto row = Spawn(R"(
children:
  - {name: Mine, text: "", active: false}
  - {name: MineHigher, text: "", active: false}
  - {name: Theirs, text: "", active: false}
  - {name: TheirsHigher, text: "", active: false}
  - {name: Left, children: [{name: Arrow, active: false}]}
  - {name: Right, children: [{name: Arrow, active: false}]})");
  const auto label = [&](const char* name) { return row->FindChild(name)->Get<Text>(); };
  const StatLabels labels{label("Mine"), label("MineHigher"), label("Theirs"), label("TheirsHigher")};
  struct Case {
    float player, opponent;
    const char *shown, *arrow;
  };
  // 120.4 reads 120 and 120.6 reads 121, so the labels round to the nearest whole number instead
  // of cutting the fraction off.
  for (const Case& c : {Case{120.4f, 90.f, "MineHigher:120 Theirs:90 ", "Left"},
                        Case{90.f, 120.6f, "Mine:90 TheirsHigher:121 ", "Right"},
                        Case{50.f, 50.f, "Mine:50 TheirsHigher:50 ", "Right"}}) {
    SCOPED_TRACE(fmt::format("{} against {}", c.player, c.opponent));
    ShowStat(labels, c.player, c.opponent);
    std::string shown;
    // The labels aren't reset between cases, so ShowStat must also hide what the previous case
    // left on: after MineHigher and Theirs, the second case expects just the other two.
    for (const char* name : {"Mine", "MineHigher", "Theirs", "TheirsHigher"}) {
      if (row->FindChild(name)->IsActive()) shown += fmt::format("{}:{} ", name, label(name)->text());
    }
    EXPECT_EQ(shown, c.shown);
    // Two cases in a row expect the right arrow; clearing both first keeps the later one from
    // passing on an arrow left over from the earlier.
    for (const char* side : {"Left", "Right"}) row->FindChild(side)->Child(0)->SetActive(false);
    ShowStatArrow(row->FindChild("Left"), row->FindChild("Right"), c.player, c.opponent);
    EXPECT_TRUE(row->FindChild(c.arrow)->Child(0)->IsActive());
    EXPECT_FALSE(row->FindChild(c.arrow == std::string_view("Left") ? "Right" : "Left")->Child(0)->IsActive());
  }
}

TEST_F(RobotComparisonTest, ASeatWithoutARobotComparesAsNought) {
  const auto c = RobotComparison::Of(CreateAsset<PlayerInfoVariable>(), nullptr);
  EXPECT_EQ(c.hP, 0.f);
  EXPECT_EQ(c.aP, 0.f);
  EXPECT_EQ(c.hO, 0.f);
  EXPECT_EQ(c.aO, 0.f);
}

}  // namespace
}  // namespace qz
