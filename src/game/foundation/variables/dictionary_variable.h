#pragma once

#include "game/foundation/collections/serialized_dictionary.h"
#include "game/foundation/variables/collection_variable.h"

namespace qz {

/// A shared dictionary. Its item events carry (key, value) pairs.
template <class TKey, class TValue>
class DictionaryVariable : public CollectionVariable<SerializedDictionary<TKey, TValue>, std::pair<TKey, TValue>> {
 public:
  using Pair = std::pair<TKey, TValue>;

  /// Throws when the key is present.
  void Add(TKey key, TValue stored) { Add(Pair(std::move(key), std::move(stored))); }
  virtual void Add(const Pair& pair) {
    this->value().Add(pair);
    this->onItemAdded.Raise(pair);
  }
  /// Adds, or replaces without an event.
  void Set(const TKey& key, TValue stored) {
    if (!ContainsKey(key)) return Add(key, std::move(stored));
    this->value().Set(key, std::move(stored));
  }
  bool Remove(const TKey& key) { return Remove(Pair(key, Get(key))); }
  /// Goes by the key alone.
  virtual bool Remove(Pair pair) {
    if (!this->value().Remove(pair.first)) return false;
    this->onItemRemoved.Raise(pair);
    return true;
  }

  /// The default of `TValue` for an absent key.
  TValue Get(const TKey& key) { return TryGetValue(key).value_or(TValue{}); }
  TValue operator[](const TKey& key) { return Get(key); }
  std::optional<TValue> TryGetValue(const TKey& key) { return this->value().TryGetValue(key); }
  bool ContainsKey(const TKey& key) { return this->value().ContainsKey(key); }
  bool Contains(const Pair& pair) { return this->value().Contains(pair); }

 private:
  ENGINE_GENERIC_TYPE(DictionaryVariable, CollectionVariable<SerializedDictionary<TKey, TValue>, Pair>) {}
};

}  // namespace qz
