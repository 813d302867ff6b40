#pragma once

#include "game/foundation/events/event_params.h"
#include "game/foundation/prelude.h"

namespace engine {
class Button;
class ScrollView;
class UiRect;
}  // namespace engine

namespace qz {

class CanvasGroupVisibility;
class GarageCellUI;
class GarageManagerSO;
class GarageModelHandle;
class GarageSO;
class PPrefBoolVariable;

/// The garage screen: the rooms in a row of cells. Previewing a cell shows its room around the robot at once; an owned
/// room that is shown becomes the selected one, which stays after the screen closes.
class GarageSystem : public Component {
 public:
  void OnShow();
  void OnHide();
  void OnClickCloseButton();
  void OnClickButtonShop() { OnClickCloseButton(); }
  void PreviewGarageHandle(const EventParams& parameters);
  void OnLoadCell();
  void SnapToIndex(int index);

  bool IsShown() const { return m_IsShow; }
  const std::vector<Ref<GarageCellUI>>& Cells() const { return m_GarageCellUIs; }
  Ref<GarageCellUI> SelectingGarage() const { return m_SelectingGarage; }
  /// The room object shown for each room.
  Ref<GarageModelHandle> ModelOf(const Ref<GarageSO>& garage) const;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  ENGINE_TYPE(GarageSystem, Component);
  void InitCell();
  void OnBalanceChanged() { OnLoadCell(); }
  int FirstSelectedIndex() const;

  float m_DurationAnimationTransitonGarage = 0.5f;  ///< Not read.
  float m_SnapDuration = 0.5f;                      ///< Not read.
  Ref<CanvasGroupVisibility> m_MainCanvasGroup;
  Ref<GarageCellUI> m_GarageCellUIPrefab;
  Ref<ScrollView> m_ScrollRect;
  Ref<UiRect> m_ContentCell;
  Ref<SceneObject> m_GarageHolder;  ///< Not read: rooms stand at the scene's root.
  Ref<Button> m_CloseButton;
  Ref<GarageManagerSO> m_GarageManagerSO;
  std::vector<std::pair<Ref<GarageSO>, Ref<GarageModelHandle>>> m_DissolveGarageModels;  ///< In list order.
  std::vector<Ref<GarageCellUI>> m_GarageCellUIs;
  Ref<GarageCellUI> m_SelectingGarage;
  Ref<GarageCellUI> m_PreviousGarage;
  bool m_IsCanTransitionGarage = true;
  bool m_IsShow = false;
  bool m_IsTheFirstTime = true;  ///< Not read.
};

/// The main screen's button to the garage screen. It shows once the garage is open to the player, and works once
/// the first lessons are over.
class GarageButtonHandle : public Component {
 public:
  void OnClick();

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  ENGINE_TYPE(GarageButtonHandle, Component);
  void Refresh();

  Ref<SceneObject> m_GarageButton;
  Ref<SceneObject> m_NewTag;
  Ref<SceneObject> m_Sunbunrst;
  Ref<CanvasGroupVisibility> m_CanvasGroupVisibility;  ///< Not read.
  Ref<PPrefBoolVariable> m_OnClickedTheFirstTime;
  Ref<GarageManagerSO> m_GarageManagerSO;  ///< Shows the button from the medals the garage asks.
  Ref<PPrefBoolVariable> m_SingleFTUE;     ///< The button works once this is set.
};

}  // namespace qz
