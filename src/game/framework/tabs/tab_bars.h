#pragma once

#include <functional>
#include <vector>

#include "engine/content/action_list.h"
#include "game/foundation/prelude.h"

namespace engine {
class Button;
class Image;
class UiRect;
}  // namespace engine

namespace qz {

/// A row of buttons with one highlighted background. The owner may refuse a change.
class TabbarController : public Component {
 public:
  struct TabButton {
    ENGINE_RECORD(TabButton);
    Ref<Button> btn;
    Ref<Image> bg;  ///< Shown only behind the open tab.
  };

  /// `changeTabIndex` answers whether the tab may change to the index it is given.
  void Init(std::function<bool(int)> changeTabIndex) { ChangeTabIndex = std::move(changeTabIndex); }
  void ChangeTab(int newIndex);
  int currentTab() const { return currentIndex; }

  ActionList<> TabIndexChanged;
  Event<int> TabButtonClicked;  ///< With the tapped index, also when the change was refused.

 private:
  ENGINE_TYPE(TabbarController, Component);
  void OnCreate() override;

  std::vector<TabButton> tabButtons;
  std::function<bool(int)> ChangeTabIndex;
  int currentIndex = 0;
};

/// Panels that slide by one width a change: to the left towards a higher tab, to the right otherwise.
class Tabview : public Component {
 public:
  int GetTabCount() const { return static_cast<int>(rectTransforms.size()); }
  /// The tab is held within the panels. Callers wait while `AnimatonIsRunning`.
  void ChangeTab(int tab);
  bool AnimatonIsRunning() const { return animaitonIsRunning; }
  int currentTabIndex() const { return currentTab; }

 private:
  ENGINE_TYPE(Tabview, Component);
  Routine Slide(int from, int to);
  Routine SlideThenFinish(int from, int to);

  std::vector<Ref<UiRect>> rectTransforms;
  float snappingTime = 0.2f;  ///< Seconds.
  int currentTab = 0;
  bool animaitonIsRunning = false;
};

/// The look of one main-menu tab: its icons, and the scale of its picture, eased between normal and highlighted.
class MainTabUnit : public Component {
 public:
  void ChangeStateImmediately(bool isActive);
  /// Eases to the state over `runTime` seconds; nothing while its object is switched off.
  void ChangeState(bool isActive, float runTime);

 private:
  ENGINE_TYPE(MainTabUnit, Component);
  Routine Scale(bool isActive, float runTime);
  void ShowIcons(bool isActive);

  Vec3 normalScale{1.f, 1.f, 0.f};
  Vec3 highlightScale{1.2f, 1.2f, 0.f};
  Ref<SceneObject> imgContainer;
  Ref<Button> button;
  Ref<SceneObject> title;
  Ref<Image> activeIcon;
  Ref<Image> inActiveIcon;
  Color color;
  RoutineHandle animationCR;
};

}  // namespace qz
