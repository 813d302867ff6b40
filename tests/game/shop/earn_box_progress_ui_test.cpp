/*
 * Checks how a row of five nodes shows a win counter and when it plays the emptying of a completed
 * row. On spawning, the row weighs the stored counter against a static count of the wins shown
 * before, so a test sets both before it calls Row. The nodes' scales are then read back as a
 * string of ones and zeros.
 */
#include "game/shop/free_box/earn_box_progress_ui.h"
#include "engine/ui/graphics/image.h"
#include "game/foundation/foundation_test.h"
#include "game/foundation/variables/ppref_variables.h"

namespace qz {
namespace {

/// A row of five nodes over a counter of wins.
class EarnBoxProgressUITest : public FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    wins = Author<PPrefIntVariable>("wins", "{is: PPrefIntVariable, m_Key: EarnBoxTestWins}");
    // The count is static and would otherwise carry over from one test to the next.
    EarnBoxProgressUI::previousCumulatedWinMatch() = 0;
  }
  Ref<EarnBoxProgressUI> Row(bool animating) {
    const auto row = Spawn(fmt::format(
        "components: [{{EarnBoxProgressUI: {{cumulatedWinMatch: test/wins, boxImg: ./Box:Image, isPlayAnim: {}, "
        "progressNodes: [./N0:Image, ./N1:Image, ./N2:Image, ./N3:Image, ./N4:Image]}}}}]\n"
        "children: [{{name: Box, image: {{}}}}, {{name: N0, image: {{}}}}, {{name: N1, image: {{}}}}, "
        "{{name: N2, image: {{}}}}, {{name: N3, image: {{}}}}, {{name: N4, image: {{}}}}]",
        animating));
    return row->Get<EarnBoxProgressUI>();
  }
  static std::string Scales(const Ref<EarnBoxProgressUI>& row) {
    std::string shown;
    for (int i = 0; i < 5; ++i) {
      // A node counts as filled above half its size, so one that is still shrinking already reads
      // as 0 once past the middle.
      shown += row->object()->FindDescendant(fmt::format("N{}", i))->LocalScale().x > 0.5f ? '1' : '0';
    }
    return shown;
  }

  Ref<PPrefIntVariable> wins;
};

TEST_F(EarnBoxProgressUITest, TheWinThatCompletedTheRowFillsItThenEmptiesItFromTheLast) {
  // From 4 to 0 means that the fifth win completed the row and the counter began again.
  EarnBoxProgressUI::previousCumulatedWinMatch() = 4;
  wins->SetValue(0);
  const auto row = Row(true);
  EXPECT_TRUE(row->IsPlayingEarnBoxFX());
  EXPECT_EQ(Scales(row), "11111");
  // The count is updated on spawning and not when the animation ends.
  EXPECT_EQ(EarnBoxProgressUI::previousCumulatedWinMatch(), 0);
  RunSeconds(0.3f);
  EXPECT_EQ(Scales(row), "11111") << "the box lights up first";
  // At 0.65 seconds in all, the emptying is under way from the right.
  RunSeconds(0.35f);
  EXPECT_EQ(Scales(row).front(), '1');
  EXPECT_EQ(Scales(row).back(), '0') << "the last node goes first";
  RunSeconds(1.2f);
  EXPECT_EQ(Scales(row), "00000");
  EXPECT_FALSE(row->IsPlayingEarnBoxFX());
}

TEST_F(EarnBoxProgressUITest, OtherwiseTheRowShowsItsWinsAndOnlyAnAnimatingRowRemembersThem) {
  EarnBoxProgressUI::previousCumulatedWinMatch() = 4;
  // From 4 to 1 is a fall too, but the counter has moved past 0, so nothing is played and one node
  // is filled.
  wins->SetValue(1);
  const auto row = Row(true);
  EXPECT_FALSE(row->IsPlayingEarnBoxFX()) << "a win after the award";
  EXPECT_EQ(Scales(row), "10000");
  EXPECT_EQ(EarnBoxProgressUI::previousCumulatedWinMatch(), 1);
  wins->SetValue(3);
  EXPECT_EQ(Scales(Row(false)), "11100");
  EXPECT_EQ(EarnBoxProgressUI::previousCumulatedWinMatch(), 1) << "a still row leaves the count alone";
}

}  // namespace
}  // namespace qz
