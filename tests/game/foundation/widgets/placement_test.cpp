/*
 * Checks components that place, size and move objects: a 3D grid, a scaled UI grid, a resizer that
 * fits a frame to its cells, a pose record and an eased transform. The layout tests spawn a
 * hierarchy from text, ask for one update and compare the places with hand-worked numbers. The
 * easing tests set world-space targets, run frames and watch the dirty flags, which stay set while
 * a channel still has to move.
 */
#include "engine/ui/ui_rect.h"
#include "game/foundation/foundation_test.h"
#include "game/foundation/widgets/placement/grid_sizers.h"
#include "game/foundation/widgets/placement/lazy_transform.h"
#include "game/foundation/widgets/placement/transform_data.h"

namespace qz {
namespace {

class PlacementTest : public FoundationTest {};

// Reports the actual position on failure, which a bare comparison of the distance would hide.
testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
  if (Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << fmt::format("it is ({}, {}, {})", actual.x, actual.y, actual.z);
}

TEST_F(PlacementTest, AGridCentresColumnsAndRowsAndStacksLayers) {
  const auto grid =
      Spawn("components: [{GridLayoutGroup3D: {m_GridSize: {x: 3, y: 2, z: 2}}}]")->Get<GridLayoutGroup3D>();
  EXPECT_EQ(grid->GetCount(), 12);
  // Cells are one unit apart. Three columns run from x = -1 to 1 and two rows from z = 0.5 to
  // -0.5, both centred on zero, while layers start half a unit up and rise from there.
  EXPECT_TRUE(Near(grid->GetTransformDataOfIndex(0).position(), {-1.f, 0.5f, 0.5f}));
  EXPECT_TRUE(Near(grid->GetTransformDataOfIndex(11).position(), {1.f, 1.5f, -0.5f}));
  // A layer holds 3 * 2 = 6 cells, so 7 is one full layer plus one: column 1, row 0, layer 1.
  EXPECT_EQ(grid->CalculateIndex3D(7), glm::ivec3(1, 0, 1));
  EXPECT_TRUE(grid->IsOutOfRange(12));
  EXPECT_FALSE(grid->IsOutOfRange(11));
  EXPECT_TRUE(grid->IsTheLastIndex(11));
  // Worked out once: moving the object later leaves the places.
  grid->object()->SetPosition({10.f, 0.f, 0.f});
  EXPECT_TRUE(Near(grid->GetLayoutDataAsList()[0].position(), {-1.f, 0.5f, 0.5f}));
}

TEST_F(PlacementTest, APoseRecordKeepsAnglesWithinATurn) {
  const TransformData pose(kZero, FromEuler({0.f, -90.f, 0.f}), kOne);
  // The stored angle is -90 + 360 = 270, which still turns vectors the same way.
  EXPECT_NEAR(pose.m_EulerAngles.y, 270.f, 1e-3f);
  EXPECT_TRUE(Near(pose.rotation() * kForward, FromEuler({0.f, -90.f, 0.f}) * kForward));
  const auto child =
      Spawn("{position: [1, 2, 3], scale: 2, children: [{name: C, position: [1, 0, 0]}]}")->FindChild("C");
  // The parent's scale doubles the child's offset: 1 + 2 * 1 = 3 in x.
  EXPECT_TRUE(Near(TransformData(*child, Space::World).position(), {3.f, 2.f, 3.f}));
  EXPECT_TRUE(Near(TransformData(*child, Space::World).scale(), Vec3(2.f)));
  EXPECT_TRUE(Near(TransformData(*child, Space::Local).position(), {1.f, 0.f, 0.f}));
}

TEST_F(PlacementTest, AScaledGridCentresEveryRowAndSkipsHiddenCells) {
  const auto grid = Spawn(R"(
canvas: 0
children:
  - name: Grid
    components: [{ScaleGridLayoutGroup: {fixedColumn: 3, spacing: [100, 80], cellScale: 0.5}}]
    children:
      - {name: Cell, repeat: 5, rect: {size: 50}}
      - {name: Hidden, active: false, rect: {size: 50}})")
                        ->FindChild("Grid");
  grid->Get<ScaleGridLayoutGroup>()->UpdateView();
  std::vector<Vec2> places;
  // The hidden child is collected as well, so indices 0 to 4 are the active cells and 5 is the
  // hidden one.
  for (const auto& child : grid->Children()) places.push_back(UiRect::Of(child)->anchoredPosition());
  const float top = places[0].y;
  EXPECT_EQ(places[0].x, -100.f);
  EXPECT_EQ(places[1].x, 0.f);
  EXPECT_EQ(places[2].x, 100.f);
  // The second row has two cells and is centred by itself, at -50 and 50, instead of lining up
  // with the columns above. Heights are compared with the first row, so the test does not depend
  // on where the grid starts.
  EXPECT_EQ(places[3], Vec2(-50.f, top - 80.f));
  EXPECT_EQ(places[4], Vec2(50.f, top - 80.f));
  EXPECT_EQ(grid->Children()[0]->LocalScale(), Vec3(0.5f));
  // A hidden cell is not scaled either.
  EXPECT_EQ(grid->Children()[5]->LocalScale(), kOne);
}

TEST_F(PlacementTest, AResizerFitsOneColumnOfTheActiveCells) {
  const auto root = Spawn(R"(
canvas: 0
children:
  - name: Frame
    rect: {size: [300, 10]}
  - name: Grid
    grid: {cellSize: [100, 50], spacing: 10, columns: 2, padding: [5, 7, 5, 3]}
    components: [{GridResizer: {gridLayoutGroup: ., resizeInfos: [{rectTransform: ../Frame, initSize: 20}]}}]
    children: [{repeat: 3, rect: {size: 10}}, {active: false, rect: {size: 10}}])");
  root->FindChild("Grid")->Get<GridResizer>()->UpdateSize();
  // The initial 20, three active cells of 50, two gaps of 10 and 10 of vertical padding. The
  // grid's two columns are not taken into account: two rows would need one cell and one gap less.
  // The width stays as authored.
  EXPECT_EQ(UiRect::Of(root->FindChild("Frame"))->sizeDelta(), Vec2(300.f, 20.f + 150.f + 20.f + 10.f));

  const auto flexible = Spawn(R"(
canvas: 0
children:
  - {name: Grid, grid: {cellSize: [100, 50]}, components: [{GridResizer: {gridLayoutGroup: .}}]})");
  // A grid without a fixed number of columns is refused with an error.
  ExpectError("I don't handle other cases");
  flexible->FindChild("Grid")->Get<GridResizer>()->UpdateSize();
}

TEST_F(PlacementTest, AnEasedMoveCoversItsShareEachFrameAndLandsExactly) {
  const auto object = Spawn("components: [LazyTransform]");
  const auto lazy = object->Get<LazyTransform>();
  lazy->SetPosition({30.f, 0.f, 0.f});
  RunFrames();
  EXPECT_NEAR(object->Position().x, 1.f, 0.01f);  // A thirtieth of the way at 60 frames a second.
  RunSeconds(5.f);
  // Covering a thirtieth of what is left in each of 300 frames would still leave about 0.001, so
  // exact equality needs a final snap to the target.
  EXPECT_EQ(object->Position(), Vec3(30.f, 0.f, 0.f));
  EXPECT_FALSE(lazy->positionDirty);

  lazy->updateMode = LazyTransform::UpdateMode::Immediately;
  // The flag is raised by hand to tell the setters apart: in immediate mode a world position
  // clears it, while a local position leaves it alone.
  lazy->positionDirty = true;
  lazy->SetLocalPosition({1.f, 0.f, 0.f});
  EXPECT_TRUE(lazy->positionDirty);
  lazy->SetPosition({2.f, 0.f, 0.f});
  EXPECT_FALSE(lazy->positionDirty);
}

// A stop must end all three eases, the world-scale one too.
TEST_F(PlacementTest, StoppingLeavesEveryChannelWhereItStands) {
  const auto root = Spawn("{scale: 2, children: [{name: Child, components: [LazyTransform]}]}");
  const auto child = root->FindChild("Child");
  const auto lazy = child->Get<LazyTransform>();
  lazy->SetPosition({10.f, 0.f, 0.f});
  lazy->SetRotation(FromEuler({0.f, 90.f, 0.f}));
  lazy->SetScale(Vec3(8.f));
  RunFrames(10);
  lazy->Stop();
  EXPECT_FALSE(lazy->positionDirty || lazy->rotationDirty || lazy->scaleDirty);
  // Read after the stop and part of the way along, so an ease still running would show as a
  // difference a second later.
  const Vec3 position = child->Position(), scale = child->LocalScale();
  RunSeconds(1.f);
  EXPECT_EQ(child->Position(), position);
  EXPECT_EQ(child->LocalScale(), scale);
}

TEST_F(PlacementTest, AWorldScaleEaseFollowsTheParent) {
  const auto root = Spawn("{scale: 2, children: [{name: Child, components: [LazyTransform]}]}");
  const auto child = root->FindChild("Child");
  child->Get<LazyTransform>()->SetScale(Vec3(4.f));
  RunSeconds(0.5f);
  // World scale 4 first means a local scale of 2. With the parent doubled halfway through the ease
  // it means 1, so the local target cannot be fixed when the ease starts.
  root->SetLocalScale(Vec3(4.f));
  RunSeconds(6.f);
  EXPECT_TRUE(Near(child->LocalScale(), Vec3(1.f), 1e-3f));
}

}  // namespace
}  // namespace qz
