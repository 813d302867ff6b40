#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Button;
}  // namespace engine

namespace qz {

class PPrefBoolVariable;

/// The build screen's more button: shut until the first equip, then pointed at by a hand until the first upgrade.
class MoreButton : public Component {
 public:
  void CheckFTUE();
  void HandleOnClick();

 private:
  ENGINE_TYPE(MoreButton, Component);
  void OnCreate() override;
  void OnDestroy() override;
  void OnEnable() override { CheckFTUE(); }
  void OnDisable() override;

  Ref<PPrefBoolVariable> Equip;
  Ref<PPrefBoolVariable> Upgrade;  ///< The main-scene tutorial's first upgrade, the same flag as its director's.
  Ref<SceneObject> ftueHand;
  Ref<Button> button;  ///< The one on this object.
};

}  // namespace qz
