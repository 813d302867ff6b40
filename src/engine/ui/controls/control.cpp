/*
 * Keeps a control's look in step with its state and decides whether it can be used. Presses and
 * setters change the flags and call `Refresh`, which fades the target to the tint of the new
 * state; enabling and disabling set the tint at once. Groups above count for use, but not for the
 * look.
 */
#include "engine/ui/controls/control.h"

#include "engine/core/reflection/describe.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/ui_group.h"

namespace engine {

ENGINE_DESCRIBE(ControlColors) {
  FIELD(normal);
  FIELD(pressed);
  FIELD(disabled);
  FIELD(fadeDuration);
}

ENGINE_DESCRIBE(Control) {
  FIELD_AS(interactable_, "interactable");
  FIELD_AS(transition_, "transition");
  FIELD_AS(colors_, "colors");
  FIELD_AS(target_, "target");
  FIELD_AS(minTouchSize_, "minTouchSize");
  ACTION(SetInteractable);
}

Color ControlColors::For(ControlState state) const {
  return state == ControlState::Pressed ? pressed : state == ControlState::Disabled ? disabled : normal;
}

void Control::SetInteractable(bool interactable) {
  if (std::exchange(interactable_, interactable) != interactable) Refresh();
}

bool Control::CanBeUsed() const { return IsRunning() && interactable_ && UiGroup::AllowsInteraction(*object()); }

ControlState Control::state() const {
  // Disabled wins over pressed: a control switched off while held looks disabled, and pressed
  // again if switched back on before the finger lifts.
  return !interactable_ ? ControlState::Disabled : pressed_ ? ControlState::Pressed : ControlState::Normal;
}

void Control::SetColors(const ControlColors& colors) {
  colors_ = colors;
  Refresh();
}

Ref<Graphic> Control::target() const { return target_ ? target_ : Get<Graphic>(); }

void Control::OnPointerDown(const PointerEvent&) {
  // A refused press leaves the flag false, so the lift that follows changes nothing either.
  pressed_ = CanBeUsed();
  if (pressed_) Refresh();
}

void Control::OnPointerUp(const PointerEvent&) {
  if (std::exchange(pressed_, false)) Refresh();
}

std::optional<Rect> Control::HitArea() const {
  const Rect own = rect()->LocalRect();
  // Grows about the centre, each axis for itself: 60 by 200 with a least size of 110 is hit over
  // 110 by 200.
  const Vec2 reach = glm::max(own.Size(), Vec2(minTouchSize_)) / 2.f;
  return Rect::FromMinMax(own.Center() - reach, own.Center() + reach);
}

void Control::OnEnable() {
  Base::OnEnable();
  ShowState(state(), true);
}

void Control::OnDisable() {
  // Forgotten here, as the lift may not arrive while it is disabled and it would come back looking
  // pressed.
  pressed_ = false;
  ShowState(ControlState::Normal, true);
}

void Control::ShowState(ControlState state, bool instant) {
  const Ref<Graphic> graphic = transition_ == ControlTransition::Tint ? target() : nullptr;
  if (graphic) graphic->FadeTint(colors_.For(state), instant ? 0.f : colors_.fadeDuration);
}

void Control::Refresh() {
  // Changes made while it is not running show up later, through `OnEnable`.
  if (IsRunning()) ShowState(state(), false);
}

}  // namespace engine
