#pragma once

#include "game/foundation/pools/pool.h"

namespace qz {

/// A pool with one queue for each key. A subclass makes and destroys the items, and says in `RefillAllPool` which keys
/// are filled at the start.
template <class TKey, class TValue>
class DictionaryObjectPoolSO : public PoolSO<TValue>, public IDictionaryPool<TKey, TValue> {
 public:
  int dictionaryCount() const final { return static_cast<int>(m_PoolDictionary.size()); }
  int countAll() const final {
    int total = 0;
    for (const auto& [key, idle] : m_PoolDictionary) total += static_cast<int>(idle.size());
    return total;
  }
  int Count(const TKey& key) const final {
    this->RequireInitialized();
    const auto* idle = m_PoolDictionary.Find(key);
    return idle ? static_cast<int>(idle->size()) : 0;
  }

  Ref<TValue> Get(const TKey& key) final {
    this->RequireInitialized();
    if (auto* idle = m_PoolDictionary.Find(key); !idle || !this->HasLiveItem(*idle)) RefillPool(key);
    return this->TakeOldest(m_PoolDictionary.at(key));
  }
  /// The return callback runs before the item is in the queue.
  void Release(const TKey& key, Ref<TValue> item) final {
    this->RequireInitialized();
    this->Run(this->m_OnReturnToPool, item);
    m_PoolDictionary[key].push_back(item);
  }
  void Clear(const TKey& key) final {
    this->RequireInitialized();
    if (const auto* idle = m_PoolDictionary.Find(key)) DestroyAll(key, *idle);
    m_PoolDictionary.erase(key);
  }
  void Clear() final {
    this->RequireInitialized();
    for (const auto& [key, idle] : OrderedMap(m_PoolDictionary)) DestroyAll(key, idle);
    m_PoolDictionary.clear();
  }

 protected:
  virtual void RefillPool(const TKey& key) {
    for (int i = 0; i < this->m_PrewarmCount; ++i) {
      const Ref<TValue> item = InstantiateMethod(key);
      this->Run(this->m_OnCreatePoolingItem, item);
      Release(key, item);
    }
  }
  virtual Ref<TValue> InstantiateMethod(const TKey& key) = 0;
  virtual void DestroyMethod(const TKey& key, Ref<TValue> item) = 0;

 private:
  ENGINE_GENERIC_TYPE(DictionaryObjectPoolSO, PoolSO<TValue>) {}
  using IdleItems = PoolSO<TValue>::IdleItems;

  /// Takes a copy, as the callbacks may use the pool.
  void DestroyAll(const TKey& key, IdleItems idle) {
    for (const Ref<TValue>& item : idle) {
      if (!item) continue;
      this->Run(this->m_OnDestroyPoolingItem, item);
      DestroyMethod(key, item);
    }
  }

  OrderedMap<TKey, IdleItems> m_PoolDictionary;
};

}  // namespace qz
