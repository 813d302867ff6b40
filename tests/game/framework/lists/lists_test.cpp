#include "engine/text/text.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/ui_rect.h"
#include "game/foundation/foundation_test.h"
#include "game/framework/lists/central_snap_scroll_view.h"
#include "game/framework/lists/recycle_cell_ui.h"
#include "game/framework/lists/recycle_list_view.h"

namespace qz {
namespace {

class CarouselRingTest : public FoundationTest {
 protected:
  Ref<CentralSnapScrollView> Ring() {
    const auto root = Spawn(R"(
canvas: 0
children:
  - name: Ring
    rect: {size: [1000, 300]}
    components: [CentralSnapScrollView]
    children: [{name: I$(i), repeat: 5, rect: {size: [300, 200]}}])");
    RunFrames();
    const auto ring = root->FindChild("Ring")->Get<CentralSnapScrollView>();
    Trace(ring->OnIndexChanged, "changed ");
    return ring;
  }
  static Ref<UiRect> Item(const Ref<CentralSnapScrollView>& ring, int i) {
    return UiRect::Of(ring->object()->FindChild(fmt::format("I{}", i)));
  }
  /// A drag of this many canvas units to the left, as one event; the canvas is drawn at half size.
  static void DragLeft(const Ref<CentralSnapScrollView>& ring, float units) {
    ring->OnDrag({.delta = Vec2(-units * 0.5f, 0.f)});
  }
  static std::vector<std::string> Order(const Ref<CentralSnapScrollView>& ring) {
    std::vector<std::string> names;
    for (const auto& item : ring->viewList()) names.push_back(item->object()->name());
    return names;
  }
};

TEST_F(CarouselRingTest, ItemsStandInARingWithTheCentralOneWidened) {
  const auto ring = Ring();
  EXPECT_EQ(Order(ring), (std::vector<std::string>{"I3", "I4", "I0", "I1", "I2"}));
  EXPECT_EQ(Item(ring, 0)->width(), 900.f);
  EXPECT_EQ(Item(ring, 0)->anchoredPosition().x, 0.f);
  EXPECT_EQ(Item(ring, 1)->width(), 300.f);
  EXPECT_EQ(Item(ring, 1)->anchoredPosition().x, 600.f);
  EXPECT_EQ(Item(ring, 4)->anchoredPosition().x, -600.f);
  EXPECT_EQ(trace, "");  // Starting raises nothing.
}

TEST_F(CarouselRingTest, DraggingWrapsRoundAndATieKeepsTheLeftItem) {
  const auto ring = Ring();
  DragLeft(ring, 150.f);
  EXPECT_EQ(ring->CurrentCentralIndex(), 0);
  EXPECT_EQ(trace, "");
  DragLeft(ring, 1050.f);  // To item 4, the last.
  EXPECT_EQ(ring->CurrentCentralIndex(), 4);
  EXPECT_EQ(TakeTrace(), "changed ");
  for (int i = 0; i < 30; ++i) DragLeft(ring, 10.f);  // On past the last, as a finger drags.
  EXPECT_EQ(ring->CurrentCentralIndex(), 0);
  EXPECT_EQ(trace, "changed ");
}

TEST_F(CarouselRingTest, ReleasingSnapsTheNearestItemToTheCentre) {
  const auto ring = Ring();
  ring->OnBeginDrag({});
  DragLeft(ring, 40.f);
  ring->OnDrag({.delta = Vec2(0.f)});  // Ends still: no coasting.
  ring->OnEndDrag({});
  RunSeconds(0.3f);
  EXPECT_NEAR(ring->position(), 0.f, 1e-3f);
  EXPECT_EQ(ring->CurrentCentralIndex(), 0);

  DragLeft(ring, 100.f);
  ring->ScrollToItem(Item(ring, 0));
  RunSeconds(0.3f);
  EXPECT_NEAR(ring->position(), 0.f, 1e-3f);
  ring->IsBlock = true;
  ring->ScrollToItem(Item(ring, 2));
  RunSeconds(0.3f);
  EXPECT_NEAR(ring->position(), 0.f, 1e-3f);
  ring->SetPosition(Item(ring, 2));  // Jumps, blocked or not.
  EXPECT_EQ(ring->CurrentCentralIndex(), 2);
}

TEST_F(CarouselRingTest, AFlingCoastsAndThenSnaps) {
  const auto ring = Ring();
  ring->OnBeginDrag({});
  DragLeft(ring, 60.f);
  ring->OnEndDrag({});
  RunSeconds(3.f);
  EXPECT_NE(ring->CurrentCentralIndex(), 0);
  EXPECT_NEAR(std::remainder(ring->position(), 300.f), 0.f, 1e-2f);
}

class RecycleListTest : public FoundationTest, public RecycleListView::IHandler {
 protected:
  Ref<SceneObject> GetTemplate(const RecycleListView::Data& data) override {
    return *static_cast<int*>(data.get()) == 0 ? flat : row;
  }
  void UpdateView(const RecycleListView::Data& data, Ref<SceneObject> view) override {
    view->Get<Text>()->SetText(fmt::format("{}", *static_cast<int*>(data.get())));
    ++filled;
  }

