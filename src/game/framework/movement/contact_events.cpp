/*
 * Filters physics contacts by tag, keeps a list of those under way and passes them on as events.
 * In both components the list is brought up to date before the enter or exit event is raised, so a
 * listener that reads it sees the new state. Stay events leave the list alone.
 */
#include "game/framework/movement/contact_events.h"

namespace qz {

ENGINE_DESCRIBE(TagFilteredEvents) {
  FIELD(TagFilter);
  FIELD(TagFilterExclude);
}

bool TagFilteredEvents::Admits(Ref<SceneObject> other) const {
  // Exclusion wins: a tag named in both lists is turned away.
  return (TagFilter.empty() || std::ranges::count(TagFilter, other->tag())) &&
         !std::ranges::count(TagFilterExclude, other->tag());
}

ENGINE_DESCRIBE(ColliderEvent) {}

void ColliderEvent::OnContactEnter(const Contact& contact) {
  if (!Admits(contact.OtherObject())) return;
  // Entries whose collider is gone are dropped before the new one is added, so their places are
  // reused and the list need not grow.
  std::erase_if(enteredObjects, [](const Contact& each) { return !each.collider; });
  enteredObjects.push_back(contact);
  OnColliderEnteredEvent.Raise(contact);
}

void ColliderEvent::OnContactStay(const Contact& contact) {
  if (Admits(contact.OtherObject())) OnColliderStayEvent.Raise(contact);
}

void ColliderEvent::OnContactExit(const Contact& contact) {
  if (!Admits(contact.OtherObject())) return;
  const auto begun = std::ranges::find(enteredObjects, contact.collider, &Contact::collider);
  // One exit takes out one entry, and the event is raised even when none was found.
  if (begun != enteredObjects.end()) enteredObjects.erase(begun);
  OnColliderExitedEvent.Raise(contact);
}

ENGINE_DESCRIBE(TriggerEvent) {}

void TriggerEvent::OnTriggerEnter(Ref<Collider> other) {
  if (!Admits(other->object())) return;
  std::erase(enteredObjects, nullptr);
  enteredObjects.push_back(other);
  OnTriggerEnteredEvent.Raise(other);
}

void TriggerEvent::OnTriggerStay(Ref<Collider> other) {
  if (Admits(other->object())) OnTriggerStayEvent.Raise(other);
}

void TriggerEvent::OnTriggerExit(Ref<Collider> other) {
  if (!Admits(other->object())) return;
  if (const auto begun = std::ranges::find(enteredObjects, other); begun != enteredObjects.end())
    enteredObjects.erase(begun);
  OnTriggerExitedEvent.Raise(other);
}

void SceneObjectExt::SetLayer(Ref<SceneObject> object, int layer, bool setChildren) {
  setChildren ? object->SetLayerWithChildren(layer) : object->SetLayer(layer);
}

void SceneObjectExt::SetTag(Ref<SceneObject> object, const std::string& tag, bool setChildren) {
  object->SetTag(tag);
  if (!setChildren) return;
  // Passing true again carries the tag down to every depth.
  for (const Ref<SceneObject>& child : object->Children()) SetTag(child, tag, true);
}

}  // namespace qz
