#pragma once

#include "engine/ui/pointer_event.h"
#include "game/foundation/prelude.h"

namespace engine {
class UiRect;
}

namespace qz {

/// Passes a drag on with its travel scaled along the viewport's width, so that a short swipe can turn a whole page.
class DragDeltaScaler : public Component, public DragHandler {
 public:
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override { _onDragEndEvents.Raise(event); }

  // What hears the drag, wired in content: the carousel's own drag handlers.
  ActionList<PointerEvent> _onBeginDragEvents;
  ActionList<PointerEvent> _onDragEvents;
  ActionList<PointerEvent> _onDragEndEvents;

 private:
  ENGINE_TYPE(DragDeltaScaler, Component);

  Ref<UiRect> _viewport;
  float _multiplier = 1.f;
  Vec2 _pointerStartLocalCursor{0.f};
};

}  // namespace qz
