/*
 * Checks where layouts put their children, and how labels in the world keep inside the screen and
 * off interface areas kept clear. The tests build an interface from content, change a size, a
 * parent or an order, and run frames, since that is when most layouts and `KeepOnScreen` take
 * effect; `RebuildLayoutNow` does it without a frame. `Covers` compares a rectangle measured from
 * the top left of its parent with y downwards, while screen areas are in pixels with y upwards.
 * Several tests go on from the state of the step before, so their steps cannot be reordered.
 */
#include "engine/ui/layout/layout.h"

#include <functional>

#include "engine/core/reflection/describe.h"
#include "engine/render/camera.h"
#include "engine/text/text.h"
#include "engine/ui/layout/keep_on_screen.h"
#include "engine/ui/layout/kept_clear.h"
#include "engine/ui/layout/layout_item.h"
#include "engine/ui/layout/line_layout.h"
#include "engine/ui/ui_group.h"
#include "ui_test.h"

namespace engine {
namespace {

/// Like text: the narrower, the taller.
class FixedArea : public UiElement {
 public:
  // The height divides by the current width, so the width must be settled and not zero before the
  // vertical axis is measured. At a width of 200 the height is 200, at 400 it is 100.
  LayoutSize Measure(UiAxis axis) override {
    ++measured;
    return {.preferred = axis == kHorizontal ? 1000.f : 40000.f / rect()->width()};
  }
  // Counts calls for both axes; a test sets it to zero to prove that later frames measure nothing
  // again.
  int measured = 0;

