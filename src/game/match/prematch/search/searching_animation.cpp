/*
 * Sets a staggered endless bounce going on each dot, so that a wave runs along the row.
 */
#include "game/match/prematch/search/searching_animation.h"

#include "engine/tween/tween.h"
#include "engine/ui/ui_rect.h"

namespace qz {

ENGINE_DESCRIBE(SearchingAnimation) {
  FIELD(m_Points);
  FIELD(jumpHeight);
  FIELD(duration);
  FIELD(delayBetweenJumps);
}

void SearchingAnimation::AnimateDots() {
  for (size_t i = 0; i < m_Points.size(); ++i) {
    const Ref<engine::UiRect>& dot = m_Points[i];
    if (!dot) continue;
    // By default the dot at index 2 starts 0.4 s late; a null dot still keeps its turn.
    tween::MoveAnchoredY(dot, dot->anchoredPosition().y + jumpHeight, duration)
        .Delay(delayBetweenJumps * static_cast<float>(i))
        .Loops(kForever, LoopType::Yoyo)
        .Ease(Ease::InOutSine);
  }
}

}  // namespace qz
