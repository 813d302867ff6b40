#pragma once

#include "engine/core/reflection/codec.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// One finger's doing. Positions are screen pixels from the bottom left; `UiRect::ScreenToLocal` converts them.
struct PointerEvent {
  int finger = 0;
  Vec2 position;
  Vec2 delta;  ///< Since this finger's last event.
  Vec2 pressPosition;
  Vec2 wheel;            ///< Notches, for `OnWheel`.
  Ref<SceneObject> hit;  ///< What the finger came down on.
};

// A component takes fingers by deriving from these. An event goes to the object that was hit or else to the nearest
// above it with a running handler, and there to every such handler.

/// The release goes to the object that took the press: when the finger lifts, anywhere, or starts to drag another.
class PressHandler {
 public:
  virtual void OnPointerDown(const PointerEvent& event) {}
  virtual void OnPointerUp(const PointerEvent& event) {}

 protected:
  ~PressHandler() = default;
};

/// A press and a release on the same object, after `OnPointerUp`.
class ClickHandler {
 public:
  virtual void OnPointerClick(const PointerEvent& event) = 0;

 protected:
  ~ClickHandler() = default;
};

class DragHandler {
 public:
  /// A finger came down that may become this handler's drag, even on a button inside it.
  virtual void OnPrepareDrag(const PointerEvent& event) {}
  virtual void OnBeginDrag(const PointerEvent& event) {}
  virtual void OnDrag(const PointerEvent& event) {}
  virtual void OnEndDrag(const PointerEvent& event) {}
  /// False leaves a drag that starts in this direction to a handler further up, if one wants it.
  virtual bool WantsDrag(Vec2 direction) const { return true; }
  /// True starts with the first movement, rather than after a few pixels.
  virtual bool DragsAtOnce() const { return false; }

 protected:
  ~DragHandler() = default;
};

class WheelHandler {
 public:
  virtual void OnWheel(const PointerEvent& event) = 0;

 protected:
  ~WheelHandler() = default;
};

/// Lets handlers be actions, to which an `ActionList<PointerEvent>` passes its event.
template <>
struct Codec<PointerEvent> {
  static void Read(PointerEvent&, const DataNode& node, ReadContext&) { node.Fail("a pointer event is not authored"); }
};

}  // namespace engine
