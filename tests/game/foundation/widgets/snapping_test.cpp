/*
 * Drives a scroll view that snaps to its elements, and a carousel that pages by itself, by setting
 * the scrollbar, sending pointer input and letting time pass. View builds a fresh scene and stores
 * its scrollbar in bar, so bar refers to the view made last. The bar's value, from 0 to 1, is the
 * scroll position that the tests set and read, while OnSnapped indexes collect in trace.
 */
#include "engine/input/input.h"
#include "engine/ui/controls/carousel.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_rect.h"
#include "game/foundation/foundation_test.h"
#include "game/foundation/widgets/scrolling/snappable_scroll_view.h"

namespace qz {
namespace {

class SnappingTest : public FoundationTest {
 protected:
  /// A view of `count` elements with a horizontal scrollbar.
  Ref<SnappableScrollView> View(int count, std::string_view fields = "snapDuration: 0.2, snapDelay: 0.3") {
    // Doubled braces are literal YAML braces for fmt; the single ones take the extra fields, the
    // element paths and the repeat count. The last two must agree, so both come from count.
    const auto root = Spawn(fmt::format(R"(
canvas: 0
children:
  - name: Bar
    rect: {{size: [400, 40]}}
    components: [{{Scrollbar: {{handle: ./Handle}}}}]
    children: [{{name: Handle, rect: fill, image: {{}}}}]
  - name: View
    rect: {{size: [600, 300]}}
    image: {{}}
    components: [{{SnappableScrollView: {{scrollbar: ../Bar, focusScale: 1.2, unfocusScale: 0.8, {}, elements: [{}]}}}}]
    children: [{{name: E$(i), repeat: {}, rect: {{size: 100}}}}])",
                                        fields, Elements(count), count));
    bar = root->FindChild("Bar")->Get<Scrollbar>();
    return root->FindChild("View")->Get<SnappableScrollView>();
  }
  static std::string Elements(int count) {
    std::string list;
    for (int i = 0; i < count; ++i) list += fmt::format("{}./E{}", i ? ", " : "", i);
    return list;
  }
  void TraceSnaps(const Ref<SnappableScrollView>& view) {
    view->OnSnapped.Add(this, [this](int index) { trace += fmt::format("{} ", index); });
  }

  Ref<Scrollbar> bar;
};

TEST_F(SnappingTest, ASnapSettlesOnTheNearestElementAndFocusesIt) {
  const auto view = View(5);
  // Values are spread evenly: element i of n sits at i / (n - 1), so index 1 of 5 is at 0.25.
  EXPECT_EQ(view->snapValues(), (std::vector<float>{0.f, 0.25f, 0.5f, 0.75f, 1.f}));
  TraceSnaps(view);
  bar->SetValue(0.6f);
  view->Snap(0.f);
  EXPECT_EQ(bar->value(), 0.5f);
  bar->SetValue(0.375f);  // Halfway: the first of the two wins.
  view->Snap(0.2f);
  // The second snap is still moving, so only the first, instant one has been raised.
  EXPECT_EQ(trace, "2 ");
  RunSeconds(0.3f);
  EXPECT_EQ(bar->value(), 0.25f);
  EXPECT_EQ(trace, "2 1 ");
  const auto& elements = view->Elements();
  EXPECT_NEAR(elements[1]->object()->LocalScale().x, 1.2f, 1e-4f);
  EXPECT_NEAR(elements[3]->object()->LocalScale().x, 0.8f, 1e-4f);
  EXPECT_NEAR(elements[3]->object()->Get<UiGroup>()->alpha(), 0.1f, 1e-4f);
  EXPECT_FALSE(elements[3]->object()->Get<UiGroup>()->interactable());
  EXPECT_EQ(view->CurrentSnapIndex(), 1);
}

TEST_F(SnappingTest, SnappingToAnIndexHoldsItWithinTheElementsAndRaisesNothing) {
  const auto view = View(5);
  TraceSnaps(view);
  // Index 9 is held to 4, the last, and -3 to 0, so the bar ends at 1 and then at 0.
  view->SnapAt(9, 0.1f);
  RunSeconds(0.2f);
  EXPECT_EQ(bar->value(), 1.f);
  view->SnapAt(-3, 0.1f);
  RunSeconds(0.2f);
  EXPECT_EQ(bar->value(), 0.f);
  EXPECT_EQ(trace, "");

  // One element has a single resting place, 0, and bar now belongs to this second view.
  const auto single = View(1);
  bar->SetValue(0.7f);
  single->Snap(0.f);
  EXPECT_EQ(bar->value(), 0.f);
}

TEST_F(SnappingTest, ALetGoSnapsAfterTheDelayUnlessANewTouchComes) {
  const auto view = View(3);
  RunFrames();
  bar->SetValue(0.4f);
  const Vec2 centre = UiRect::Of(view->object())->ScreenBounds().Center();
  Input::PressPointer(0, centre);
  RunFrames();
  Input::ReleasePointer(0, centre);
  RunSeconds(0.2f);
  Input::PressPointer(0, centre);  // Within the delay: no snap.
  RunSeconds(0.5f);
  EXPECT_EQ(bar->value(), 0.4f);
  Input::ReleasePointer(0, centre);
  // 0.2 seconds is short of the 0.3 delay. The next 0.5 covers the rest of it and the 0.2-second
  // move, which takes 0.4 to its nearest value, 0.5.
  RunSeconds(0.2f);
  EXPECT_EQ(bar->value(), 0.4f);  // The full delay again.
  RunSeconds(0.5f);
  EXPECT_EQ(bar->value(), 0.5f);
}

TEST_F(SnappingTest, ACarouselPagesOnByItselfWithOneRoutine) {
  const auto root = Spawn(R"(
canvas: 0
children:
  - rect: {size: [400, 200]}
    components: [{Carousel: {content: ./Pages}}, {AutoMoveNextScrollSnap: {timeToMoveNext: 1, horizontalScrollSnap: .}}]
    children: [{name: Pages, rect: fill, children: [{repeat: 4, rect: fill}]}])");
  const auto carousel = root->GetInChildren<Carousel>();
  const auto pager = root->GetInChildren<AutoMoveNextScrollSnap>();
  RunSeconds(1.1f);
  EXPECT_EQ(carousel->page(), 1);
  pager->SetEnabled(false);
  pager->SetEnabled(true);
  RunSeconds(0.8f);
  EXPECT_EQ(carousel->page(), 1);  // Restarted with a full period.
  // By 1.1 seconds after the restart the page has turned once. A routine left over from before the
  // disabling would have turned it too and given 3.
  RunSeconds(0.3f);
  EXPECT_EQ(carousel->page(), 2);
  RunSeconds(1.f);
  EXPECT_EQ(carousel->page(), 3);
}

}  // namespace
}  // namespace qz
