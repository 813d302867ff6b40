#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Button;
class Image;
class UiRect;
}  // namespace engine

namespace qz {

class PPrefIntVariable;

/// The match screen's chooser of camera views (third person, top-down, first person): a toggle rolls its panel open,
/// and the chosen view is stored and announced.
class PVPCameraModeButton : public Component {
 public:
  /// Ignored while the panel is closed or the frame still moves.
  void SetCameraMode(int index);
  void InteractableButtonCameraView();
  void OnButtonCameraMode();
  void OffButtonCameraMode();
  bool IsOn() const { return _isOn; }

 protected:
  void OnCreate() override;

 private:
  ENGINE_TYPE(PVPCameraModeButton, Component);

  Ref<Image> _panelHolder;
  float _timeScrollModeButton = 0.2f;  ///< Seconds to roll the panel open or shut.
  Ref<UiRect> _recImageSelectedButton;
  Ref<Button> _cameraModeButton;
  std::vector<Ref<Button>> _cameraViewButtons;  ///< By view: third person, top-down, first person.
  Ref<PPrefIntVariable> _pprefModeCamera;
  bool _isOn = false;
  bool _isSelect = true;
};

}  // namespace qz
