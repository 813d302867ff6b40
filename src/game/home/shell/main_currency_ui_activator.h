#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class UiGroup;
}

namespace qz {

class CanvasGroupVisibility;
class MainCurrencyUI;

/// Keeps the currency bar working only while the panel that holds it is shown, so that flying currency never aims
/// at a bar that has faded out.
class MainCurrencyUIActivator : public Component {
 private:
  ENGINE_TYPE(MainCurrencyUIActivator, Component);
  void OnStart() override;
  void Enable();
  void Disable();

  Ref<CanvasGroupVisibility> canvasGroupVisibility;
  Ref<UiGroup> canvasGroup;
  Ref<MainCurrencyUI> mainCurrencyUI;
};

}  // namespace qz
