#pragma once

#include <functional>
#include <vector>

#include "engine/content/action_list.h"
#include "game/foundation/prelude.h"

namespace engine {
class Button;
}  // namespace engine

namespace qz {

class CanvasGroupVisibility;

/// The button of one tab. Game tabs derive from it to show whether they are the open one.
class TabButton : public Component {
 public:
  /// Makes a tap on its button run `onClick`.
  virtual void Initialize(std::function<void()> onClick);
  virtual void SetState(bool isActive) {}

 protected:
  Ref<Button> button;

 private:
  ENGINE_TYPE(TabButton, Component);
  void Clicked();

  std::function<void()> onClick_;
};

/// The page of one tab, shown and hidden at once (by the next tween step).
class TabContent : public Component {
 public:
  virtual void SetActive(bool isActive);
  bool isActive() const { return isActive_; }

  ActionList<bool> OnSetActive;

 private:
  ENGINE_TYPE(TabContent, Component);

  Ref<CanvasGroupVisibility> canvasGroupVisibility;
  bool isActive_ = false;
};

/// A tab button with its page.
struct TabPair {
  ENGINE_RECORD(TabPair);
  Ref<TabButton> tabButton;
  Ref<TabContent> tabContent;
};

/// Pairs of tab buttons and pages: opening one shows its page alone, tells every button whether it is the open one,
/// and announces `SeasonTabEvent.TransitionTab` with its index.
class TabSystem : public Component {
 public:
  /// An index outside the tabs is an error and changes nothing. Opening the open tab does it all again.
  void ActivateTab(int index);
  void ActiveDefaultTab() { ActivateTab(defaultTabIndex); }
  int activeTab() const { return activeTabIndex; }

 protected:
  void OnCreate() override;
  virtual void InitializeTabs();

  std::vector<TabPair> tabPairs;
  int defaultTabIndex = 0;
  int activeTabIndex = 0;

 private:
  ENGINE_TYPE(TabSystem, Component);
};

}  // namespace qz
