/*
 * Records the canvases and masks that are enabled, then switches just those off and on together,
 * so one that was already off at `Init` stays off. A flag turns a repeated call into nothing.
 * Until `Init` has run the lists are empty and only the flag changes.
 */
#include "game/framework/view/ui_optimizer.h"

namespace qz {

ENGINE_DESCRIBE(UIOptimizer) {
  ACTION(Init);
  ACTION(DisableUnnecessary);
  ACTION(EnableAll);
}

// Call it while the panel is switched on: components turned off by `DisableUnnecessary` fail the
// enabled test, and `EnableAll` would no longer find them.
void UIOptimizer::Init() {
  _allCanvasInChildren.clear();
  _allRectMask2DInChildren.clear();
  for (const Ref<Canvas>& canvas : GetAllInChildren<Canvas>(Inactive::Include)) {
    if (canvas->IsEnabled()) _allCanvasInChildren.push_back(canvas);
  }
  for (const Ref<UiMask>& mask : GetAllInChildren<UiMask>(Inactive::Include)) {
    if (mask->IsEnabled()) _allRectMask2DInChildren.push_back(mask);
  }
}

void UIOptimizer::DisableUnnecessary() {
  if (!_isEnabled) return;
  for (const Ref<Canvas>& canvas : _allCanvasInChildren) {
    if (canvas) canvas->SetEnabled(false);
  }
  for (const Ref<UiMask>& mask : _allRectMask2DInChildren) {
    if (mask) mask->SetEnabled(false);
  }
  _isEnabled = false;
}

void UIOptimizer::EnableAll() {
  if (_isEnabled) return;
  for (const Ref<Canvas>& canvas : _allCanvasInChildren) {
    if (canvas) canvas->SetEnabled(true);
  }
  for (const Ref<UiMask>& mask : _allRectMask2DInChildren) {
    if (mask) mask->SetEnabled(true);
  }
  _isEnabled = true;
}

}  // namespace qz
