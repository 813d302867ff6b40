#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Text;
class UiRect;
}  // namespace engine

namespace qz {

class VORoviBase;

/// A number floating over one mounting point of the build screen's robot, 1 or 2, so that the player tells the two
/// slots of a kind apart. Over an empty slot it plays its badge animation.
class GearSlotNumberUI : public Component {
 public:
  void PlayAnimation();
  Ref<UiRect> ObjectNumberSlot() const { return objectNumberSlot; }
  Ref<Text> ValueSlot() const { return valueSlot; }

 private:
  ENGINE_TYPE(GearSlotNumberUI, Component);

  Ref<VORoviBase> badgeAnimation;  ///< A pulse when none is given.
  Ref<UiRect> objectNumberSlot;
  Ref<Text> valueSlot;
};

}  // namespace qz
