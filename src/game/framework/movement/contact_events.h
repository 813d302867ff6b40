#pragma once

#include "engine/physics/contact.h"
#include "game/foundation/prelude.h"

namespace qz {

/// Lets contacts through by the other object's tag.
class TagFilteredEvents : public Component {
 protected:
  /// Room for the meetings that last at once, made when the component is: they come in the middle of a physics step,
  /// which should take no memory.
  static constexpr size_t kRoomForEntered = 8;

  bool Admits(Ref<SceneObject> other) const;

 private:
  ENGINE_TYPE(TagFilteredEvents, Component);

  std::vector<std::string> TagFilter;  ///< Empty for all.
  std::vector<std::string> TagFilterExclude;
};

/// The solid contacts of its object, as events.
class ColliderEvent : public TagFilteredEvents {
 public:
  /// Those that began and have not ended.
  const std::vector<Contact>& GetEnteredObjects() const { return enteredObjects; }

  Event<Contact> OnColliderEnteredEvent, OnColliderStayEvent, OnColliderExitedEvent;

 private:
  ENGINE_TYPE(ColliderEvent, TagFilteredEvents);
  void OnCreate() override { enteredObjects.reserve(kRoomForEntered); }
  void OnContactEnter(const Contact& contact) override;
  void OnContactStay(const Contact& contact) override;
  void OnContactExit(const Contact& contact) override;

  std::vector<Contact> enteredObjects;
};

/// What passes through its object's trigger, as events.
class TriggerEvent : public TagFilteredEvents {
 public:
  /// Those that entered and have not left. One that was destroyed inside tests false.
  const std::vector<Ref<Collider>>& GetEnteredObjects() const { return enteredObjects; }

  Event<Ref<Collider>> OnTriggerEnteredEvent, OnTriggerStayEvent, OnTriggerExitedEvent;

 private:
  ENGINE_TYPE(TriggerEvent, TagFilteredEvents);
  void OnCreate() override { enteredObjects.reserve(kRoomForEntered); }
  void OnTriggerEnter(Ref<Collider> other) override;
  void OnTriggerStay(Ref<Collider> other) override;
  void OnTriggerExit(Ref<Collider> other) override;

  std::vector<Ref<Collider>> enteredObjects;
};

/// Sets a layer or a tag on an object, and if asked on all below it.
struct SceneObjectExt {
  static void SetLayer(Ref<SceneObject> object, int layer, bool setChildren = false);
  static void SetTag(Ref<SceneObject> object, const std::string& tag, bool setChildren = false);
};

}  // namespace qz
