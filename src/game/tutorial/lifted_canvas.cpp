/*
 * Raises an object's canvas for a while and puts it back. Lift records the canvas's own state
 * before changing any of it, SetOrder and SetRaised work on the canvas while it is lifted, and
 * Restore uses the record to undo the lift and then empties it.
 */
#include "game/tutorial/lifted_canvas.h"

#include "engine/ui/canvas.h"

namespace qz {

LiftedCanvas LiftedCanvas::Lift(const Ref<SceneObject>& object, int order) {
  LiftedCanvas lifted;
  if (!object) return lifted;
  lifted.object = object;
  lifted.canvas = object->Get<Canvas>();
  if (!lifted.canvas) {
    lifted.canvas = object->Add<Canvas>();
    lifted.addedCanvas = true;
  } else {
    lifted.ownOverridesSorting = lifted.canvas->overridesSorting();
    lifted.ownSortingOrder = lifted.canvas->sortingOrder();
  }
  if (!lifted.canvas->hitTesting()) {
    lifted.canvas->SetHitTesting(true);
    lifted.addedHitTesting = true;
  }
  lifted.liftedOrder = order;
  lifted.canvas->SetOverridesSorting(true);
  lifted.canvas->SetSortingOrder(order);
  return lifted;
}

void LiftedCanvas::SetOrder(int order) {
  liftedOrder = order;
  if (canvas) canvas->SetSortingOrder(order);
}

void LiftedCanvas::SetRaised(bool raised) const {
  if (!canvas) return;
  canvas->SetOverridesSorting(raised || ownOverridesSorting);
  // A canvas that Lift added has no order of its own, so it keeps the lifted one and drops back by
  // losing its sorting override.
  canvas->SetSortingOrder(raised || addedCanvas ? liftedOrder : ownSortingOrder);
  if (addedHitTesting) canvas->SetHitTesting(raised);
}

void LiftedCanvas::Restore() {
  if (canvas) {
    if (addedCanvas) {
      DestroyComponentNow(canvas);
    } else {
      canvas->SetOverridesSorting(ownOverridesSorting);
      canvas->SetSortingOrder(ownSortingOrder);
      if (addedHitTesting) canvas->SetHitTesting(false);
    }
  }
  *this = LiftedCanvas{};
}

}  // namespace qz
