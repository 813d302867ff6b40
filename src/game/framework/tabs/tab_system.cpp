/*
 * Keeps one tab page open at a time by pairing buttons with pages. On creation it wires the
 * buttons and opens the default tab; later taps run the stored callback into ActivateTab, which
 * refreshes the pairs and then announces the index.
 */
#include "game/framework/tabs/tab_system.h"

#include "engine/core/log.h"
#include "engine/ui/controls/button.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/framework/framework_events.h"
#include "game/framework/visibility/animations/canvas_group_visibility.h"

namespace qz {

ENGINE_DESCRIBE(TabButton) {}

ENGINE_DESCRIBE(TabContent) {
  REQUIRED(canvasGroupVisibility);
  FIELD(OnSetActive);
}

ENGINE_DESCRIBE(TabPair) {
  REQUIRED(tabButton);
  REQUIRED(tabContent);
}

ENGINE_DESCRIBE(TabSystem) {
  FIELD(tabPairs);
  FIELD(defaultTabIndex);
  ACTION(ActivateTab);
  ACTION(ActiveDefaultTab);
}

void TabButton::Initialize(std::function<void()> onClick) {
  button = Get<Button>();
  onClick_ = std::move(onClick);
  // Without a button on this object the callback is kept, but no tap will run it.
  if (button) button->onClick.Add(this, &TabButton::Clicked);
}

void TabButton::Clicked() {
  if (onClick_) onClick_();
}

void TabContent::SetActive(bool isActive) {
  // Set before the event below, so listeners that ask isActive get the new state.
  isActive_ = isActive;
  if (isActive) {
    canvasGroupVisibility->ShowImmediately();
  } else {
    canvasGroupVisibility->HideImmediately();
  }
  OnSetActive.Raise(isActive);
}

void TabSystem::OnCreate() {
  if (tabPairs.empty()) {
    LogError("No TabPairs found!");
    return;
  }
  InitializeTabs();
  // Follows the wiring, so that a SetState override can already use the button that Initialize
  // looks up.
  ActivateTab(defaultTabIndex);
}

void TabSystem::InitializeTabs() {
  for (int i = 0; i < static_cast<int>(tabPairs.size()); ++i) {
    tabPairs[size_t(i)].tabButton->Initialize([this, i] { ActivateTab(i); });
  }
}

void TabSystem::ActivateTab(int index) {
  if (index < 0 || index >= static_cast<int>(tabPairs.size())) {
    LogError("Invalid tab index.");
    return;
  }
  for (int i = 0; i < static_cast<int>(tabPairs.size()); ++i) {
    tabPairs[size_t(i)].tabContent->SetActive(i == index);
    tabPairs[size_t(i)].tabButton->SetState(i == index);
  }
  // Changes after the loop: OnSetActive listeners still read the previous index from activeTab,
  // while those of the game event read the new one.
  activeTabIndex = index;
  GameEventHandler::Invoke(SeasonTabEvent::TransitionTab, index);
}

}  // namespace qz
