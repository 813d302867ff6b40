/*
 * Shows a long list with a small pool of cells. `Init` works out the centre of each row and
 * creates blank sections that hold the rows' room in the column layout, with the inserted cells
 * between them. The pooled cells are then taken out of that layout, and each scroll puts them on
 * the visible rows, raising `OnUpdateCell` so that a listener can fill them. Pooled cell and row
 * are tied by the row index modulo the pool size.
 */
#include "game/framework/lists/recycle_cell_ui.h"

#include <algorithm>

#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/layout_item.h"
#include "engine/ui/layout/line_layout.h"
#include "engine/ui/ui_rect.h"

namespace qz {

ENGINE_DESCRIBE(RecycleCellUI::InsertedCell) {
  REQUIRED(cell);
  FIELD(index);
}

ENGINE_DESCRIBE(RecycleCellUI) {
  FIELD(poolAmount);
  REQUIRED(scrollRect).Note("Its content needs a column layout.");
  REQUIRED(sectionTemplate);
}

void RecycleCellUI::Init(Ref<SceneObject> rowTemplate, int amount, std::vector<InsertedCell> inserted) {
  for (const Ref<UiRect>& cell : cells) Destroy(cell->object());
  for (const Ref<SceneObject>& section : sections) Destroy(section);
  cells.clear();
  sections.clear();
  cellPosList.clear();
  // Stable, so cells inserted at the same index keep the order they were given in.
  std::ranges::stable_sort(inserted, {}, &InsertedCell::index);

  const Ref<UiRect> content = scrollRect->content();
  const Ref<ColumnLayout> layout = content->Get<ColumnLayout>();
  if (!layout) throw std::runtime_error("the content of a recycled list needs a column layout");
  reverseArrangement = layout->reversed();
  // Row places are measured from the edge where the list begins: the bottom when reversed,
  // otherwise the top.
  content->SetPivot({content->pivot().x, reverseArrangement ? 0.f : 1.f});

  cellHeight = rowTemplate->Get<UiRect>()->sizeDelta().y;
  const float s = layout->spacing();
  const float direction = reverseArrangement ? 1.f : -1.f;
  const float step = (cellHeight + s) * direction;
  float c =
      reverseArrangement ? cellHeight / 2.f + layout->padding().bottom : -cellHeight / 2.f - layout->padding().top;

  int r = 0;
  const auto addRows = [&](int upTo) {
    const auto section = Instantiate(sectionTemplate, content->object());
    sections.push_back(section);
    const auto rows = float(upTo - r);
    // Three rows of 100 with spacing 10 take 320. An empty run, as between two cells inserted at
    // one index, gives -10 and so cancels the extra gap that the layout adds round it.
    UiRect::Of(section)->SetHeight(cellHeight * rows + s * (rows - 1.f));
    // With height 100, spacing 10 and top padding 20, the centres are -70, -180, -290.
    for (; r < upTo; ++r, c += step) cellPosList.push_back(c);
  };
  for (const InsertedCell& each : inserted) {
    addRows(each.index);
    // Placed after the section just made, since the order of the children is the order of the
    // layout.
    each.cell->object()->MoveToLast();
    // A cell of height 50 inserted after two rows moves the next centre from -290 to -350.
    c += (each.cell->height() + s) * direction;
  }
  addRows(amount);

  for (int i = 0; i < poolAmount; ++i) cells.push_back(UiRect::Of(Instantiate(rowTemplate, content->object())));
  // Removed first so that a second `Init` does not subscribe twice.
  scrollRect->onScrolled.Remove(this, &RecycleCellUI::OnScroll);
  scrollRect->onScrolled.Add(this, &RecycleCellUI::OnScroll);
  After(0.f, [this] { PrepareCells(); });
}

void RecycleCellUI::PrepareCells() {
  // Anchored where their places are measured from, the content's pivot, so that a list that changes width or height
  // (a resized screen) keeps each row where it belongs rather than at its old distance from a corner.
  const Vec2 pivot = scrollRect->content()->pivot();
  for (const Ref<UiRect>& cell : cells) {
    cell->object()->GetOrAdd<LayoutItem>()->SetIgnored(true);
    cell->SetAnchors(pivot, pivot);
  }
  // Put off once more, so that rows are placed only after the cells have left the layout.
  After(0.f, [this] { UpdateVisibleCells(); });
}

Vec2 RecycleCellUI::GetCellPos(int index) const {
  if (cellPosList.empty()) return {0.f, 0.f};
  // An index past the end answers the last row.
  return {0.f, cellPosList[size_t(std::min(index, static_cast<int>(cellPosList.size()) - 1))]};
}

void RecycleCellUI::OnScroll(Vec2 position) {
  if (std::abs(position.y - previousScrollPosition) <= 0.001f) return;
  UpdateVisibleCells();
  // Kept only after an update, so small movements add up until they pass the threshold.
  previousScrollPosition = position.y;
}

void RecycleCellUI::UpdateVisibleCells() {
  const SceneObject& content = *scrollRect->content()->object();
  float top = -INFINITY, bottom = INFINITY;
  // Taking the extremes makes the order of the corners irrelevant, and local coordinates make them
  // comparable with `cellPosList`.
  for (const Vec3& corner : scrollRect->viewport()->WorldCorners()) {
    const float y = content.PointToLocal(corner).y;
    top = std::max(top, y);
    bottom = std::min(bottom, y);
  }
  const float half = cellHeight / 2.f;
  for (int i = 0; i < static_cast<int>(cellPosList.size()); ++i) {
    const float y = cellPosList[size_t(i)];
    const bool shown =
        reverseArrangement ? y + half <= top && y - half >= bottom : y + half >= bottom && y - half <= top;
    if (shown) UpdateCell(i, y);
  }
}

void RecycleCellUI::UpdateCell(int index, float y) {
  if (cells.empty()) return;
  // With 8 cells, row 10 reuses cell 2, which row 2 had. The pool must hold at least as many cells
  // as there are rows in view, or two of them would compete for one cell.
  const Ref<UiRect>& cell = cells[size_t(index % static_cast<int>(cells.size()))];
  const Vec3 place(0.f, y, 0.f);
  // A cell already in place is left alone, so scrolling within the same rows does not fill it
  // again.
  if (LengthSquared(cell->object()->LocalPosition() - place) < 1e-10f) return;
  cell->object()->SetActive(true);
  cell->object()->SetLocalPosition(place);
  OnUpdateCell.Raise(cell, index);
}

}  // namespace qz
