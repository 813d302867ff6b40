#pragma once

#include "game/foundation/prelude.h"
#include "game/framework/scene_name.h"

namespace engine {
class Button;
class UiGroup;
}  // namespace engine

namespace qz {

class CanvasGroupVisibility;

/// Tells the player the device is offline: at once after loading, and again on the main screen whenever the
/// connection has been gone a while. Only trying again with the network back closes it.
class InternetManager : public Component {
 public:
  void OnTryAgainClicked();

 private:
  ENGINE_TYPE(InternetManager, Component);
  void OnStart() override;
  void OnDestroy() override;
  Routine CheckInternet();

  Ref<Button> tryAgainBtn;
  Ref<CanvasGroupVisibility> popupVisibility;
  Ref<UiGroup> popupCanvasGroup;
  SceneName mainSceneName = SceneName::InitializationScene;
  float showPopupTimeThreshold = 5;
  RoutineHandle checkInternetCoroutine;
};

}  // namespace qz
