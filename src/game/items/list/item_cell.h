#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace qz {

class ISelectionResponse;
class ItemCell;
class ItemManagerSO;
class ItemSO;

struct ClickedEventData {
  Ref<ItemCell> itemCell;
};

/// One item of an `ItemListView`: its picture, a lock while it is not owned, and a button.
class ItemCell : public Component {
 public:
  Ref<ItemSO> item() const { return m_ItemSO; }
  Ref<ItemManagerSO> itemManagerSO() const { return m_ItemManagerSO; }
  /// Those on the cell's own object, found once.
  const std::vector<Ref<ISelectionResponse>>& selectionResponses();

  virtual void Initialize(Ref<ItemSO> item, Ref<ItemManagerSO> itemManagerSO);
  virtual void UpdateView();
  virtual void Select(bool isForceSelect);
  virtual void Deselect();
  void OnItemClicked();

  Event<ClickedEventData> onItemClicked;

 protected:
  virtual void NotifyEventItemClicked(const ClickedEventData& eventData) { onItemClicked.Raise(eventData); }

  Ref<Button> m_Button;
  Ref<Image> m_ThumbnailImage;
  Ref<Image> m_ThumbnailLock;  ///< Shown over an item that is not owned; optional.

 private:
  ENGINE_TYPE(ItemCell, Component);

  Ref<ItemSO> m_ItemSO;
  Ref<ItemManagerSO> m_ItemManagerSO;
  std::optional<std::vector<Ref<ISelectionResponse>>> m_SelectionResponses;
};

}  // namespace qz
