#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Button;
}

namespace qz {

class CanvasGroupVisibility;

/// Keeps a popup's close button locked while the popup appears and half a second after, so that a tap meant for the
/// screen behind does not close it at once.
class PopupInteractableDelay : public Component {
 public:
  static constexpr float k_DelayTime = 0.5f;  ///< Game seconds after the popup has fully appeared.

 private:
  ENGINE_TYPE(PopupInteractableDelay, Component);
  void OnCreate() override;
  void OnStartShow();
  void OnEndShow();
  Routine FreeLater();

  Ref<Button> m_CloseButton;
  Ref<CanvasGroupVisibility> m_CanvasGroupVisibility;  ///< The one on this object when not set.
};

}  // namespace qz