 private:
  ENGINE_TYPE(FixedArea, UiElement);
};

ENGINE_DESCRIBE(FixedArea) {}

using LayoutTest = UiTest;

TEST_F(LayoutTest, ARowSharesSpareRoomAndShrinksTowardsMinimums) {
  // Padding and gaps leave 640 - 20 - 20 = 600. The preferred widths 100, 150 and 50 use 300, and
  // the other 300 is shared 1 to 2, so `One` and `Two` both end at 250.
  Show(R"(
- name: Row
  rect: {size: [640, 200]}
  row: {spacing: 10, padding: 10, align: bottom}
  children:
    - {name: Fixed, rect: {size: [100, 50]}}
    - {name: One, rect: {height: 50}, components: [{LayoutItem: {minWidth: 50, width: 150, flexWidth: 1}}]}
    - {name: Two, components: [{LayoutItem: {width: 50, flexWidth: 2}}]})");
  EXPECT_TRUE(Covers("Fixed", {10, 140, 100, 50}));
  EXPECT_TRUE(Covers("One", {120, 140, 250, 50}));
  EXPECT_TRUE(Covers("Two", {380, 10, 250, 180}));

  // Now 225 is left for a preferred 300, while the minimums 100, 50 and 0 add up to 150. The 75
  // above them is half of what is wanted, so each child stops half way between minimum and
  // preferred: `One` at 100, `Two` at 25.
  The("Row")->SetWidth(265);
  RunFrames();
  EXPECT_TRUE(Covers("One", {120, 140, 100, 50}));
  EXPECT_TRUE(Covers("Two", {230, 10, 25, 180}));
}

TEST_F(LayoutTest, AColumnFollowsItsChildren) {
  Show(R"(
- name: Column
  rect: {width: 100}
  column: 10
  components: [{SizeFitter: Height}]
  children: [{each: [A, B, C], name: $(it), rect: {size: 100}, components: [{LayoutItem: {}}]}])");
  // Runs frames after the change, as the column and its fitter settle there, and returns the new
  // height.
  const auto after = [&](auto change) {
    change();
    RunFrames();
    return The("Column")->height();
  };
  // Three children of 100 with two gaps of 10 make 320, whatever their order. With C first, A
  // starts at 110.
  EXPECT_EQ(after([&] { Named("C")->MoveToFirst(); }), 320);
  EXPECT_TRUE(Covers("A", {0, 110, 100, 100}));
  after([&] { The<ColumnLayout>("Column")->SetReversed(true); });
  EXPECT_TRUE(Covers("C", {0, 220, 100, 100}));
  // Each step keeps the ones before. With B at -10 the column is as high as with B inactive, two
  // children and one gap; ignoring C leaves 100, and without A nothing is left to measure, which
  // gives 0 and not a leftover gap.
  EXPECT_EQ(after([&] { The("B")->SetHeight(-10); }), 210);
  EXPECT_EQ(after([&] { Named("B")->SetActive(false); }), 210);
  EXPECT_EQ(after([&] { The<LayoutItem>("C")->SetIgnored(true); }), 100);
  EXPECT_EQ(after([&] { Destroy(Named("A")); }), 0);
}

TEST_F(LayoutTest, HeightsFollowWidthsThroughNestedLayoutsAndOnlyChangesAreRedone) {
  // The height depends on a width handed down through two layouts: 400 less 200 of padding gives
  // the text 200, so it is 200 high and the outer column 400. At 600 the text gets 400, is 100
  // high, and the column shrinks to 300.
  Show(R"(
- name: Outer
  rect: {width: 400}
  column: {childWidth: Fill}
  components: [{SizeFitter: Height}]
  children: [{name: Inner, column: {padding: 100}, children: [{name: Text, components: [{FixedArea: {}}]}]}]
- {name: Other, row: 0, children: [{name: Box, rect: center}]})");
  EXPECT_EQ(The("Outer")->height(), 400);
  The("Outer")->SetWidth(600);
  RebuildLayoutNow(The("Outer"));
  EXPECT_EQ(The("Outer")->height(), 300);

  The<FixedArea>("Text")->measured = 0;
  // A new size in a separate layout and a mere move of `Outer` change nothing the text depends on,
  // so its old measurements have to be kept.
  The("Box")->SetWidth(5);
  The("Outer")->SetAnchoredPosition({50, 50});
  RunFrames(2);
  EXPECT_EQ(The<FixedArea>("Text")->measured, 0);
}

TEST_F(LayoutTest, AGridWrapsOrKeepsItsColumns) {
  // Options, the place of the fifth cell and the height of the grid. In a width of 350, three
  // columns fit (320). Two columns take 210 and start at 70 when centred. A centred last row is
  // centred within the block of columns, not within the rectangle: two cells under three start at
  // (320 - 210) / 2 = 55, so the fifth is at 165. A single row runs past the width rather than
  // wrapping.
  const std::tuple<const char*, Rect, float> cases[] = {
      {"align: topLeft", {110, 60, 100, 50}, 110},
      {"align: top, columns: 2", {70, 120, 100, 50}, 170},
      {"align: top, columns: 2, centerLastRow: true", {125, 120, 100, 50}, 170},
      {"align: topLeft, columns: 3, centerLastRow: true", {165, 60, 100, 50}, 110},
      {"align: topLeft, rows: 1", {440, 0, 100, 50}, 50},
      {"align: topLeft, reversed: true", {0, 0, 100, 50}, 110},
  };
  for (const auto& [options, last, height] : cases) {
    Show(
        fmt::format("- {{name: Grid, rect: {{width: 350}}, grid: {{cellSize: [100, 50], spacing: 10, {}}},\n"
                    "   components: [{{SizeFitter: Height}}], children: [{{repeat: 5, name: C$(n), rect: top}}]}}",
                    options));
    EXPECT_TRUE(Covers("C5", last)) << options;
    EXPECT_EQ(The("Grid")->height(), height) << options;
  }
}

// Words over the world at the screen's edge move inside it, also while something puts them back each frame; words
// well inside stay where they are, and words left alone do not creep.
TEST_F(LayoutTest, WordsOverTheWorldMoveInsideTheScreenAsLittleAsTheyMust) {
  Screen::SetSize(540, 960);
  const Ref<Camera> camera = Spawn("{tag: MainCamera, position: [0, 0, -10], components: [Camera]}")->Get<Camera>();
  const auto words = [&](Vec3 at) {
    const Ref<SceneObject> label = Spawn(R"({canvas: {space: World}, scale: 0.01, rect: {size: [1000, 200]},
      text: {text: "+30% attack", size: 90, wrap: false, shrink: false}, components: [KeepOnScreen]})");
    label->SetPosition(at);
    return label;
  };
  // The area of the visible words, not of the label's rectangle, in pixels. Both corners are
  // projected and sorted again, so the result has no negative size whichever way they land.
  const auto shown = [&](const Ref<SceneObject>& label) {
    const Rect area = label->Get<Text>()->ShownRect();
    const Vec2 low(camera->WorldToScreen(label->PointToWorld({area.Min(), 0.f})));
    const Vec2 high(camera->WorldToScreen(label->PointToWorld({area.Max(), 0.f})));
    return Rect::FromMinMax(glm::min(low, high), glm::max(low, high));
  };
  const Ref<SceneObject> edge = words({4.f, 0.f, 0.f}), middle = words({0.f, 1.f, 0.f});
  // Guards the test itself: at x = 4 half the width of the words has to reach past the right edge,
  // or the checks below would pass with nothing moved.
  ASSERT_GT(Vec2(camera->WorldToScreen({4.f, 0.f, 0.f})).x + shown(middle).width / 2.f, 540.f) << "cut off at first";
  for (int frame = 0; frame < 5; ++frame) {
    edge->SetPosition({4.f, 0.f, 0.f});  // as a constraint that follows a robot does
    RunFrames();
    const Rect area = shown(edge);
    EXPECT_GE(area.x, 0.f);
    EXPECT_LE(area.Max().x, 540.f);
    // A lower bound as well, so that moving the words far inside does not pass: the right end must
    // stay within 27 pixels of the edge.
    EXPECT_GT(area.Max().x, 540.f - 0.05f * 540.f) << "no further in than it must";
  }
  EXPECT_EQ(middle->Position(), Vec3(0.f, 1.f, 0.f));
  // With nothing putting the label back, a correction applied again each frame would show up here
  // as a drift.
  const Vec3 kept = edge->Position();
  RunFrames(3);
  EXPECT_EQ(edge->Position(), kept) << "left alone, it stays";
}

// Words over the world keep off a piece of the interface kept clear, just below it, and words too large for the screen,
// as over something right before the camera, shrink to fit it and come back to their size when they are further.
TEST_F(LayoutTest, WordsOverTheWorldKeepOffTheInterfaceKeptClearAndShrinkToFitTheScreen) {
  Screen::SetSize(540, 960);
  const Ref<Camera> camera = Spawn("{tag: MainCamera, position: [0, 0, -10], components: [Camera]}")->Get<Camera>();
  // On this screen a canvas unit is half a pixel, so the piece covers the full width and the top
  // 200 pixels, from y = 760 up. Words can get clear of it only downwards.
  Spawn(
      "{canvas: 5, rect: fill, children: [{rect: {anchor: top, size: [1080, 400]}, image: {}, components: "
      "[KeptClear]}]}");
  const Ref<SceneObject> label = Spawn(R"({canvas: {space: World}, scale: 0.01, rect: {size: [1000, 200]},
    text: {text: "+30% attack", size: 90, wrap: false, shrink: false}, components: [KeepOnScreen]})");
  const auto shown = [&] {
    const Rect area = label->Get<Text>()->ShownRect();
    const Vec2 low(camera->WorldToScreen(label->PointToWorld({area.Min(), 0.f})));
    const Vec2 high(camera->WorldToScreen(label->PointToWorld({area.Max(), 0.f})));
    return Rect::FromMinMax(glm::min(low, high), glm::max(low, high));
  };
  const Vec3 under = camera->ScreenToWorld({270.f, 880.f, 10.f});  // in the strip kept clear, the top 200 pixels
  const float margin = 0.02f * 540.f;
  for (int frame = 0; frame < 3; ++frame) {
    label->SetPosition(under);
    RunFrames();
    // The margin is 10.8 pixels, so the top of the words must lie between 747.2 and 749.7: below
    // the strip, but only just.
    EXPECT_LE(shown().Max().y, 760.f - margin + 0.5f) << "frame " << frame;
    EXPECT_GT(shown().Max().y, 760.f - margin - 2.f) << "no further down than it must, frame " << frame;
  }

