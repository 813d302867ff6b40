/*
 * Keeps the layers over the bottom tabs in step with the popups by means of two routines. The
 * outer one follows the mode chooser: while it is open, the layers are hidden and the inner
 * routine is stopped; once it closes, they all show and the inner routine starts afresh. The inner
 * one waits for a visible popup, then shows the layer of the same index and hides the rest.
 */
#include "game/home/shell/over_bottom_tabs_canvas_controller.h"

#include "engine/ui/ui_group.h"
#include "game/framework/visibility/animations/canvas_group_visibility.h"
#include "game/home/play/play_mode_group.h"

namespace qz {

ENGINE_DESCRIBE(OverBottomTabsCanvasController) {
  FIELD(playModeUI);
  FIELD(popupCanvasGroups);
  FIELD(controlPopupVisibilities);
}

bool OverBottomTabsCanvasController::IsAtLeastOnePopupShowing() {
  for (size_t i = 0; i < popupCanvasGroups.size(); ++i) {
    // The lowest index wins: with opacities 0, 0.4 and 1, the popup at index 1 becomes current
    // although the next is fully opaque.
    if (popupCanvasGroups[i] && popupCanvasGroups[i]->alpha() != 0.f) {
      currentShowingPopup = static_cast<int>(i);
      return true;
    }
  }
  currentShowingPopup = -1;
  return false;
}

void OverBottomTabsCanvasController::OnEnable() {
  trackGameModeUICoroutine.Stop();
  trackGameModeUICoroutine = Start(CR_TrackGameModeUI());
}

void OverBottomTabsCanvasController::OnDisable() {
  trackGameModeUICoroutine.Stop();
  trackPopupOrderCoroutine.Stop();
}

bool OverBottomTabsCanvasController::ChooserOpen() const { return playModeUI && playModeUI->isShowingModeUI; }

void OverBottomTabsCanvasController::SetAll(bool shown) {
  for (const auto& layer : controlPopupVisibilities) {
    if (!layer) continue;
    if (shown)
      layer->ShowImmediately();
    else
      layer->HideImmediately();
  }
}

Routine OverBottomTabsCanvasController::CR_TrackGameModeUI() {
  for (;;) {
    if (ChooserOpen()) {
      SetAll(false);
      // Left running, the order routine could show a layer again over the open chooser.
      trackPopupOrderCoroutine.Stop();
      while (ChooserOpen()) co_await NextFrame();
    } else {
      SetAll(true);
      trackPopupOrderCoroutine.Stop();
      trackPopupOrderCoroutine = Start(CR_TrackPopupOrder());
      while (!ChooserOpen()) co_await NextFrame();
    }
  }
}

Routine OverBottomTabsCanvasController::CR_TrackPopupOrder() {
  for (;;) {
    while (!IsAtLeastOnePopupShowing()) co_await NextFrame();
    for (size_t i = 0; i < controlPopupVisibilities.size(); ++i) {
      const auto& layer = controlPopupVisibilities[i];
      if (!layer) continue;
      // Popups and layers pair by index, so a popup without a layer at its index hides them all.
      if (static_cast<int>(i) == currentShowingPopup)
        layer->ShowImmediately();
      else
        layer->HideImmediately();
    }
    // The layers keep their state until the current popup has faded out.
    while (currentShowingPopup >= 0 && currentShowingPopup < static_cast<int>(popupCanvasGroups.size()) &&
           popupCanvasGroups[currentShowingPopup] && popupCanvasGroups[currentShowingPopup]->alpha() != 0.f)
      co_await NextFrame();
  }
}

}  // namespace qz
