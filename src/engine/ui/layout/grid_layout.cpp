/*
 * Works out how many columns and rows the members take, then asks for that room or puts each
 * member in its cell. Measuring and arranging both go through `CellsFor`, so they agree on the
 * grid as long as the width stays the same. A wrapping grid reads its current width there, so its
 * height is right only once the width is set.
 */
#include "engine/ui/layout/grid_layout.h"

#include "engine/core/reflection/describe.h"

namespace engine {

ENGINE_DESCRIBE(GridLayout) {
  NODE_KEY("grid");
  FIELD_AS(cellSize_, "cellSize");
  FIELD_AS(spacing_, "spacing");
  FIELD_AS(columns_, "columns");
  FIELD_AS(rows_, "rows");
  FIELD_AS(centerLastRow_, "centerLastRow");
}

Vec2i GridLayout::CellsFor(int count) const {
  if (count == 0) return {0, 0};
  const auto divideUp = [count](int by) { return (count + by - 1) / by; };
  constexpr float kRounding = 0.001f;
  // Each cell but the last brings a spacing, hence the one added to the room: 320 wide with cells
  // of 100 and spacing 10 gives 330 / 110 = 3. The small extra keeps an exact fit from rounding
  // down to 2.
  const int fitting = FloorToInt((Room(kHorizontal) + spacing_.x + kRounding) / (cellSize_.x + spacing_.x));
  const int columns = columns_ > 0 ? columns_ : rows_ > 0 ? divideUp(rows_) : Clamp(fitting, 1, count);
  return {columns, divideUp(columns)};
}

float GridLayout::LengthOf(int cells, UiAxis axis) const {
  return cells > 0 ? static_cast<float>(cells) * (cellSize_ + spacing_)[axis] - spacing_[axis] : 0.f;
}

LayoutSize GridLayout::Measure(UiAxis axis) {
  const float length = LengthOf(CellsFor(static_cast<int>(Members().size()))[axis], axis) + padding().Total()[axis];
  // The column count would depend on the very width being asked for, so a wrapping grid asks only
  // for one cell at least and a share of the spare room.
  const bool wraps = axis == kHorizontal && columns_ <= 0 && rows_ <= 0;
  return wraps ? LayoutSize{.min = cellSize_.x + padding().Total().x, .flexible = 1.f} : LayoutSize{length, length};
}

void GridLayout::Arrange(UiAxis axis) {
  const std::vector<Ref<UiRect>> members = Members();
  const int count = static_cast<int>(members.size());
  const Vec2i cells = CellsFor(count);
  const float start = AlignedStart(axis, LengthOf(cells[axis], axis));
  const float step = (cellSize_ + spacing_)[axis];
  // With 7 children in 3 columns this is 6: the last row holds one child, leaves two cells empty
  // and shifts by one step when centred.
  const int lastRowFrom = (cells.y - 1) * cells.x;
  // Half a step for each cell that the last row leaves empty.
  const float lastRowShift =
      centerLastRow_ && axis == kHorizontal ? static_cast<float>(cells.x - (count - lastRowFrom)) * step / 2.f : 0.f;
  for (int i = 0; i < count; ++i) {
    const int cell = axis == kHorizontal ? i % cells.x : i / cells.x;
    const float shift = i >= lastRowFrom ? lastRowShift : 0.f;
    Put(*members[i], axis, start + shift + static_cast<float>(cell) * step, cellSize_[axis]);
  }
}

}  // namespace engine
