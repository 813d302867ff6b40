#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace qz {

/// One picture cell of the arena roulette.
class ArenaItem : public Component {
 public:
  void SetUp(Ref<engine::Sprite> sprite);
  Ref<engine::Sprite> GetAvatar() const;
  /// Fades the highlight frame in while it shrinks from 1.5 to its size, over 0.25 s.
  void ShowOutline();

 private:
  ENGINE_TYPE(ArenaItem, Component);

  Ref<engine::Image> _avatar;
  Ref<engine::Image> _outLine;  ///< Hidden until shown.
};

}  // namespace qz
