#pragma once

#include "engine/ui/layout/layout_group.h"

namespace engine {

/// Children in equal cells, row by row from the top left. Without a fixed number of columns or rows, a row takes as
/// many as fit.
class GridLayout final : public LayoutGroup {
 public:
  Vec2 cellSize() const { return cellSize_; }
  void SetCellSize(Vec2 size) { Change(cellSize_, size); }
  Vec2 spacing() const { return spacing_; }
  void SetSpacing(Vec2 spacing) { Change(spacing_, spacing); }
  /// 0 when not fixed. Fixed columns win over fixed rows.
  int columns() const { return columns_; }
  void SetColumns(int columns) { Change(columns_, columns); }
  int rows() const { return rows_; }
  void SetRows(int rows) { Change(rows_, rows); }
  /// Whether a last row that is not full stands in the middle of the rows above it, rather than at their left.
  bool centerLastRow() const { return centerLastRow_; }
  void SetCenterLastRow(bool center) { Change(centerLastRow_, center); }

  LayoutSize Measure(UiAxis axis) override;
  void Arrange(UiAxis axis) override;

 private:
  ENGINE_TYPE(GridLayout, LayoutGroup);

  /// The columns and rows that this many children take.
  Vec2i CellsFor(int count) const;
  float LengthOf(int cells, UiAxis axis) const;

  Vec2 cellSize_{100.f};
  Vec2 spacing_;
  int columns_ = 0;
  int rows_ = 0;
  bool centerLastRow_ = false;
};

}  // namespace engine
