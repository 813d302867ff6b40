/*
 * Holds the pairs in one vector, and keyed lookups go through the const Find, a scan that stops at
 * the first match. A missing key gives null from Find, an exception from at and a new default
 * value from operator[]. Erasing closes the gap and keeps the other entries in order.
 */
#pragma once

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

/// A small dictionary that keeps the order of insertion and needs only `==` of its keys. Lookup is linear, and adding
/// or erasing invalidates pointers to values.
template <class K, class V>
class OrderedMap {
 public:
  using Entry = std::pair<K, V>;

  OrderedMap() = default;
  // The list is taken as it is: of a repeated key, lookups see the first entry, while erase
  // removes them all.
  OrderedMap(std::initializer_list<Entry> entries) : entries_(entries) {}

  V* Find(const K& key) { return const_cast<V*>(std::as_const(*this).Find(key)); }
  const V* Find(const K& key) const {
    for (const Entry& entry : entries_) {
      if (entry.first == key) return &entry.second;
    }
    return nullptr;
  }
  bool contains(const K& key) const { return Find(key) != nullptr; }

  V& at(const K& key) { return const_cast<V&>(std::as_const(*this).at(key)); }
  const V& at(const K& key) const {
    if (const V* value = Find(key)) return *value;
    throw std::out_of_range("The key is not in the dictionary");
  }
  V& operator[](const K& key) {
    if (V* value = Find(key)) return *value;
    return entries_.emplace_back(key, V()).second;
  }

  bool erase(const K& key) {
    // The key is copied because the caller's may lie inside an entry that erasing overwrites or
    // destroys.
    return EraseIf([key](const Entry& entry) { return entry.first == key; }) > 0;
  }
  template <class Predicate>
  size_t EraseIf(Predicate unwanted) {
    return std::erase_if(entries_, unwanted);
  }
  void clear() { entries_.clear(); }

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
};

}  // namespace engine
