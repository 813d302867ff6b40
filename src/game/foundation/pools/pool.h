#pragma once

#include <deque>
#include <functional>

#include "game/foundation/prelude.h"

namespace qz {

/// Keeps idle items for reuse.
template <class T>
class IPool {
 public:
  virtual ~IPool() = default;
  virtual int count() const = 0;
  virtual void Clear() = 0;
  virtual Ref<T> Get() = 0;
  virtual void Release(Ref<T> item) = 0;
};

/// Keeps idle items for reuse, apart by key.
template <class TKey, class TValue>
class IDictionaryPool {
 public:
  virtual ~IDictionaryPool() = default;
  virtual int dictionaryCount() const = 0;
  virtual int countAll() const = 0;
  virtual int Count(const TKey& key) const = 0;
  virtual void Clear(const TKey& key) = 0;
  virtual void Clear() = 0;
  virtual Ref<TValue> Get(const TKey& key) = 0;
  virtual void Release(const TKey& key, Ref<TValue> item) = 0;
};

/// What the pool assets share. A pool never shows, hides or resets an item itself: that is what the callbacks are for.
template <class T>
class PoolSO : public Asset {
 public:
  using ItemCallback = std::function<void(Ref<T>)>;

  static constexpr char k_NotInitYetExceptionMessage[] = "Pool has not been initialized yet!";

  bool isInitialized() const { return initialized; }

  /// Only the first call of a run counts, and the pool outlives scenes: capture `Ref`s in the callbacks.
  void InitializePool(Ref<SceneObject> anchoredTransform, ItemCallback onCreatePoolingItem = {},
                      ItemCallback onTakeFromPool = {}, ItemCallback onReturnToPool = {},
                      ItemCallback onDestroyPoolingItem = {}) {
    if (std::exchange(initialized, true)) return;
    m_AnchoredTransform = anchoredTransform;
    m_OnCreatePoolingItem = std::move(onCreatePoolingItem);
    m_OnTakeFromPool = std::move(onTakeFromPool);
    m_OnReturnToPool = std::move(onReturnToPool);
    m_OnDestroyPoolingItem = std::move(onDestroyPoolingItem);
    RefillAllPool();
  }

  int m_PrewarmCount = 10;  ///< How many items each refill makes.

 protected:
  using IdleItems = std::deque<Ref<T>>;

  /// The first filling.
  virtual void RefillAllPool() = 0;

  void RequireInitialized() const {
    if (!initialized) throw std::logic_error(k_NotInitYetExceptionMessage);
  }
  static void Run(const ItemCallback& callback, Ref<T> item) {
    if (callback) callback(item);
  }
  /// Whether an item is ready, after forgetting those that went with their scene.
  static bool HasLiveItem(IdleItems& idle) {
    while (!idle.empty() && !idle.front()) idle.pop_front();
    return !idle.empty();
  }
  Ref<T> TakeOldest(IdleItems& idle) {
    if (idle.empty()) throw std::out_of_range("The pool is empty");
    const Ref<T> item = idle.front();
    idle.pop_front();
    Run(m_OnTakeFromPool, item);
    return item;
  }

  ItemCallback m_OnCreatePoolingItem, m_OnTakeFromPool, m_OnReturnToPool, m_OnDestroyPoolingItem;
  Ref<SceneObject> m_AnchoredTransform;  ///< The parent of new items.

 private:
  ENGINE_GENERIC_TYPE(PoolSO, Asset) { FIELD(m_PrewarmCount); }

  bool initialized = false;
};

}  // namespace qz
