#pragma once

#include "game/economy/resource_location_provider.h"
#include "game/foundation/events/event_params.h"
#include "game/items/list/item_cell.h"
#include "game/items/list/item_list_view.h"
#include "game/items/list/selection_response.h"

namespace engine {
class Button;
class Image;
class ScrollView;
class Text;
class UiRect;
}  // namespace engine

namespace qz {

class FloatVariable;
class PPrefBoolVariable;
class QZPartSO;
class RVButtonBehavior;
class SkinSO;

/// The skins of the part that the gear info popup shows, as a row of cells. An owned skin becomes the part's at once;
/// a locked one is tried on the robot and offers its unlock, for gems or for videos.
class SkinListView : public ItemListView {
 public:
  Ref<QZPartSO> currentPartSO() const { return m_CurrentPartSO; }
  /// Builds the row afresh; none empties it.
  void SetPartSO(Ref<QZPartSO> part);
  std::vector<Ref<SkinSO>> skins() const;
  Ref<SkinSO> currentSkin() const;
  void SetCurrentSkin(Ref<SkinSO> skin);
  int currentSkinIndex() const;
  const std::vector<Ref<ItemCell>>& GetItemCells() const { return itemCells(); }
  int FillerCount() const { return static_cast<int>(emptyCells.size()); }

  void SelectDefaultItem() override;
  void SelectItem(Ref<ItemCell> itemCell, bool isForceSelect) override;
  void UseItem(Ref<ItemCell> itemCell) override;
  void GenerateView(bool selectDefaultItem) override;
  void ClearAll() override;
  /// Selected and used even when it was the current cell.
  void ForceSelectCell(Ref<ItemCell> cell);
  void AutoScrollToIndex();

 protected:
  void OnStart() override {}
  void NotifyEventItemPreviewed(Ref<ItemCell> itemCell) override;

 private:
  ENGINE_TYPE(SkinListView, ItemListView);

  Ref<ScrollView> m_ScrollRect;
  Ref<SceneObject> m_EmptyItemCellPrefab;
  int minCellAmount = 4;
  std::vector<Ref<SceneObject>> emptyCells;
  Ref<QZPartSO> m_CurrentPartSO;
  float _offsetScrollIndex = 70;
};

/// One skin of the row: its picture, and while it is locked its price or its videos and the button that unlocks it.
class SkinCell : public ItemCell, public IResourceLocationProvider {
 public:
  void Initialize(Ref<ItemSO> item, Ref<ItemManagerSO> manager) override;
  void Select(bool isForceSelect) override;
  void Deselect() override;
  void UpdateView() override;
  std::string GetItemId() const override;
  ResourceLocation GetLocation() const override;
  void OnUnlockItemClicked();
  void OnRVRewardGranted();
  Ref<SkinSO> Skin() const;

 private:
  ENGINE_TYPE(SkinCell, ItemCell);
  void OnCreate() override;
  void OnDestroy() override;
  void SetActiveButonGroup(bool active, float duration);
  int Index() const;

  Ref<SceneObject> m_LoadingProgressBar;
  Ref<Image> m_LoadingProgressImage;
  Ref<Button> m_CurrencyUnlockButton;
  Ref<RVButtonBehavior> m_RVUnlockButton;
  Ref<Image> m_PartBGImage;
  Ref<Image> m_ThumbnailImageWithLabel;
  Ref<UiRect> m_ButtonGroupRectTransform;
  Ref<SceneObject> m_RequiredRVLabel, m_RequiredGemLabel;
  Ref<Text> m_RequiredGemText, m_RequiredGemShadowText, m_RequiredRVText;
  Ref<SkinListView> m_SkinListView;
  bool loading = false;
};

/// Slides a skin cell's unlock buttons in while it is selected.
class SkinButtonGroupSelectionResponse : public Component, public ISelectionResponse {
 public:
  void Select(bool isForceSelect) override;
  void Deselect() override;

 private:
  ENGINE_TYPE(SkinButtonGroupSelectionResponse, Component);
  void OnCreate() override;
  Ref<SkinCell> m_SkinCell;
  Ref<UiRect> m_ButtonGroupRectTransform;
};

/// The selected skin's outline: a plain one when it is owned, one with room for its label when it is locked.
class SkinOutlineSelectionResponse : public Component, public ISelectionResponse {
 public:
  void Select(bool isForceSelect) override;
  void Deselect() override;

 private:
  ENGINE_TYPE(SkinOutlineSelectionResponse, Component);
  Ref<SkinCell> m_SkinCell;
  Ref<SceneObject> m_Outline, m_OutlineWithLabel;
};

/// Gives the skin row the part that the info popup opens for.
class QZSkinListSetter : public Component {
 private:
  ENGINE_TYPE(QZSkinListSetter, Component);
  void OnCreate() override;
  void OnDestroy() override;
  void OnPopupShow(const EventParams& params);
  Ref<SkinListView> skinListView;
};

/// Covers the skins until the player's best medal count reaches 120.
class SkinLocker : public Component {
 public:
  static constexpr int UNLOCK_TROPHY = 120;
  bool isMetUnlockCondition() const;

 private:
  ENGINE_TYPE(SkinLocker, Component);
  void OnCreate() override;
  void OnDestroy() override;
  void OnMedalsChanged();
  void OnClickMoreButton();

  Ref<SceneObject> lockLayer;
  Ref<Text> trophyValueContain;  ///< Its "{Value}" becomes the medals needed.
  Ref<FloatVariable> highestAchievedPPrefFloatTracker;
  Ref<PPrefBoolVariable> skinUI_FTUE;
  bool listening = false;
};

}  // namespace qz