  /// A list 300 high of `heights`; a row of height 0 takes the flat template.
  Ref<RecycleListView> List(std::vector<int> heights) {
    WriteContent("templates/test/row.yaml", "{rect: {anchor: top, size: [400, 99]}, text: none}");
    WriteContent("templates/test/flat.yaml", "{rect: {anchor: top, size: [400, 0]}, text: none}");
    row = Content::Load<SceneObject>("test/row");
    flat = Content::Load<SceneObject>("test/flat");
    const auto list =
        Spawn("{rect: {size: [400, 300]}, components: [RecycleListView]}", Spawn("canvas: 0"))->Get<RecycleListView>();
    list->Init(Ref<RecycleListView::IHandler>(this));
    data.clear();
    for (int height : heights) data.push_back(std::make_shared<int>(height));
    list->AppendData(data);
    RunFrames();
    return list;
  }
  static void Fling(const Ref<RecycleListView>& list, float unitsPerFrame) {
    const PointerEvent event{.delta = Vec2(0.f, unitsPerFrame * 0.5f)};  // The canvas is drawn at half size.
    list->OnBeginDrag(event);
    list->OnDrag(event);
    list->OnEndDrag(event);
  }

  Ref<SceneObject> row, flat;
  std::vector<RecycleListView::Data> data;
  int filled = 0;
};

TEST_F(RecycleListTest, OnlyTheRowsInViewAreMadeAndTheyAreReused) {
  const auto list = List(std::vector<int>(20, 1));
  EXPECT_EQ(list->GetAllView().size(), 4u);  // Rows that touch an edge count as in view.
  EXPECT_EQ(list->Items()[3].localPos, 300.f);
  list->SetPositionTO(data[10]);
  RunFrames(2);
  EXPECT_EQ(list->GetAllView().size(), 5u);
  EXPECT_EQ(list->object()->ChildCount(), 5);  // The first four were parked and taken again.
  EXPECT_EQ(list->Items()[10].rectTf->object()->Get<Text>()->text(), "1");
  EXPECT_EQ(list->Items()[10].rectTf->anchoredPosition().y, 0.f);
}

TEST_F(RecycleListTest, AFlingCoastsDownToNothingAndTheEndsHold) {
  const auto list = List(std::vector<int>(20, 1));
  Fling(list, 30.f);
  EXPECT_EQ(list->Position(), 30.f);
  RunFrames(29);
  EXPECT_NEAR(list->Position(), 30.f + 435.f, 0.5f);  // 29, 28 ... 1.
  RunFrames(5);
  EXPECT_NEAR(list->Position(), 465.f, 0.5f);

  Fling(list, -1000.f);
  RunFrames();
  EXPECT_EQ(list->Position(), 0.f);
  Fling(list, 150.f);
  RunSeconds(4.f);
  EXPECT_EQ(list->Position(), 2000.f - 300.f);  // The last row's bottom on the bottom edge.

  const auto few = List({1, 1});
  Fling(few, 20.f);
  RunFrames();
  EXPECT_EQ(few->Position(), 0.f);
}

TEST_F(RecycleListTest, AnEmptyRowStillTakesAUnit) {
  const auto list = List({1, 0, 1});
  EXPECT_EQ(list->Items()[1].localPos, 100.f);
  EXPECT_EQ(list->Items()[2].localPos, 101.f);
}

TEST_F(RecycleListTest, SidewaysDragsGoToTheGivenHandler) {
  struct Receiver : Object, DragHandler {
    void OnBeginDrag(const PointerEvent&) override { ++begun; }
    int begun = 0;
  };
  Receiver receiver;
  const auto list = List(std::vector<int>(20, 1));
  list->emitDragEvents = true;
  list->beginDragHandler = Ref<DragHandler>(&receiver);
  list->OnBeginDrag({.delta = Vec2(std::sin(glm::radians(45.f)), std::cos(glm::radians(45.f)))});
  EXPECT_EQ(receiver.begun, 0);
  list->OnBeginDrag({.delta = Vec2(std::sin(glm::radians(70.f)), std::cos(glm::radians(70.f)))});
  EXPECT_EQ(receiver.begun, 1);
}

TEST_F(RecycleListTest, ScrollingToARowBringsItIntoView) {
  const auto list = List(std::vector<int>(20, 1));
  list->ScrollTo(data[15]);
  RunSeconds(1.f);
  ASSERT_TRUE(list->Items()[15].rectTf);
  EXPECT_GT(list->Position(), 1000.f);
}

class RecycleCellTest : public FoundationTest {
 protected:
  /// A scroll view `viewHeight` high whose content is laid out by `content` (its rect, column and children), listing
  /// cells of `cellWidth` by 100 from a pool of 4; `shown` gathers the indices of the cells filled.
  Ref<RecycleCellUI> List(float cellWidth, float viewHeight, std::string_view content) {
    WriteContent("templates/test/cell.yaml", fmt::format("{{rect: {{size: [{}, 100]}}, text: none}}", cellWidth));
    WriteContent("templates/test/section.yaml", fmt::format("{{rect: {{size: [{}, 0]}}}}", cellWidth));
    root = Spawn(fmt::format(R"(
canvas: 0
children:
  - name: View
    rect: {{size: [400, {}]}}
    components: [{{ScrollView: {{content: ./Content}}}}, {{RecycleCellUI: {{scrollRect: ., sectionTemplate: test/section, poolAmount: 4}}}}]
    children:
      - name: Content
        components: [{{SizeFitter: Height}}]
{})",
                             viewHeight, content));
    const auto cells = root->FindChild("View")->Get<RecycleCellUI>();
    cells->OnUpdateCell.Add(this, [this](Ref<UiRect> cell, int index) {
      shown.push_back(index);
      filled.push_back(cell);
    });
    return cells;
  }

