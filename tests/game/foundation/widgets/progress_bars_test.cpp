/*
 * Checks bars that show a ranged value as an image fill, a text, a rounded fill or a group of
 * other bars. Init binds a bar to a shared progress object, whose later changes reach the bar
 * through its change event; SetValue on the bar drives the display directly with an old value, a
 * new one and a duration. Tests spawn bars from text, change the progress, run frames for animated
 * cases and read back what is shown. An animation has to give way to any later change.
 */
#include "engine/text/text.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/ui_rect.h"
#include "game/foundation/foundation_test.h"
#include "game/foundation/widgets/progress/compound_progress_bar.h"
#include "game/foundation/widgets/progress/image_progress_bar.h"
#include "game/foundation/widgets/progress/text_progress_bar.h"

namespace qz {
namespace {

class ProgressBarTest : public FoundationTest {
 protected:
  // The pointer is shared with the bar, so a test can go on changing the value after binding it.
  template <class T>
  static std::shared_ptr<RangeProgress<T>> Progress(T min, T max, T value) {
    return std::make_shared<RangeProgress<T>>(RangeValue<T>(min, max), value);
  }
  /// A fill bar on a canvas; `config` is its config's fields.
  Ref<ImageProgressBar> FillBar(std::string_view config = "{showByDefault: true}") {
    return Spawn(fmt::format(R"(
name: Bar
rect: {{size: [400, 40]}}
image: {{fill: Right}}
components: [{{ImageProgressBar: {{m_Config: {}, m_ProgressImage: ., m_Color: ["FF0000", "00FF00"]}}}}])",
                             config),
                 Spawn("canvas: 0"))
        ->Get<ImageProgressBar>();
  }
  // The fields are pasted in behind the config, so they have to be valid inside a braced map.
  Ref<TextProgressBar> TextBar(std::string_view fields, std::string_view config = "{showByDefault: true}") {
    return Spawn(fmt::format("text: none\ncomponents: [{{TextProgressBar: {{m_TextAdapter: {{m_TextType: BuildIn, "
                             "m_TextBuiltIn: .}}, m_Config: {}, {}}}}}]",
                             config, fields),
                 Spawn("canvas: 0"))
        ->Get<TextProgressBar>();
  }
  static float Fill(const Ref<ImageProgressBar>& bar) { return bar->progressImage()->fillAmount(); }
  static std::string Shown(const Ref<TextProgressBar>& bar) { return bar->Get<Text>()->text(); }
};

TEST_F(ProgressBarTest, AFillFollowsItsProgressAndColoursAlongTheGradient) {
  const auto bar = FillBar("{showByDefault: true, animationDuration: 0}");
  const auto progress = Progress(0.f, 10.f, 2.5f);
  bar->Init(progress);
  EXPECT_FLOAT_EQ(Fill(bar), 0.25f);
  progress->SetValue(10.f);
  EXPECT_FLOAT_EQ(Fill(bar), 1.f);
  // A full bar takes the last colour of the gradient, the authored green.
  EXPECT_EQ(bar->progressImage()->color(), Color(0.f, 1.f, 0.f));
}

TEST_F(ProgressBarTest, ShowByDefaultDecidesWhetherTheBarStartsShown) {
  EXPECT_TRUE(FillBar("{showByDefault: true}")->object()->IsActiveSelf());
  // The object is already inactive here, before any progress is bound.
  EXPECT_FALSE(FillBar("{showByDefault: false}")->object()->IsActiveSelf());
}

TEST_F(ProgressBarTest, AnInterruptedAnimationGoesOnFromWhatTheBarShows) {
  const auto bar = FillBar("{showByDefault: true, animationDuration: 1}");
  const auto progress = Progress(0.f, 10.f, 0.f);
  bar->Init(progress);
  progress->SetValue(10.f);
  RunSeconds(0.5f);
  const float halfway = Fill(bar);
  EXPECT_NEAR(halfway, 0.5f, 0.05f);
  progress->SetValue(0.f);  // Back from about a half, not from 1.
  // The fill must not jump when the direction turns; the frames below then show it falling.
  EXPECT_NEAR(Fill(bar), halfway, 0.02f);
  RunFrames(2);
  EXPECT_LT(Fill(bar), halfway);
  // Longer than the one-second animation, so the end value has to be exact.
  RunSeconds(1.2f);
  EXPECT_EQ(Fill(bar), 0.f);
}

TEST_F(ProgressBarTest, AnIntBarTruncatesUntilTheLastFrame) {
  const auto bar = FillBar("{showByDefault: true, animationDuration: 1}");
  const auto progress = Progress(0, 4, 3);
  bar->Init(progress);
  // Animates from 3 to 4 over one second without touching the bound progress.
  bar->SetValue(3, 4, 1.f);
  RunSeconds(0.95f);
  // At 0.95 seconds the value is about 3.95. It is cut to 3, and 3 of 4 fills 0.75.
  EXPECT_FLOAT_EQ(Fill(bar), 0.75f);
  RunSeconds(0.1f);
  EXPECT_FLOAT_EQ(Fill(bar), 1.f);
}

TEST_F(ProgressBarTest, ScaledDurationsFollowTheFractionReached) {
  // At the maximum the whole duration is used; inverted, none.
  const auto full = FillBar("{showByDefault: true, animationDuration: 1, modifiedAnimationDuration: true}");
  const auto none = FillBar(
      "{showByDefault: true, animationDuration: 1, modifiedAnimationDuration: true, inverseAnimationDuration: true}");
  const auto progress = Progress(0.f, 10.f, 0.f);
  full->Init(progress);
  none->Init(progress);
  // One write drives both bars, so they differ by their configs alone: 10 of 10 gives a factor of
  // 1 for one and 1 - 1 = 0 for the other. The latter is already full before a frame has run.
  progress->SetValue(10.f);
  EXPECT_EQ(Fill(none), 1.f);
  EXPECT_LT(Fill(full), 0.1f);
  RunSeconds(1.1f);
  EXPECT_EQ(Fill(full), 1.f);
}

// A change shown at once must also end an animation under way, or that animation would end on its old target.
TEST_F(ProgressBarTest, AChangeShownAtOnceStopsTheRunningAnimation) {
  const auto bar = FillBar("{showByDefault: true}");
  const auto progress = Progress(0.f, 10.f, 0.f);
  bar->Init(progress);
  bar->SetValue(0.f, 10.f, 1.f);
  RunSeconds(0.3f);
  // The old value 3 plays no part with a zero duration: the fill goes straight to 2 of 10. Left
  // running, the first animation would have ended at 1.
  bar->SetValue(3.f, 2.f, 0.f);
  RunSeconds(1.f);
  EXPECT_FLOAT_EQ(Fill(bar), 0.2f);
}

TEST_F(ProgressBarTest, BindingAgainLeavesTheEarlierProgress) {
  const auto bar = FillBar("{showByDefault: true}");
  const auto first = Progress(0.f, 10.f, 1.f), second = Progress(0.f, 10.f, 5.f);
  bar->Init(first);
  bar->Init(second);
  // The bar has to ignore this write, and having no listeners left proves that it let go of the
  // first progress instead of merely filtering its events.
  first->SetValue(9.f);
  EXPECT_FLOAT_EQ(Fill(bar), 0.5f);
  EXPECT_FALSE(first->onValueChanged.HasListeners());
  second->SetValue(8.f);
  EXPECT_FLOAT_EQ(Fill(bar), 0.8f);
}

TEST_F(ProgressBarTest, TextsAreComposedFromTheirParts) {
  struct Case {
    std::string_view fields;
    std::string expected;
  };
  // The slash belongs to the maximum and is missing when the value stands alone. With no parts at
  // all the text is empty, and the quotes keep the leading space of the postfix.
  for (const Case& each :
       {Case{"m_Format: Value", "7"}, Case{"m_Format: [Value, MaxValue]", "7/10"}, Case{"m_Format: None", ""},
        Case{"m_Format: [Prefix, Value, Postfix], m_Prefix: 'x', m_Postfix: ' left'", "x7 left"}}) {
    const auto bar = TextBar(each.fields);
    bar->Init(Progress(0, 10, 7));
    EXPECT_EQ(Shown(bar), each.expected) << each.fields;
  }
  const auto real = TextBar("m_Format: [Value, MaxValue]");
  real->Init(Progress(0.f, 10.f, 7.5f));
  // Real numbers show two decimals, integers none.
  EXPECT_EQ(Shown(real), "7.50/10.00");
}

TEST_F(ProgressBarTest, ATextCountsFromTheOldValueAndCanBeInverted) {
  const auto bar = TextBar("m_Format: Value", "{showByDefault: true, animationDuration: 1, inverseValue: true}");
  const auto progress = Progress(0, 10, 0);
  bar->Init(progress);
  // Inverted, the text shows the maximum less the value: 10 - 0.
  EXPECT_EQ(Shown(bar), "10");
  progress->SetValue(10);
  RunSeconds(0.5f);
  // Halfway through, the text counts down from 10 to 0, although the progress itself rises. The
  // margin of 1 allows for frame timing and whole numbers.
  EXPECT_NEAR(std::stoi(Shown(bar)), 5, 1);
  RunSeconds(0.6f);
  EXPECT_EQ(Shown(bar), "0");
}

// A child that shows the maximum less the value keeps that after the compound binds it.
TEST_F(ProgressBarTest, ACompoundLeavesEachBarShowingInItsOwnTerms) {
  const auto canvas = Spawn("canvas: 0");
  const auto compound = Spawn(R"(
components: [{CompoundProgressBar: {m_Config: {showByDefault: true}, m_ProgressBars: [./Plain, ./Left]}}]
children:
  - {name: Plain, text: none, components: [{TextProgressBar: {m_TextAdapter: {m_TextType: BuildIn, m_TextBuiltIn: .}, m_Config: {showByDefault: true}}}]}
  - {name: Left, text: none, components: [{TextProgressBar: {m_TextAdapter: {m_TextType: BuildIn, m_TextBuiltIn: .}, m_Config: {showByDefault: true, inverseValue: true}}}]})",
                              canvas)
                            ->Get<CompoundProgressBar>();
  const auto progress = Progress(0, 10, 3);
  compound->Init(progress);
  EXPECT_EQ(compound->object()->FindChild("Plain")->Get<Text>()->text(), "3");
  // The compound hands on the progress, and this child inverts it for itself: 10 - 3 = 7.
  EXPECT_EQ(compound->object()->FindChild("Left")->Get<Text>()->text(), "7");
  progress->SetValue(4);
  EXPECT_EQ(compound->object()->FindChild("Left")->Get<Text>()->text(), "6");

