/*
 * Turns the drag of one finger, or the movement keys while no finger holds the stick, into a
 * direction and a knob position. Both sources go through `Push`, which keeps the two in agreement.
 * `finger_` names the holder, and other fingers are ignored until `Release` clears it.
 */
#include "engine/ui/controls/joystick.h"

#include "engine/core/reflection/describe.h"
#include "engine/input/input.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_input.h"

namespace engine {

ENGINE_DESCRIBE(Joystick) {
  ORDER(-100);  // Reads the keys before anyone reads the stick.
  FIELD_AS(background_, "background").required = true;
  FIELD_AS(knob_, "handle").required = true;
  FIELD_AS(floating_, "floating");
  FIELD_AS(handleRange_, "handleRange");
  FIELD_AS(deadZone_, "deadZone");
  ACTION(Release);
}

void Joystick::Release() {
  finger_.reset();
  direction_ = {};
  // Before `OnCreate` has stored `home_`, moving the ring there would lose its place from the
  // content.
  if (!WasCreated() || !background_ || !knob_) return;
  background_->SetAnchoredPosition(home_);
  knob_->SetAnchoredPosition({});
}

void Joystick::OnPointerDown(const PointerEvent& event) { OnDrag(event); }

void Joystick::OnPointerUp(const PointerEvent& event) {
  if (finger_ == event.finger) Release();
}

void Joystick::OnDrag(const PointerEvent& event) {
  // A drag can grab too, which is how a finger still down after `Release` gets the stick back.
  if (!finger_) Grab(event);
  const std::optional<Vec2> thumb = background_->ScreenToLocal(event.position);
  if (finger_ != event.finger || !thumb) return;
  const Rect ring = background_->LocalRect();
  // In radii of the ring: 50 to the right in a ring 200 wide is a push of 0.5. The lower bound
  // avoids dividing by zero.
  Push((*thumb - ring.Center()) / glm::max(ring.Size() / 2.f, Vec2(1.f)));
}

void Joystick::OnCreate() { home_ = background_->anchoredPosition(); }

void Joystick::OnFrame() {
  if (finger_) return;
  const Vec2 keys = Input::KeyDirection();
  const bool steered = keys != Vec2(0.f) && UiInput::IsEnabled() && UiGroup::AllowsInteraction(*object());
  // Once the keys are let go, one zero push centres the knob, and then nothing is written until
  // they are used again.
  if (steered || direction_ != Vec2(0.f)) Push(steered ? keys : Vec2(0.f));
}

void Joystick::Grab(const PointerEvent& event) {
  finger_ = event.finger;
  // The ring is centred on where the press began, so a distance covered before the grab already
  // counts as push.
  const std::optional<Vec2> press = background_->ScreenToLocal(event.pressPosition);
  if (!floating_ || !press) return;
  const Ref<SceneObject> ring = background_->object();
  ring->Move(ring->PointToWorld({*press, 0.f}) - background_->WorldCenter());
}

void Joystick::Push(Vec2 push) {
  // The dead zone cuts without rescaling: with 0.05, a push of 0.04 gives 0 and one of 0.06 stays
  // 0.06.
  direction_ = Length(push) > deadZone_ ? ClampLength(push, 1.f) : Vec2(0.f);
  knob_->SetAnchoredPosition(direction_ * background_->size() / 2.f * handleRange_);
}

}  // namespace engine
