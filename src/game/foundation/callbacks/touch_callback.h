/*
 * Offers each of six pointer gestures twice, as an action list for content and as an event for
 * code. Every override only picks the pair of its gesture and passes it with the pointer event to
 * `Report`, which raises both.
 */
#pragma once

#include "engine/ui/pointer_event.h"
#include "game/foundation/prelude.h"

namespace qz {

/// Lets others hear what fingers do on its interface element. The authored actions run before the listeners.
class OnTouchInteractionCallback : public Component, public PressHandler, public ClickHandler, public DragHandler {
 public:
  ActionList<PointerEvent> onBeginDragEvent, onEndDragEvent, onDragEvent;
  ActionList<PointerEvent> onPointerDownEvent, onPointerUpEvent, onPointerClickEvent;
  // Not among the described fields, unlike the lists above: code subscribes to these.
  Event<PointerEvent> onBeginDrag, onEndDrag, onDrag;
  Event<PointerEvent> onPointerDown, onPointerUp, onPointerClick;

 private:
  ENGINE_TYPE(OnTouchInteractionCallback, Component);
  void OnBeginDrag(const PointerEvent& event) override { Report(onBeginDragEvent, onBeginDrag, event); }
  void OnEndDrag(const PointerEvent& event) override { Report(onEndDragEvent, onEndDrag, event); }
  void OnDrag(const PointerEvent& event) override { Report(onDragEvent, onDrag, event); }
  void OnPointerDown(const PointerEvent& event) override { Report(onPointerDownEvent, onPointerDown, event); }
  void OnPointerUp(const PointerEvent& event) override { Report(onPointerUpEvent, onPointerUp, event); }
  void OnPointerClick(const PointerEvent& event) override { Report(onPointerClickEvent, onPointerClick, event); }

  // Static because it works on its arguments alone; a new gesture needs a list, an event, an
  // override and a described field.
  static void Report(const ActionList<PointerEvent>& actions, const Event<PointerEvent>& listeners,
                     const PointerEvent& event);
};

}  // namespace qz
