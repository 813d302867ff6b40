#pragma once

#include <ranges>
#include <vector>

#include "game/foundation/variables/collection_variable.h"

namespace qz {

/// A shared list. Objects go in as `Ref`s: `ListVariable<Ref<ItemSO>>`.
template <class T>
class ListVariable : public CollectionVariable<std::vector<T>, T> {
 public:
  virtual void Add(T item) {
    this->value().push_back(item);
    this->onItemAdded.Raise(item);
  }
  void AddRange(std::vector<T> items) {
    for (T& item : items) Add(std::move(item));
  }
  /// Removes the first equal item.
  bool Remove(const T& item) {
    const int index = IndexOf(item);
    RemoveAt(index);
    return index >= 0;
  }
  /// Ignores an index outside the list.
  virtual void RemoveAt(int index) {
    if (index < 0 || index >= this->count()) return;
    const T item = (*this)[index];
    this->value().erase(this->begin() + index);
    this->onItemRemoved.Raise(item);
  }

  /// Throws for an index outside the list. Writing through it raises nothing.
  T& operator[](int index) { return this->value().at(index); }
  bool Contains(const T& item) { return IndexOf(item) >= 0; }
  /// -1 when it is absent.
  int IndexOf(const T& item) {
    const auto found = std::find(this->begin(), this->end(), item);
    return found == this->end() ? -1 : static_cast<int>(found - this->begin());
  }

  // These three answer the default of `T` when nothing matches.
  T Find(auto matches) { return FirstIn(this->begin(), this->end(), matches); }
  T FirstOrDefault(auto matches) { return Find(matches); }
  T FindLast(auto matches) { return FirstIn(this->value().rbegin(), this->value().rend(), matches); }

  /// A view of the live list, filtered as it is walked.
  auto Where(auto matches) { return this->value() | std::views::filter(std::move(matches)); }
  std::vector<T> GetItemsAlloc() { return this->value(); }

 private:
  ENGINE_GENERIC_TYPE(ListVariable, CollectionVariable<std::vector<T>, T>) {}

  static T FirstIn(auto first, auto last, auto& matches) {
    const auto found = std::find_if(first, last, matches);
    return found == last ? T{} : *found;
  }
};

}  // namespace qz
