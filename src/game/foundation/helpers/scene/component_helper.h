#pragma once

#include "game/foundation/prelude.h"

namespace qz {

/// Searches that differ a little from those of `SceneObject`. All answer an empty `Ref` when they find nothing.
struct ComponentHelper {
  template <class T>
  static Ref<T> GetOrAddComponent(Ref<SceneObject> object) {
    return object->GetOrAdd<T>();
  }
  template <class T>
  static Ref<T> GetOrAddComponent(const Component& component) {
    return component.object()->GetOrAdd<T>();
  }

  /// On the component's object or its active descendants.
  template <class T>
  static Ref<T> TryGetComponentInChildren(const Component& component) {
    return component.GetInChildren<T>();
  }
  /// On the component's object or an ancestor, counting only those that are active in the hierarchy.
  template <class T>
  static Ref<T> TryGetComponentInParent(const Component& component) {
    return Climb<T>(component.object(), [](const SceneObject& level) { return level.IsActive(); });
  }
  /// Without `includeInactive`, passes over the levels that are themselves switched off.
  template <class T>
  static Ref<T> GetComponentInParent(const Component& component, bool includeInactive) {
    return Climb<T>(component.object(),
                    [=](const SceneObject& level) { return includeInactive || level.IsActiveSelf(); });
  }

  /// The first in the active scene; other scenes and kept-alive objects are not searched.
  template <class T>
  static Ref<T> FindObjectOfType(bool includeInactive) {
    for (const Ref<SceneObject>& root : Scenes::Active()->Roots()) {
      if (!includeInactive && !root->IsActive()) continue;
      if (const Ref<T> found = root->GetInChildren<T>(includeInactive ? Inactive::Include : Inactive::Skip))
        return found;
    }
    return nullptr;
  }

 private:
  template <class T>
  static Ref<T> Climb(Ref<SceneObject> level, auto counts) {
    for (; level; level = level->Parent()) {
      if (const Ref<T> found = counts(*level) ? level->Get<T>() : nullptr) return found;
    }
    return nullptr;
  }
};

/// Shows or hides the object, or a component's object; an empty reference is passed over.
inline void SetActive(const Ref<SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}
template <class T>
void SetActive(const Ref<T>& component, bool active) {
  if (component) component->object()->SetActive(active);
}

}  // namespace qz
