/*
 * Fits rectangles to the active cells of a grid, and places cells in centred rows without a grid.
 * Neither class works by itself each frame: `UpdateSize` and `UpdateView` must be called after
 * children are added, removed, shown or hidden.
 */
#include "game/foundation/widgets/placement/grid_sizers.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/ui_rect.h"

namespace qz {

ENGINE_DESCRIBE(GridResizer::ResizeInfo) {
  REQUIRED(rectTransform);
  FIELD(initSize);
}

ENGINE_DESCRIBE(GridResizer) {
  REQUIRED(gridLayoutGroup);
  FIELD(resizeInfos);
  ACTION(UpdateSize);
}

ENGINE_DESCRIBE(ScaleGridLayoutGroup) {
  FIELD(cellScale);
  FIELD(spacing);
  FIELD(startingPointOffset);
  FIELD(fixedColumn);
  ACTION(UpdateView);
}

void GridResizer::UpdateSize() {
  int n = 0;
  for (const Ref<SceneObject>& child : gridLayoutGroup->object()->Children()) n += child->IsActive() ? 1 : 0;
  // The lower bound matters for an empty grid, which would otherwise count -1 gaps.
  const auto cells = float(n), gaps = float(std::max(n - 1, 0));
  const Vec2 cell = gridLayoutGroup->cellSize(), gap = gridLayoutGroup->spacing();
  const Insets& padding = gridLayoutGroup->padding();
  // Fixed columns are tested first and change only the height; fixed rows change only the width.
  if (gridLayoutGroup->columns() > 0) {
    for (const ResizeInfo& info : resizeInfos) {
      const Vec2 size = info.rectTransform->sizeDelta();
      // With `initSize` 10, three cells of 50, gaps of 5 and padding of 4 at each end, the height
      // is 10 + 150 + 10 + 8 = 178.
      info.rectTransform->SetSizeDelta(
          {size.x, info.initSize + cell.y * cells + gap.y * gaps + padding.top + padding.bottom});
    }
  } else if (gridLayoutGroup->rows() > 0) {
    for (const ResizeInfo& info : resizeInfos) {
      const Vec2 size = info.rectTransform->sizeDelta();
      info.rectTransform->SetSizeDelta(
          {info.initSize + cell.x * cells + gap.x * gaps + padding.right + padding.left, size.y});
    }
  } else {
    // With neither count fixed, the rectangles keep their size.
    LogError("I don't handle other cases");
  }
}

Ref<UiRect> ScaleGridLayoutGroup::rectTransform() {
  if (!m_RectTransform) m_RectTransform = UiRect::Of(object());
  return m_RectTransform;
}

void ScaleGridLayoutGroup::UpdateView() {
  cells.clear();
  for (const Ref<SceneObject>& child : object()->Children()) {
    if (child->IsActive()) cells.push_back(child);
  }
  // At least one column, as the next line divides by it.
  const int count = static_cast<int>(cells.size()), columns = std::max(fixedColumn, 1);
  // Rounds up, so a part-filled row counts: 7 cells in 3 columns make (7 + 2) / 3 = 3 rows.
  const int rows = (count + columns - 1) / columns;
  const Vec2 p = rectTransform()->anchoredPosition();
  const float b = rectTransform()->offsetMin().y;
  for (int i = 0; i < rows; ++i) {
    // Cells in this row. For 7 cells in 3 columns the rows hold 3, 3 and 7 % 3 = 1; the remainder
    // is used only for a part-filled last row, so it is never 0 here.
    const int k = count - i * columns >= columns ? columns : count % columns;
    for (int j = 0; j < k; ++j) {
      const Ref<SceneObject>& cell = cells[size_t(i * columns + j)];
      cell->SetLocalScale(Vec3(cellScale));
      // Centres the row by its own count: at a spacing of 100, three cells stand at -100, 0 and
      // 100, and two at -50 and 50. Spacing runs from cell to cell, not edge to edge, so cell size
      // and scale do not enter.
      const float x = p.x + startingPointOffset.x - (float(k) * 0.5f - 0.5f) * spacing.x + spacing.x * float(j);
      // Rows run downwards, and a positive starting offset also moves them down.
      const float y = p.y - b - startingPointOffset.y - spacing.y * float(i);
      UiRect::Of(cell)->SetAnchoredPosition({x, y});
    }
  }
}

}  // namespace qz
