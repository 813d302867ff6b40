#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

namespace qz {

class DragdollController;
class ForceBasedCharacterController;

/// A drag anywhere on the screen, read as a joystick by whoever holds this asset. Positions are screen pixels.
class VirtualJoyStickSharedData : public Asset {
 public:
  class Source {
   public:
    virtual ~Source() = default;
    virtual Vec2 GetCurrent() const = 0;
    virtual Vec2 GetMouseDown() const = 0;
    virtual bool GetDragging() const = 0;
  };

  void SetSource(Ref<Source> pointer) { source = pointer; }
  Vec2 MouseDown() const { return source ? source->GetMouseDown() : Vec2(); }
  Vec2 CurrentMouse() const { return source ? source->GetCurrent() : Vec2(); }
  bool Dragging() const { return source && source->GetDragging(); }
  Vec2 RawDragVector() const { return Dragging() ? CurrentMouse() - MouseDown() : Vec2(); }
  Vec2 NormalizedDrag() const { return Limited(RawDragVector()) / DragSize; }
  Vec2 ClampedCurrentMouse() const { return CurrentMouse() - RawDragVector() + Limited(RawDragVector()); }

  float DragSize = 200.f;
  bool Clamp = true;
  bool MouseDownFollow = false;  ///< The press point trails a finger that goes beyond `DragSize`.

 private:
  ENGINE_TYPE(VirtualJoyStickSharedData, Asset);
  Vec2 Limited(Vec2 drag) const { return Clamp ? ClampLength(drag, DragSize) : drag; }

  Ref<Source> source;
};

/// Feeds the pointer to a joystick asset.
class VirtualJoyStick : public Component, public VirtualJoyStickSharedData::Source {
  ENGINE_TYPE(VirtualJoyStick, Component);
  void OnCreate() override { data->SetSource(this); }
  void OnFrame() override;
  Vec2 GetCurrent() const override { return current; }
  Vec2 GetMouseDown() const override { return mouseDown; }
  bool GetDragging() const override { return dragging; }

  Ref<VirtualJoyStickSharedData> data;
  Vec2 current, mouseDown;
  bool dragging = false;
};

/// Shows the press point and the knob while there is a drag.
class VirtualJoyStickVisual : public Component {
  ENGINE_TYPE(VirtualJoyStickVisual, Component);
  void OnFrame() override;
  void Show(Ref<Image> image, Vec2 pixel) const;

  Ref<VirtualJoyStickSharedData> data;
  Ref<Image> mouseDownImage, mouseCurrImage;
};

/// Walks a character by a joystick.
class JoystickCharacterControl : public Component {
  ENGINE_TYPE(JoystickCharacterControl, Component);
  void OnCreate() override;
  void OnPhysicsStep() override;

  Ref<VirtualJoyStickSharedData> input;
  Ref<ForceBasedCharacterController> characterController;
  Ref<DragdollController> dragdollController;
  Ref<Animator> animator;
  std::string movingBlendKey = "MovingBlendKey";
};

}  // namespace qz
