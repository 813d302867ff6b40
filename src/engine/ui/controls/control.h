#pragma once

#include "engine/core/reflection/enum.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/ui_element.h"

namespace engine {

class Graphic;

enum class ControlState { Normal, Pressed, Disabled };

ENGINE_ENUM(ControlTransition, None, Tint);

/// The tint of a control in each state.
struct ControlColors {
  ENGINE_RECORD(ControlColors);

  Color normal;
  Color pressed{0.86f, 0.86f, 0.86f};
  Color disabled{0.6f, 0.6f, 0.6f};
  float fadeDuration = 0.08f;  ///< Real seconds.

  Color For(ControlState state) const;
};

/// Something that a finger works. It takes presses anywhere in its rectangle, with or without a graphic.
///
/// A control that is not interactable swallows presses and looks disabled. One whose component is disabled looks
/// normal and leaves presses to whatever is above it.
class Control : public UiElement, public PressHandler {
 public:
  /// Its own switch.
  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  /// Running and interactable, with no group against it.
  bool CanBeUsed() const;
  ControlState state() const;

  const ControlColors& colors() const { return colors_; }
  void SetColors(const ControlColors& colors);
  ControlTransition transition() const { return transition_; }
  /// The graphic it tints: the one it was given, or else its object's first.
  Ref<Graphic> target() const;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  std::optional<Rect> HitArea() const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  /// Tints the target.
  virtual void ShowState(ControlState state, bool instant);

 private:
  ENGINE_TYPE(Control, UiElement);
  void Refresh();

  bool interactable_ = true;
  ControlTransition transition_ = ControlTransition::Tint;
  ControlColors colors_;
  Ref<Graphic> target_;
  float minTouchSize_ = 110.f;  ///< A smaller control is hit over at least this width and height.
  bool pressed_ = false;
};

}  // namespace engine
