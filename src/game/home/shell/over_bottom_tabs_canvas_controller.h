#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class UiGroup;
}

namespace qz {

class CanvasGroupVisibility;
class PlayModeGroup;

/// Layers that sit over the bottom of the main screen in step with its popups: only the layer paired with the first
/// visible popup shows, and none while the mode chooser is open.
class OverBottomTabsCanvasController : public Component {
 public:
  /// The first popup, in priority order, that is not fully transparent becomes the current one.
  bool IsAtLeastOnePopupShowing();
  int CurrentShowingPopup() const { return currentShowingPopup; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  ENGINE_TYPE(OverBottomTabsCanvasController, Component);
  Routine CR_TrackGameModeUI();
  Routine CR_TrackPopupOrder();
  void SetAll(bool shown);
  bool ChooserOpen() const;

  Ref<PlayModeGroup> playModeUI;
  std::vector<Ref<UiGroup>> popupCanvasGroups;
  std::vector<Ref<CanvasGroupVisibility>> controlPopupVisibilities;
  RoutineHandle trackGameModeUICoroutine;
  RoutineHandle trackPopupOrderCoroutine;
  int currentShowingPopup = -1;
};

}  // namespace qz
