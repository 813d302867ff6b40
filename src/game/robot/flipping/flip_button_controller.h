#pragma once

#include "game/economy/currency_type.h"
#include "game/foundation/events/event_params.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace qz {

class CarPhysics;
class GrayscaleUI;
class ModeVariable;

/// A paid button that rights the player's robot while its car says that it cannot drive.
class FlipButtonController : public Component {
 public:
  void OnFlipClicked();

 private:
  ENGINE_TYPE(FlipButtonController, Component);
  void OnCreate() override;
  void OnDestroy() override;

  void OnModelSpawned(const EventParams& params);
  void RefreshView();
  void Hide();
  void Forget();

  Ref<Button> flipButton;
  float flipPrice = 50.f;
  Ref<GrayscaleUI> flipBtnGrayscaleUI;
  Ref<Text> flipPriceTxt;  ///< Authored with "{value}" and "{sprite}".
  CurrencyType priceCurrencyType = CurrencyType::Standard;
  Ref<ModeVariable> currentMode;
  Ref<CarPhysics> player;
};

}  // namespace qz
