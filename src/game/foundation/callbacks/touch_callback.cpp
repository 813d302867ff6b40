/*
 * Describes the six authored action lists as fields and raises a pointer event to the authored
 * actions and the code listeners of one gesture.
 */
#include "game/foundation/callbacks/touch_callback.h"

namespace qz {

ENGINE_DESCRIBE(OnTouchInteractionCallback) {
  FIELD(onBeginDragEvent);
  FIELD(onEndDragEvent);
  FIELD(onDragEvent);
  FIELD(onPointerDownEvent);
  FIELD(onPointerUpEvent);
  FIELD(onPointerClickEvent);
}

void OnTouchInteractionCallback::Report(const ActionList<PointerEvent>& actions, const Event<PointerEvent>& listeners,
                                        const PointerEvent& event) {
  actions.Raise(event);
  listeners.Raise(event);
}

}  // namespace qz
