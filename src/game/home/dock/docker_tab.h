#pragma once

#include "game/framework/visibility/compose_canvas_element_visibility_controller.h"
#include "game/home/button_type.h"

namespace engine {
class Canvas;
}

namespace qz {

/// The panel of one dock entry. A hidden tab takes no touches, even while it still fades out: its canvases stop
/// hit testing, and get back what they had when it shows again.
class DockerTab : public ComposeCanvasElementVisibilityController {
 public:
  void Hide() override;
  void HideImmediately() override;
  void Show() override;
  void ShowImmediately() override;

  ButtonType GetButtonType() const { return buttonType; }
  bool IsShowing() const { return isShowing; }

 private:
  ENGINE_TYPE(DockerTab, ComposeCanvasElementVisibilityController);
  void DisableTouches();
  void RestoreTouches();

  ButtonType buttonType = ButtonType::Main;
  std::vector<std::pair<Ref<Canvas>, bool>> raycasterActiveStateDictionary;
  bool isShowing = false;
};

}  // namespace qz
