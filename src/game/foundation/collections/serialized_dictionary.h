#pragma once

#include <optional>
#include <vector>

#include "engine/core/ordered_map.h"
#include "game/foundation/collections/collection_helpers.h"
#include "game/foundation/prelude.h"

namespace qz {

/// An authored lookup table; content writes it as a map. It is walked in the order of insertion, except that a new
/// entry takes the place most recently freed by a removal.
template <class TKey, class TValue>
class SerializedDictionary {
 public:
  using Pair = std::pair<TKey, TValue>;

  SerializedDictionary() = default;
  SerializedDictionary(std::initializer_list<Pair> pairs) {
    for (const Pair& pair : pairs) Add(pair);
  }
  explicit SerializedDictionary(const OrderedMap<TKey, TValue>& source) {
    for (const Pair& pair : source) Add(pair);
  }

  /// Throws for an absent key; `Set` is what adds.
  TValue& operator[](const TKey& key) { return entries.at(key); }
  const TValue& operator[](const TKey& key) const { return entries.at(key); }
  /// Null for an absent key. Good until the next addition or removal.
  TValue* Find(const TKey& key) { return entries.Find(key); }
  const TValue* Find(const TKey& key) const { return entries.Find(key); }
  std::optional<TValue> TryGetValue(const TKey& key) const {
    const TValue* value = Find(key);
    return value ? std::optional<TValue>(*value) : std::nullopt;
  }
  bool ContainsKey(const TKey& key) const { return entries.contains(key); }
  bool Contains(const Pair& pair) const { return TryGetValue(pair.first) == pair.second; }

  /// Throws when the key is present or is an empty reference.
  void Add(TKey key, TValue value) {
    if (ContainsKey(key)) throw std::invalid_argument("The key is already in the dictionary");
    if constexpr (kIsRef<TKey>) {
      if (!key) throw std::invalid_argument("The key is missing");
    }
    entries[key] = std::move(value);
    std::rotate(begin() + TakePlace(), end() - 1, end());
  }
  void Add(const Pair& pair) { Add(pair.first, pair.second); }
  /// Adds or replaces.
  void Set(const TKey& key, TValue value) {
    if (!ContainsKey(key)) return Add(key, std::move(value));
    entries.at(key) = std::move(value);
  }
  bool Remove(const TKey& key) {
    const auto found = std::find_if(begin(), end(), [&](const Pair& pair) { return pair.first == key; });
    if (found == end()) return false;
    const auto place = places.begin() + (found - begin());
    freedPlaces.push_back(*place);
    places.erase(place);
    return entries.erase(key);
  }
  /// Goes by the key alone.
  bool Remove(const Pair& pair) { return Remove(pair.first); }
  void Clear() { *this = {}; }

  int Count() const { return static_cast<int>(size()); }
  bool IsReadOnly() const { return false; }
  /// Throws for a position outside the dictionary.
  const Pair& ElementAt(int index) const {
    if (index < 0 || index >= Count()) throw std::out_of_range("The dictionary has no such position");
    return begin()[index];
  }
  // Copies, so the dictionary may change while they are walked.
  std::vector<TKey> Keys() const { return Column(&Pair::first); }
  std::vector<TValue> Values() const { return Column(&Pair::second); }
  /// Without room for all pairs it copies none, and only logs that.
  void CopyTo(std::span<Pair> array, int index) const {
    Guard([&] { CopyInto(array, index, entries); });
  }
  const OrderedMap<TKey, TValue>& AsMap() const { return entries; }

  // As the standard containers have them.
  size_t size() const { return entries.size(); }
  bool empty() const { return entries.empty(); }
  bool contains(const TKey& key) const { return ContainsKey(key); }
  const TValue& at(const TKey& key) const { return entries.at(key); }
  void clear() { Clear(); }
  auto begin() { return entries.begin(); }
  auto end() { return entries.end(); }
  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }

 private:
  /// Gives a new entry its place and answers its position among the entries.
  ptrdiff_t TakePlace() {
    size_t place = places.size();
    if (!freedPlaces.empty()) {
      place = freedPlaces.back();
      freedPlaces.pop_back();
    }
    const auto inserted = places.insert(std::lower_bound(places.begin(), places.end(), place), place);
    return inserted - places.begin();
  }

  template <class T>
  std::vector<T> Column(T Pair::* member) const {
    std::vector<T> column;
    for (const Pair& pair : entries) column.push_back(pair.*member);
    return column;
  }

  OrderedMap<TKey, TValue> entries;
  std::vector<size_t> places;  ///< Of each entry; rising.
  std::vector<size_t> freedPlaces;
};

}  // namespace qz

template <class TKey, class TValue>
struct engine::Codec<qz::SerializedDictionary<TKey, TValue>> {
  using Dictionary = qz::SerializedDictionary<TKey, TValue>;
  using Map = OrderedMap<TKey, TValue>;

  static void Read(Dictionary& dictionary, const DataNode& node, ReadContext& context) {
    dictionary = Dictionary(ReadValue<Map>(node, context));
  }
  static DataNode Write(const Dictionary& dictionary) { return WriteValue(dictionary.AsMap()); }
  static void Copy(Dictionary& to, const Dictionary& from, CopyContext& context) {
    Map copy;
    CopyValue(copy, from.AsMap(), context);
    to = Dictionary(copy);
  }
};
