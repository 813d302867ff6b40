/*
 * Fills a cell from an item and passes its button's clicks on as onItemClicked. Initialize stores
 * the item before UpdateView draws it. Select and Deselect leave the visible reaction to the
 * responses found by the first call to selectionResponses().
 */
#include "game/items/list/item_cell.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "game/items/item_manager_so.h"
#include "game/items/list/selection_response.h"

namespace qz {

ENGINE_DESCRIBE(ItemCell) {
  REQUIRED(m_Button);
  REQUIRED(m_ThumbnailImage);
  FIELD(m_ThumbnailLock);
  ACTION(OnItemClicked);
}

const std::vector<Ref<ISelectionResponse>>& ItemCell::selectionResponses() {
  if (!m_SelectionResponses) m_SelectionResponses = GetAll<ISelectionResponse>();
  return *m_SelectionResponses;
}

void ItemCell::Initialize(Ref<ItemSO> item, Ref<ItemManagerSO> itemManagerSO) {
  // A null item leaves the cell's earlier item and listener as they were.
  if (!item) return;
  object()->SetName(item->GetDisplayName());
  m_ItemSO = item;
  m_ItemManagerSO = itemManagerSO;
  // Removing first keeps a cell that is initialized twice from raising two clicks for one press.
  m_Button->onClick.Remove(this, &ItemCell::OnItemClicked);
  m_Button->onClick.Add(this, &ItemCell::OnItemClicked);
  UpdateView();
}

void ItemCell::UpdateView() {
  if (!m_ItemSO) return;
  m_ThumbnailImage = m_ItemSO->CreateIconImage(m_ThumbnailImage);
  if (m_ThumbnailLock) m_ThumbnailLock->object()->SetActive(!m_ItemSO->IsUnlocked());
}

void ItemCell::OnItemClicked() { NotifyEventItemClicked({this}); }

void ItemCell::Select(bool isForceSelect) {
  for (const auto& response : selectionResponses()) response->Select(isForceSelect);
}

void ItemCell::Deselect() {
  for (const auto& response : selectionResponses()) response->Deselect();
}

}  // namespace qz
