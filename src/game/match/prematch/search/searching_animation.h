#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class UiRect;
}

namespace qz {

/// The bouncing dots of a searching caption: each jumps up and back for ever, a little after the one before.
class SearchingAnimation : public Component {
 public:
  void AnimateDots();

 private:
  ENGINE_TYPE(SearchingAnimation, Component);
  void OnStart() override { AnimateDots(); }

  std::vector<Ref<engine::UiRect>> m_Points;
  float jumpHeight = 50.f;         ///< Anchored units.
  float duration = 0.5f;           ///< Seconds of one way up or down.
  float delayBetweenJumps = 0.2f;  ///< Seconds between two dots.
};

}  // namespace qz
