#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Canvas;
}  // namespace engine

namespace qz {

/// An object that a lesson drew above its blocker, and what it was before, so that only what the lesson added goes
/// again: a canvas the object had of its own is raised too, and gets back its order, its sorting and its hit testing.
struct LiftedCanvas {
  Ref<SceneObject> object;
  Ref<Canvas> canvas;
  bool addedCanvas = false;      ///< The lesson gave the object this canvas.
  bool addedHitTesting = false;  ///< The lesson turned the canvas's hit testing on, to take the taps.
  bool ownOverridesSorting = false;
  int ownSortingOrder = 0;
  int liftedOrder = 0;

  explicit operator bool() const { return static_cast<bool>(canvas); }

  /// Draws `object` at `order` above the rest of the screen, taking taps. An empty object lifts nothing.
  static LiftedCanvas Lift(const Ref<SceneObject>& object, int order);
  /// Sets the order again, keeping what was recorded.
  void SetOrder(int order);
  /// Lets the lifted object drop back to its place for a while (another screen covers it), or raises it again.
  void SetRaised(bool raised) const;
  /// Removes what `Lift` added, at once, and gives an own canvas back its state.
  void Restore();
};

}  // namespace qz