  const Vec3 near = camera->ScreenToWorld({270.f, 400.f, 0.6f});
  label->SetPosition(near);
  // Read before any frame has run, so this is the width at the label's own scale.
  ASSERT_GT(shown().width, 540.f) << "too wide at first";
  for (int frame = 0; frame < 3; ++frame) {
    label->SetPosition(near);
    RunFrames();
    EXPECT_GE(shown().x, 0.f) << "frame " << frame;
    EXPECT_LE(shown().Max().x, 540.f) << "frame " << frame;
    // The screen less both margins is 518.4 wide, and the words must still use more than nine
    // tenths of it.
    EXPECT_GT(shown().width, 0.9f * (540.f - 2.f * margin)) << "no smaller than it must, frame " << frame;
  }
  label->SetPosition(camera->ScreenToWorld({270.f, 400.f, 10.f}));
  RunFrames();
  // The scale itself is changed to make the words fit, so the value from the content has to come
  // back exactly and not a scale left from shrinking.
  EXPECT_FLOAT_EQ(label->LocalScale().x, 0.01f) << "further off, its own size again";
}

// What is kept clear follows each piece from frame to frame, though most stand still and keep what was measured: a
// move, a new size, a group above that fades it or a parent of its own, a scale that pops it in. A piece that only
// words keep off is theirs alone.
TEST_F(LayoutTest, TheAreasKeptClearFollowEachPieceAsItChanges) {
  Screen::SetSize(1080, 1920);  // a canvas unit to a pixel
  const Ref<SceneObject> canvas = Spawn(R"({canvas: 5, rect: fill, children: [
    {name: Panel, rect: fill, children: [{name: Piece, rect: {anchor: bottomLeft, size: [100, 50]}, image: {},
                                          components: [KeptClear]}]},
    {name: Other, rect: fill, group: {alpha: 1}},
    {name: Bar, rect: {anchor: topLeft, size: [60, 20]}, components: [{KeptClear: {wordsOnly: true}}]}]})");
  const Ref<SceneObject> piece = canvas->FindChild("Panel/Piece"), panel = canvas->FindChild("Panel");
  // `ShownAreas` fills the vector it is given, so each call starts from an empty one.
  const auto areas = [] {
    std::vector<Rect> shown;
    KeptClear::ShownAreas(shown);
    return shown;
  };
  RunFrames();
  ASSERT_EQ(areas(), (std::vector<Rect>{{0, 0, 100, 50}}));
  std::vector<Rect> forWords;
  KeptClear::ShownAreasForWords(forWords);
  EXPECT_EQ(forWords, (std::vector<Rect>{{0, 0, 100, 50}, {0, 1900, 60, 20}})) << "the bar for words alone";

  struct Case {
    const char* what;
    std::function<void()> change;
    std::vector<Rect> then;
  };
  // Each change builds on the last, so the order matters: the piece stays moved and resized to the
  // end. Alpha 0.5 still counts as shown, alpha 0 and scale 0 do not. At a tenth of its scale the
  // piece already claims its full 80 by 50, not 8 by 5.
  const Case cases[] = {
      {"still", [] {}, {{0, 0, 100, 50}}},
      {"moved", [&] { piece->Get<UiRect>()->SetAnchoredPosition({20, 10}); }, {{20, 10, 100, 50}}},
      {"resized", [&] { piece->Get<UiRect>()->SetSize({80, 50}); }, {{20, 10, 80, 50}}},
      {"faded from above by a new group", [&] { panel->Add<UiGroup>()->SetAlpha(0.f); }, {}},
      {"shown again", [&] { panel->Get<UiGroup>()->SetAlpha(0.5f); }, {{20, 10, 80, 50}}},
      {"the group gone", [&] { DestroyComponentNow(panel->Get<UiGroup>()); }, {{20, 10, 80, 50}}},
      {"under a hidden parent",
       [&] {
         // Both parents fill the canvas, so the change of parent alone leaves the piece in place.
         piece->SetParent(canvas->FindChild("Other"));
         canvas->FindChild("Other")->Get<UiGroup>()->SetAlpha(0.f);
       },
       {}},
      {"scaled away",
       [&] {
         // The group is shown again first, so that only the zero scale can explain the empty list.
         canvas->FindChild("Other")->Get<UiGroup>()->SetAlpha(1.f);
         piece->SetLocalScale(Vec3(0.f));
       },
       {}},
      {"popping in at a tenth", [&] { piece->SetLocalScale(Vec3(0.1f)); }, {{20, 10, 80, 50}}},
  };
  for (const Case& each : cases) {
    each.change();
    RunFrames();
    EXPECT_EQ(areas(), each.then) << each.what;
  }
}

}  // namespace
}  // namespace engine
