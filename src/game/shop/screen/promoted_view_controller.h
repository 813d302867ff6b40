#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class UiRect;
}

namespace qz {

/// The promoted look of an offer cell: its ribbons and badges, and its reward text moved to make room for them.
class PromotedViewController : public Component {
 public:
  void EnablePromotedView(bool isEnable);

 private:
  ENGINE_TYPE(PromotedViewController, Component);

  std::vector<Ref<SceneObject>> promotedElements;
  Ref<UiRect> rewardTxt;
  Vec2 rewardTxtYPos{0, 0};  ///< The text's height when plain, then when promoted.
};

}  // namespace qz