  compound->SetValue(4, 9, 1.f);
  RunSeconds(0.3f);
  compound->SetValue(5, 1, 0.f);  // At once, and the animations under way end.
  RunSeconds(1.f);
  // An animation left over from the first call would have brought this to 9.
  EXPECT_EQ(compound->object()->FindChild("Plain")->Get<Text>()->text(), "1");

  const auto empty = Spawn("components: [{CompoundProgressBar: {m_Config: {showByDefault: true}}}]", canvas)
                         ->Get<CompoundProgressBar>();
  // A compound without bars must accept a binding and an animated change. Nothing is compared;
  // getting through the second is the test. The progress is also still bound to the first
  // compound.
  empty->Init(progress);
  empty->SetValue(1, 2, 0.5f);
  RunSeconds(1.f);
}

TEST_F(ProgressBarTest, ARoundedBarHoldsItsFractionWithinTheBar) {
  const auto bar = Spawn(R"(
rect: {size: [400, 40]}
components: [{RoundedProgressBar: {m_FillImage: ./Fill}}]
children: [{name: Fill, rect: fill, image: {}}])",
                         Spawn("canvas: 0"))
                       ->Get<RoundedProgressBar>();
  // Fractions outside 0 to 1 are clamped, so the fill can neither stick out of the bar nor turn
  // negative.
  bar->SetFillAmount(1.7f);
  EXPECT_EQ(bar->fillAmount(), 1.f);
  bar->SetFillAmount(-0.2f);
  EXPECT_EQ(bar->fillAmount(), 0.f);
  bar->SetFillAmount(0.25f);
  // The fraction is shown as width, a quarter of 400, and not through the image's own fill.
  EXPECT_FLOAT_EQ(UiRect::Of(bar->fillImage()->object())->width(), 100.f);
}

TEST_F(ProgressBarTest, AnAuthoredProgressAssetBindsTheBarWhenItIsCreated) {
  // The assets are authored in the order of their references: the range, then the progress that
  // names it, then the bar that names the progress.
  Author<RangeIntVariable>("range", "{is: RangeIntVariable, m_RangeValue: [0, 4]}");
  const auto asset = Author<RangeIntProgressSO>("progress", "{is: RangeIntProgressSO, m_RangeVariable: test/range}");
  const auto bar = Spawn(R"(
image: {fill: Right}
components: [{ImageProgressBar: {m_Config: {showByDefault: true}, m_ProgressImage: ., m_RangeValueType: Int, m_RangeIntProgressSO: test/progress}}])",
                         Spawn("canvas: 0"))
                       ->Get<ImageProgressBar>();
  // Init is not called here; naming the asset in the bar's fields has to be enough. The value 1 in
  // a range of 0 to 4 fills a quarter.
  asset->rangeProgress()->SetValue(1);
  EXPECT_FLOAT_EQ(bar->progressImage()->fillAmount(), 0.25f);
}

}  // namespace
}  // namespace qz
