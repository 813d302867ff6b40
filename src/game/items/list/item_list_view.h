#pragma once

#include "game/framework/visibility/compose_canvas_element_visibility_controller.h"

namespace engine {
class UiRect;
}

namespace qz {

class ItemCell;
class ItemListView;
class ItemManagerSO;
class ItemSO;
struct ClickedEventData;

struct BaseEventData {
  Ref<ItemSO> itemSO() const;

  Ref<ItemCell> itemCell;
  Ref<ItemListView> itemListView;
};
struct SelectedEventData : BaseEventData {};
struct UsedEventData : BaseEventData {};
struct PreviewedEventData : BaseEventData {};

/// The items of one family as cells, one of them selected. Selecting an owned item uses it (when so set) and is
/// remembered; selecting a locked one previews it, and leaving the screen goes back to the last owned one.
class ItemListView : public ComposeCanvasElementVisibilityController {
 public:
  Ref<ItemCell> currentSelectedCell() const { return m_CurrentSelectedCell; }
  Ref<ItemCell> lastOwnedSelectedCell() const { return m_LastOwnedSelectedCell; }
  /// Empty until the view is made, and after it is cleared.
  const std::vector<Ref<ItemCell>>& itemCells() const;
  Ref<ItemManagerSO> itemManagerSO() const { return m_ItemManagerSO; }
  /// Shows another family, from scratch.
  void SetItemManagerSO(Ref<ItemManagerSO> manager);
  Ref<ItemCell> operator[](int index) const { return itemCells().at(index); }

  virtual void SelectDefaultItem();
  virtual void OnItemSelected(Ref<ItemCell> itemCell, bool isForceSelect);
  virtual void SelectItem(Ref<ItemCell> itemCell, bool isForceSelect);
  virtual void UseItem(Ref<ItemCell> itemCell);
  virtual void PreviewItem(Ref<ItemCell> itemCell);
  /// Makes the cells once; later calls only select the item in use.
  virtual void GenerateView(bool selectDefaultItem);
  virtual void UpdateView();
  virtual void ResetCurrentItemCell();
  virtual void ResetToLastOwnedSelectedItem();
  virtual void ClearAll();
  /// -1 when it is not shown.
  int FindIndexOf(Ref<ItemSO> item) const;
  int FindIndexOf(Ref<ItemCell> itemCell) const;
  void NotifyDatasetChanged() { onDatasetChanged.Raise(); }

  ActionList<> onDatasetChanged;
  Event<UsedEventData> onItemUsed;
  Event<SelectedEventData> onItemSelected;
  Event<PreviewedEventData> onItemPreviewed;

 protected:
  void OnStart() override { GenerateView(m_SelectDefaultItemAtStart); }
  void OnDestroy() override { ResetToLastOwnedSelectedItem(); }
  virtual void NotifyEventItemSelected(Ref<ItemCell> itemCell) { onItemSelected.Raise({{itemCell, this}}); }
  virtual void NotifyEventItemUsed(Ref<ItemCell> itemCell) { onItemUsed.Raise({{itemCell, this}}); }
  virtual void NotifyEventItemPreviewed(Ref<ItemCell> itemCell) { onItemPreviewed.Raise({{itemCell, this}}); }

 protected:
  void OnCellClicked(const ClickedEventData& eventData);

  bool m_AutoUseWhenSelect = true;
  bool m_SelectDefaultItemAtStart = true;
  Ref<ItemCell> m_ItemCellPrefab;
  Ref<UiRect> m_ItemCellContainer;
  Ref<ItemManagerSO> m_ItemManagerSO;
  Ref<ItemCell> m_CurrentSelectedCell;
  Ref<ItemCell> m_LastOwnedSelectedCell;
  std::optional<std::vector<Ref<ItemCell>>> m_ItemCells;

 private:
  ENGINE_TYPE(ItemListView, ComposeCanvasElementVisibilityController);
};

/// Sits on the selected cell of the list view above it.
class ItemCursor : public Component {
 private:
  ENGINE_TYPE(ItemCursor, Component);
  void OnCreate() override;
  void OnDestroy() override;
  void OnItemSelected(const SelectedEventData& eventData);

  Ref<UiRect> m_RectTransform;
  Ref<ItemListView> m_ItemListView;
};

}  // namespace qz
