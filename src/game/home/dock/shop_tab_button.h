#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Button;
class Image;
class Sprite;
}  // namespace engine

namespace qz {

class PPrefBoolVariable;
class PPrefFloatVariable;
class QZDockController;

/// The shop's dock entry. It stays usable, and records once for the installation the first moment the player is on
/// the home tab with enough medals, after the first loading screen has gone.
class ShopTabButton : public Component {
 public:
  static constexpr int SHOW_TROPHY_THRESHOLD = 130;
  static constexpr float HIGHLIGHT_TIME = 1.5f;  ///< Seconds; kept for the content, the entry does not use it.

 private:
  ENGINE_TYPE(ShopTabButton, Component);
  void OnCreate() override;
  Routine WaitFirstShow();

  Ref<Button> button;
  Ref<Image> icon;
  Ref<Sprite> lockSprite;  ///< Kept for the content; the entry does not use it.
  Ref<Sprite> shopSprite;
  Ref<SceneObject> shinningVFX;  ///< Kept for the content; the entry does not use it.
  Ref<PPrefFloatVariable> highestAchievedMedal;
  Ref<PPrefBoolVariable> firstTimeShowShopTab;
  Ref<QZDockController> dockController;
};

}  // namespace qz
