#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace qz {

class CanvasGroupVisibility;
class CurrencySO;
class QZGachaPackManagerSO;
class RVButtonBehavior;
class TimeBasedRewardSO;
struct RewardGrantedEventData;

/// The free box on the home screen: the crate of the player's arena for a video, again after its wait. It wobbles
/// while due, shows the time left otherwise, and steps aside while the mode chooser is open.
class FreeBoxButton : public Component {
 public:
  void UpdateFreeBox();
  void OnFreeBox();
  void ResetTimeFreeBox();
  void HandleOnEnablePlayModePopup();
  void HandleOnDisablePlayModePopup();

 private:
  ENGINE_TYPE(FreeBoxButton, Component);
  void OnCreate() override;
  void OnStart() override { Start(RotateBox()); }
  void OnFrame() override { UpdateFreeBox(); }
  void OnRewardGrantedRevenge(const RewardGrantedEventData& data);
  Routine RotateBox();

  float minCurrencyActive = 0;
  Ref<RVButtonBehavior> _rvButtonBehavior;
  Ref<Button> _freeBoxButton;
  Ref<Text> _timeRewardedTxt;
  Ref<SceneObject> _boxRect;
  Ref<SceneObject> _mainFreeBox;
  Ref<SceneObject> _titleBox;
  Ref<SceneObject> _iconWarning;
  Ref<SceneObject> _iconLoadingAds;
  Ref<CanvasGroupVisibility> canvasGroupVisibility;
  Ref<QZGachaPackManagerSO> _qzGachaPackManagerSO;
  Ref<CurrencySO> _currencySO;
  Ref<TimeBasedRewardSO> _timeBasedRewardSO;
};

}  // namespace qz