  Ref<SceneObject> root;
  std::vector<int> shown;
  std::vector<Ref<UiRect>> filled;
};

TEST_F(RecycleCellTest, SectionsStandForTheRowsAroundInsertedCells) {
  const auto cells = List(400.f, 300.f, R"(        rect: fillTop
        column: {spacing: 10, padding: [0, 20, 0, 0]}
        children: [{name: Header, rect: {size: [400, 50]}}, {name: Middle, rect: {size: [400, 40]}}])");
  const auto content = root->FindChild("View/Content");
  cells->Init(Content::Load<SceneObject>("test/cell"), 5,
              {{UiRect::Of(content->FindChild("Middle")), 3}, {UiRect::Of(content->FindChild("Header")), 0}});
  std::vector<float> heights;
  for (const auto& section : cells->sectionObjects()) heights.push_back(UiRect::Of(section)->height());
  EXPECT_EQ(heights, (std::vector<float>{-10.f, 320.f, 210.f}));
  EXPECT_EQ(cells->cellPositions(), (std::vector<float>{-130.f, -240.f, -350.f, -510.f, -620.f}));
  EXPECT_EQ(cells->GetCellPos(9), Vec2(0.f, -620.f));
  RunFrames(3);
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 2}));
}

TEST_F(RecycleCellTest, AReversedListGrowsUpwardsAndFillsOnlyWholeRows) {
  const auto cells = List(400.f, 250.f, R"(        rect: fillBottom
        column: {spacing: 10, padding: [0, 0, 0, 5], reversed: true})");
  cells->Init(Content::Load<SceneObject>("test/cell"), 6);
  EXPECT_EQ(cells->cellPositions(), (std::vector<float>{55.f, 165.f, 275.f, 385.f, 495.f, 605.f}));
  EXPECT_EQ(root->FindChild("View/Content")->Get<UiRect>()->pivot().y, 0.f);
  RunFrames(3);
  EXPECT_EQ(shown, (std::vector<int>{0, 1}));  // The third is cut by the top edge.
}

// A list that grows wider, as on a turned or resized screen, keeps its rows in the middle of its content, where the
// rest of the screen stands, not at the place from the left edge that they had at first.
TEST_F(RecycleCellTest, RowsKeepToTheMiddleOfTheContentWhenTheListChangesWidth) {
  const auto cells = List(300.f, 300.f, R"(        rect: fillTop
        column: {spacing: 10})");
  cells->Init(Content::Load<SceneObject>("test/cell"), 5);
  RunFrames(3);
  ASSERT_FALSE(filled.empty());
  const auto content = UiRect::Of(root->FindChild("View/Content"));
  for (const float width : {400.f, 800.f, 250.f}) {
    UiRect::Of(root->FindChild("View"))->SetWidth(width);
    RunFrames(2);
    for (const auto& cell : filled) EXPECT_NEAR(cell->WorldCenter().x, content->WorldCenter().x, 0.01f) << width;
  }
}

}  // namespace
}  // namespace qz
