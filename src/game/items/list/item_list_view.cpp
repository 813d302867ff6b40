/*
 * Builds one cell for each item of a manager and keeps track of the selected one. A click goes
 * from the cell's event through OnCellClicked to OnItemSelected, which selects the cell and then
 * either remembers an owned item, using it if so set, or previews a locked one. The manager hears
 * of a selection or a use before the view's own listeners do. An unset m_ItemCells means that no
 * view is built. The cursor follows by moving under the selected cell.
 */
#include "game/items/list/item_list_view.h"

#include "engine/ui/layout/layout.h"
#include "engine/ui/ui_rect.h"
#include "game/items/item_manager_so.h"
#include "game/items/list/item_cell.h"

namespace qz {

namespace {

// Lets itemCells() return a reference even while no view is built.
const std::vector<Ref<ItemCell>> kNoCells;

}  // namespace

Ref<ItemSO> BaseEventData::itemSO() const { return itemCell ? itemCell->item() : nullptr; }

ENGINE_DESCRIBE(ItemListView) {
  FIELD(onDatasetChanged);
  FIELD(m_AutoUseWhenSelect);
  FIELD(m_SelectDefaultItemAtStart);
  REQUIRED(m_ItemCellPrefab);
  REQUIRED(m_ItemCellContainer);
  FIELD(m_ItemManagerSO);
  ACTION(UpdateView);
  ACTION(ResetToLastOwnedSelectedItem);
}

const std::vector<Ref<ItemCell>>& ItemListView::itemCells() const { return m_ItemCells ? *m_ItemCells : kNoCells; }

void ItemListView::SetItemManagerSO(Ref<ItemManagerSO> manager) {
  m_ItemManagerSO = manager;
  // Must come before GenerateView, which makes no new cells while the old ones exist.
  ClearAll();
  if (manager) GenerateView(m_SelectDefaultItemAtStart);
}

void ItemListView::SelectDefaultItem() {
  if (!m_ItemCells || !m_ItemManagerSO) return;
  const Ref<ItemSO> inUse = m_ItemManagerSO->currentItemInUse();
  // Skips a cell that already shows the item in use, so calling this again raises no second
  // selection.
  if (!inUse || (m_CurrentSelectedCell && m_CurrentSelectedCell->item() == inUse)) return;
  for (const Ref<ItemCell>& cell : *m_ItemCells) {
    if (cell->item() == inUse) return OnItemSelected(cell, true);
  }
}

void ItemListView::OnCellClicked(const ClickedEventData& eventData) { OnItemSelected(eventData.itemCell, false); }

void ItemListView::OnItemSelected(Ref<ItemCell> itemCell, bool isForceSelect) {
  // A second click on the selected cell ends here, so it neither uses nor previews the item again.
  if (!itemCell || itemCell == m_CurrentSelectedCell) return;
  SelectItem(itemCell, isForceSelect);
  if (itemCell->item()->IsUnlocked()) {
    // A locked cell is not recorded here, so the last owned one stays available to go back to.
    m_LastOwnedSelectedCell = itemCell;
    if (m_AutoUseWhenSelect) UseItem(itemCell);
  } else {
    PreviewItem(itemCell);
  }
}

void ItemListView::SelectItem(Ref<ItemCell> itemCell, bool isForceSelect) {
  // Kept because the field is overwritten before the manager is told which item was selected
  // earlier.
  const Ref<ItemCell> previous = m_CurrentSelectedCell;
  if (previous) previous->Deselect();
  m_CurrentSelectedCell = itemCell;
  itemCell->Select(isForceSelect);
  itemCell->UpdateView();
  m_ItemManagerSO->Select(itemCell->item(), previous ? previous->item() : nullptr);
  NotifyEventItemSelected(itemCell);
}

void ItemListView::UseItem(Ref<ItemCell> itemCell) {
  m_ItemManagerSO->Use(itemCell->item());
  NotifyEventItemUsed(itemCell);
}

void ItemListView::PreviewItem(Ref<ItemCell> itemCell) { NotifyEventItemPreviewed(itemCell); }

void ItemListView::GenerateView(bool selectDefaultItem) {
  if (!m_ItemManagerSO) return;
  // With cells present this at most moves the selection; onDatasetChanged is not raised, as the
  // set of cells is the same.
  if (m_ItemCells) {
    if (selectDefaultItem) SelectDefaultItem();
    return;
  }
  // Set before the loop, so a manager without items still counts as built, with an empty list.
  m_ItemCells.emplace();
  for (const Ref<ItemSO>& item : m_ItemManagerSO->items()) {
    const Ref<ItemCell> cell = Instantiate(m_ItemCellPrefab, m_ItemCellContainer->object());
    cell->object()->SetLocalScale(kOne);
    cell->onItemClicked.Add(this, &ItemListView::OnCellClicked);
    cell->Initialize(item, m_ItemManagerSO);
    m_ItemCells->push_back(cell);
  }
  // Positions must hold before anything is selected, for a cursor that moves onto the cell.
  RebuildLayoutNow(m_ItemCellContainer);
  if (selectDefaultItem) SelectDefaultItem();
  onDatasetChanged.Raise();
}

void ItemListView::UpdateView() {
  for (const Ref<ItemCell>& cell : itemCells()) cell->UpdateView();
}

void ItemListView::ResetCurrentItemCell() {
  if (m_CurrentSelectedCell) m_CurrentSelectedCell->Deselect();
  m_CurrentSelectedCell = nullptr;
}

void ItemListView::ResetToLastOwnedSelectedItem() {
  // Example: after owned A and then locked B are selected, this selects A again, and uses it if
  // m_AutoUseWhenSelect is set. If A is still the selected cell, nothing happens.
  if (m_ItemCells && m_LastOwnedSelectedCell && m_LastOwnedSelectedCell != m_CurrentSelectedCell) {
    OnItemSelected(m_LastOwnedSelectedCell, true);
  }
}

void ItemListView::ClearAll() {
  if (!m_ItemCells) return;
  // Runs while the cells still exist, since it calls Deselect on the selected one.
  ResetCurrentItemCell();
  for (const Ref<ItemCell>& cell : *m_ItemCells) {
    if (!cell) continue;
    // A cursor that sits on a cell outlives it.
    for (const Ref<ItemCursor>& cursor : cell->object()->GetAllInChildren<ItemCursor>(Inactive::Include)) {
      // Moved up to the list's own object, the cursor is no longer a child when the cell is
      // destroyed, and the next selection can place it again.
      cursor->object()->SetParent(object());
    }
    DestroyNow(cell->object());
  }
  m_ItemCells.reset();
  onDatasetChanged.Raise();
}

int ItemListView::FindIndexOf(Ref<ItemSO> item) const {
  if (!item) return -1;
  const auto& cells = itemCells();
  const auto found =
      std::ranges::find_if(cells, [&](const Ref<ItemCell>& cell) { return cell && cell->item() == item; });
  return found == cells.end() ? -1 : static_cast<int>(found - cells.begin());
}

int ItemListView::FindIndexOf(Ref<ItemCell> itemCell) const {
  if (!itemCell) return -1;
  const auto& cells = itemCells();
  const auto found = std::ranges::find(cells, itemCell);
  return found == cells.end() ? -1 : static_cast<int>(found - cells.begin());
}

ENGINE_DESCRIBE(ItemCursor) {}

void ItemCursor::OnCreate() {
  m_RectTransform = UiRect::Of(object());
  // Found once, at creation. The listener therefore stays with the same list however often the
  // cursor changes its parent.
  m_ItemListView = object()->GetInParents<ItemListView>();
  if (m_ItemListView) m_ItemListView->onItemSelected.Add(this, &ItemCursor::OnItemSelected);
}

void ItemCursor::OnDestroy() {
  if (m_ItemListView) m_ItemListView->onItemSelected.Remove(this, &ItemCursor::OnItemSelected);
}

void ItemCursor::OnItemSelected(const SelectedEventData& eventData) {
  object()->SetParent(eventData.itemCell->object());
  // The parent has just changed, so the offset is cleared to put the cursor at its anchor on the
  // new cell.
  m_RectTransform->SetAnchoredPosition(Vec2(0.f));
}

}  // namespace qz
