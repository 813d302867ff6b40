/*
 * Checks the swinging pointer that picks a reward's multiplier, on an arc spawned over the shared
 * multiplier data. The curve given to the arc decides the kind of test: a constant holds the
 * pointer at a known place, so the zone is predictable, while Linear lets it sweep. StartRun
 * chooses the set of zones from the counters and the mode, so a test changes those first and then
 * starts a run. The last test needs no arc and looks at how the settings are copied.
 */
#include "game/home/mode_variable.h"
#include "game/match/gameover/multiplier_rewards_data_so.h"
#include "game/match/gameover/qz_multiply_reward_arc.h"
#include "gameover_fixture.h"

namespace qz {
namespace {

class MultiplyRewardArcTest : public GameOverTest {
 protected:
  /// An arc whose pointer stands where `curve` puts it, with a label for each of three zones.
  Ref<QZMultiplyRewardArc> Arc(std::string_view curve) {
    // The doubled braces come out of fmt::format as single ones; the lone {} takes the curve. The
    // repeated child yields L1, L2 and L3, the names m_Texts asks for.
    return Spawn(fmt::format(R"(
rect: {{size: [900, 250]}}
components:
  - QZMultiplyRewardArc:
      arcBound: ./Bound
      arrowImg: ./Arrow
      runCurve: {}
      m_CurrentMode: test/game_over/mode
      m_DataSO: test/game_over/multiplier
      m_Texts: [./L1:Text, ./L2:Text, ./L3:Text]
children:
  - {{name: Bound, rect: fill}}
  - {{name: Arrow, rect: {{size: 50}}}}
  - {{name: L$(n), repeat: 3, text: {{text: ""}}}}
)",
                             curve))
        ->Get<QZMultiplyRewardArc>();
  }
  static Ref<MultiplierRewardsDataSO> Data() { return Load<MultiplierRewardsDataSO>("game_over/multiplier"); }
};

TEST_F(MultiplyRewardArcTest, ThePointerPicksTheZoneThatHoldsItsPlaceAndABoundaryBelongsToTheLeft) {
  // Weights 1, 2, 1 share the arc as [0, 0.25], (0.25, 0.75], (0.75, 1].
  for (auto [place, multiplier] : std::vector<std::pair<std::string, float>>{
           {"0", 2.f}, {"0.25", 2.f}, {"0.26", 3.f}, {"0.75", 3.f}, {"0.76", 5.f}, {"1", 5.f}}) {
    SCOPED_TRACE(place);
    const auto arc = Arc(place);
    std::vector<float> heard;
    // Set before StartRun, so that the run's first report is heard too.
    arc->OnChangeMultiplier = [&heard](float value) { heard.push_back(value); };
    arc->StartRun();
    RunFrames(3);
    EXPECT_EQ(arc->MultiplierResult(), multiplier);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), multiplier);
    // The third label shows its own zone's multiplier wherever the pointer stands, so x5 is
    // expected even at place 0.
    EXPECT_EQ(arc->object()->FindChild("L3")->Get<engine::Text>()->text(), "x5");
    arc->StopRun();
    RunFrames(2);
    EXPECT_FALSE(arc->IsSwinging());
    DestroyNow(arc->object());
  }
}

TEST_F(MultiplyRewardArcTest, EnoughRefusalsBringTheBetterZonesAndOtherModesTheirOwn) {
  const auto arc = Arc("0.5");
  arc->StartRun();
  EXPECT_FALSE(arc->IsPromoted());
  // Three reaches m_PromotedSetFrequency in the fixture's data. The run already going keeps its
  // zones, hence the second StartRun.
  Data()->promotedSetCountVar()->SetValue(3);
  arc->StartRun();
  EXPECT_TRUE(arc->IsPromoted()) << "decided inside the call";
  RunFrames(2);
  EXPECT_EQ(arc->MultiplierResult(), 4.f);
  // The count is still 3, so the promoted battle zone with 7 is expected and not the normal one
  // with 6.
  Load<ModeVariable>("game_over/mode")->SetGameMode(Mode::Boss);
  arc->StartRun();
  RunFrames(2);
  EXPECT_EQ(arc->MultiplierResult(), 7.f) << "a boss fight uses the battle's zones";
}

TEST_F(MultiplyRewardArcTest, ThePointerSweepsFromEndToEndAndBackAtItsSpeed) {
  const auto arc = Arc("Linear");
  const auto arrow = arc->object()->FindChild("Arrow");
  arc->StartRun();
  RunFrames(1);
  // The place after one frame serves as the left end. The later checks allow 20 units for the
  // distance covered in that frame and for frame rounding.
  const float left = arrow->LocalPosition().x;
  const float low = arrow->LocalPosition().y;
  RunSeconds(0.5f);
  EXPECT_NEAR(arrow->LocalPosition().x, 0.f, 20.f) << "halfway at the top of the arc";
  EXPECT_GT(arrow->LocalPosition().y, low + 100.f);
  RunSeconds(0.5f);
  EXPECT_NEAR(arrow->LocalPosition().x, -left, 20.f) << "the other end after a second";
  RunSeconds(1.f);
  EXPECT_NEAR(arrow->LocalPosition().x, left, 20.f) << "and back";
}

TEST_F(MultiplyRewardArcTest, ADeepCopySharesTheZonesOfTheGroupsSettings) {
  MultiplierRewardsDataSO::Config group;
  group.m_ShowingTrophyThreshold = 50;
  group.m_SingleModeSegment->NomalSegments = {{1.f, 9.f}};
  Data()->config().DeepCopy(group);
  EXPECT_EQ(Data()->config().showingTrophyThreshold(), 50);
  // Pushed after the copy, yet the copy then counts 2 segments: the segment object is shared
  // through its pointer, while the threshold above was taken over as a number. Changing a group's
  // zones later therefore changes the data's zones as well.
  group.m_SingleModeSegment->NomalSegments.push_back({1.f, 10.f});
  EXPECT_EQ(Data()->config().SingleModeSegment().NomalSegments.size(), 2u);
}

}  // namespace
}  // namespace qz
