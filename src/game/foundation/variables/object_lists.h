#pragma once

#include "game/foundation/variables/list_variable.h"

namespace qz {

/// A shared list of scene objects or templates.
class GameObjectListSO : public ListVariable<Ref<SceneObject>> {
  ENGINE_TYPE(GameObjectListSO, ListVariable<Ref<SceneObject>>);
};

/// A shared list of assets of any kind.
class ScriptableObjectListSO : public ListVariable<Ref<Asset>> {
 public:
  /// One entry for each of the list's; empty where that is no `T`.
  template <class T>
  std::vector<Ref<T>> GetGenericList() {
    std::vector<Ref<T>> typed;
    for (const Ref<Asset>& asset : value()) typed.push_back(asset.As<T>());
    return typed;
  }

 private:
  ENGINE_TYPE(ScriptableObjectListSO, ListVariable<Ref<Asset>>);
};

}  // namespace qz
