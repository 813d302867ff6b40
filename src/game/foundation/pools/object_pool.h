#pragma once

#include "game/foundation/pools/pool.h"

namespace qz {

/// A pool of clones of one template; `T` is `SceneObject` or a component. The oldest idle item goes out first.
template <class T>
class ObjectPoolSO : public PoolSO<T>, public IPool<T> {
 public:
  int count() const final { return static_cast<int>(m_PoolingQueue.size()); }

  Ref<T> Get() override {
    this->RequireInitialized();
    if (!this->HasLiveItem(m_PoolingQueue)) RefillPool();
    return this->TakeOldest(m_PoolingQueue);
  }
  /// Takes any item, even one that it already holds.
  void Release(Ref<T> item) override {
    this->RequireInitialized();
    m_PoolingQueue.push_back(item);
    this->Run(this->m_OnReturnToPool, item);
  }
  /// Destroys the idle items; those that are out stay.
  void Clear() override {
    this->RequireInitialized();
    for (const Ref<T>& item : std::deque(m_PoolingQueue)) {
      if (!item) continue;
      this->Run(this->m_OnDestroyPoolingItem, item);
      DestroyMethod(item);
    }
    m_PoolingQueue.clear();
  }

  Ref<T> m_PrefabObject;

 protected:
  virtual void RefillPool() {
    for (int i = 0; i < this->m_PrewarmCount; ++i) {
      const Ref<T> item = InstantiateMethod();
      this->Run(this->m_OnCreatePoolingItem, item);
      Release(item);
    }
  }
  virtual Ref<T> InstantiateMethod() { return Instantiate(m_PrefabObject, this->m_AnchoredTransform); }
  virtual void DestroyMethod(Ref<T> item) {
    if constexpr (std::same_as<T, SceneObject>) {
      Destroy(item);
    } else {
      DestroyComponent(item);
    }
  }

 private:
  ENGINE_GENERIC_TYPE(ObjectPoolSO, PoolSO<T>) { REQUIRED(m_PrefabObject); }
  void RefillAllPool() final { RefillPool(); }

  PoolSO<T>::IdleItems m_PoolingQueue;
};

/// A pool of scene objects.
class GameObjectPoolSO : public ObjectPoolSO<SceneObject> {
  ENGINE_TYPE(GameObjectPoolSO, ObjectPoolSO<SceneObject>);
};

}  // namespace qz
