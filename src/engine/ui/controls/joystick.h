#pragma once

#include "engine/ui/pointer_event.h"
#include "engine/ui/ui_element.h"

namespace engine {

/// An on-screen stick. Its own rectangle is the area that takes the thumb; `background` is the ring, a child, and
/// `handle` the knob, centred in the ring. While no thumb holds it, the arrow keys and WASD do.
class Joystick final : public UiElement, public PressHandler, public DragHandler {
 public:
  /// No longer than 1; zero inside the dead zone.
  Vec2 direction() const { return direction_; }
  float horizontal() const { return direction_.x; }
  float vertical() const { return direction_.y; }
  /// Centres it as if the thumb had lifted. A thumb that is still down takes it again when it moves.
  void Release();

  Ref<UiRect> background() const { return background_; }
  /// How far a thumb moves for a full push, in screen pixels.
  float ScreenRadius() const { return background_->ScreenBounds().width / 2.f; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override { OnPointerUp(event); }  // When a child took the press.
  bool DragsAtOnce() const override { return true; }
  std::optional<Rect> HitArea() const override { return rect()->LocalRect(); }

 private:
  ENGINE_TYPE(Joystick, UiElement);
  void OnCreate() override;
  void OnFrame() override;
  void OnDisable() override { Release(); }

  void Grab(const PointerEvent& event);
  void Push(Vec2 push);

  Ref<UiRect> background_;
  Ref<UiRect> knob_;
  bool floating_ = true;     ///< The ring jumps to where the thumb comes down, and back when it lifts.
  float handleRange_ = 1.f;  ///< How far the knob travels, in radii of the ring.
  float deadZone_ = 0.05f;

  Vec2 home_;
  std::optional<int> finger_;
  Vec2 direction_;
};

}  // namespace engine
