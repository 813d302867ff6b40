#pragma once

#include "game/foundation/const.h"
#include "game/foundation/prelude.h"

namespace qz {

/// A component that reports only meetings with objects of certain tags.
class TagFilteredCallback : public Component {
 public:
  bool isFilterByTag = true;
  std::vector<std::string> tagFilter{Const::EngineTag::Default};  ///< "Untagged" stands for objects without a tag.

 protected:
  TagFilteredCallback() = default;

  /// Tells the listeners and then runs the authored actions, if `other` passes the filter.
  template <class T>
  void Report(const SceneObject& other, const Event<T>& listeners, const ActionList<>& actions,
              const T& meeting) const {
    if (!Passes(other)) return;
    listeners.Raise(meeting);
    actions.Raise();
  }

 private:
  ENGINE_TYPE(TagFilteredCallback, Component);
  bool Passes(const SceneObject& other) const;
};

/// Lets others hear the contacts of its object.
class OnCollisionCallback : public TagFilteredCallback {
 public:
  Event<Contact> onCollisionEnter, onCollisionStay, onCollisionExit;
  ActionList<> onCollisionEnterEvent, onCollisionStayEvent, onCollisionExitEvent;

 private:
  ENGINE_TYPE(OnCollisionCallback, TagFilteredCallback);
  void OnContactEnter(const Contact& contact) override;
  void OnContactStay(const Contact& contact) override;
  void OnContactExit(const Contact& contact) override;
};

/// Lets others hear the trigger overlaps of its object. The events carry the other collider.
class OnTriggerCallback : public TagFilteredCallback {
 public:
  Event<Ref<Collider>> onTriggerEnter, onTriggerStay, onTriggerExit;
  ActionList<> onTriggerEnterEvent, onTriggerStayEvent, onTriggerExitEvent;

 private:
  ENGINE_TYPE(OnTriggerCallback, TagFilteredCallback);
  void OnTriggerEnter(Ref<Collider> other) override;
  void OnTriggerStay(Ref<Collider> other) override;
  void OnTriggerExit(Ref<Collider> other) override;
};

}  // namespace qz
