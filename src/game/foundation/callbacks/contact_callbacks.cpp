/*
 * Filters contacts and trigger overlaps by the other object's tag before anyone hears of them.
 * Each engine callback picks the event and action list of its phase and hands them to the shared
 * `Report`, which asks `Passes` first.
 */
#include "game/foundation/callbacks/contact_callbacks.h"

#include "engine/physics/contact.h"

namespace qz {

ENGINE_DESCRIBE(TagFilteredCallback) {
  FIELD(isFilterByTag);
  FIELD(tagFilter);
}

// With the filter on, an empty `tagFilter` lets nothing through; with it off, the list is ignored.
bool TagFilteredCallback::Passes(const SceneObject& other) const {
  // An object without a tag is looked up as `Default`, so the initial filter, which holds just
  // that, passes it and rejects one tagged "Enemy".
  const std::string_view tag = other.tag().empty() ? std::string_view(Const::EngineTag::Default) : other.tag();
  return !isFilterByTag || std::ranges::find(tagFilter, tag) != tagFilter.end();
}

ENGINE_DESCRIBE(OnCollisionCallback) {
  FIELD(onCollisionEnterEvent);
  FIELD(onCollisionStayEvent);
  FIELD(onCollisionExitEvent);
}

void OnCollisionCallback::OnContactEnter(const Contact& contact) {
  Report(*contact.OtherObject(), onCollisionEnter, onCollisionEnterEvent, contact);
}

void OnCollisionCallback::OnContactStay(const Contact& contact) {
  Report(*contact.OtherObject(), onCollisionStay, onCollisionStayEvent, contact);
}

void OnCollisionCallback::OnContactExit(const Contact& contact) {
  Report(*contact.OtherObject(), onCollisionExit, onCollisionExitEvent, contact);
}

ENGINE_DESCRIBE(OnTriggerCallback) {
  FIELD(onTriggerEnterEvent);
  FIELD(onTriggerStayEvent);
  FIELD(onTriggerExitEvent);
}

void OnTriggerCallback::OnTriggerEnter(Ref<Collider> other) {
  Report(*other->object(), onTriggerEnter, onTriggerEnterEvent, other);
}

void OnTriggerCallback::OnTriggerStay(Ref<Collider> other) {
  Report(*other->object(), onTriggerStay, onTriggerStayEvent, other);
}

void OnTriggerCallback::OnTriggerExit(Ref<Collider> other) {
  Report(*other->object(), onTriggerExit, onTriggerExitEvent, other);
}

}  // namespace qz
