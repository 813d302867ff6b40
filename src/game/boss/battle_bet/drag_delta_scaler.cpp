/*
 * Stretches the horizontal travel of a drag by a multiplier, measured from where the drag began,
 * before handing the event to its listeners.
 */
#include "game/boss/battle_bet/drag_delta_scaler.h"

#include "engine/ui/ui_rect.h"

namespace qz {

ENGINE_DESCRIBE(DragDeltaScaler) {
  REQUIRED(_viewport);
  FIELD(_multiplier);
  FIELD(_onBeginDragEvents);
  FIELD(_onDragEvents);
  FIELD(_onDragEndEvents);
}

void DragDeltaScaler::OnBeginDrag(const PointerEvent& event) {
  _pointerStartLocalCursor = _viewport->ScreenToLocal(event.position).value_or(Vec2(0.f));
  _onBeginDragEvents.Raise(event);
}

void DragDeltaScaler::OnDrag(const PointerEvent& event) {
  PointerEvent scaled = event;
  if (const auto local = _viewport->ScreenToLocal(event.position)) {
    // With a multiplier of 2, a drag from x = 100 to 130 is passed on as 160. If the position
    // cannot be converted, it goes on unscaled.
    const Vec2 moved = _pointerStartLocalCursor + (*local - _pointerStartLocalCursor) * _multiplier;
    scaled.position = _viewport->LocalToScreen({moved.x, 0.f});
  }
  _onDragEvents.Raise(scaled);
}

}  // namespace qz
