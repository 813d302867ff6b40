/*
 * Loops a tapping move and shrink on its object while enabled, and returns it to its rest position
 * when disabled.
 */
#include "game/tutorial/pointing_hand.h"

#include "engine/tween/tween.h"

namespace qz {

ENGINE_DESCRIBE(PointingHand) {
  FIELD(tap);
  FIELD(period);
}

void PointingHand::OnEnable() {
  // Kept across enables until ForgetRest clears it.
  if (!rested) {
    rest = object()->LocalPosition();
    rested = true;
  }
  object()->SetLocalPosition(rest);
  // With a period of 0.9, each half lasts 0.45 seconds and the yoyo plays it back.
  object()->SetLocalScale(Vec3(1.f));
  // Unscaled: a hand must still point while a popup holds the game.
  tapping = tween::Sequence(this)
                .Append(tween::MoveLocal(object(), rest + tap, period / 2.f).Ease(Ease::InOutSine))
                .Join(tween::Scale(object(), 0.88f, period / 2.f).Ease(Ease::InOutSine))
                .Loops(kForever, LoopType::Yoyo)
                .Unscaled();
}

void PointingHand::OnDisable() {
  tapping.Kill();
  if (rested) object()->SetLocalPosition(rest);
}

}  // namespace qz
