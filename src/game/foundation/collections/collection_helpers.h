#pragma once

#include <iterator>
#include <span>
#include <stdexcept>
#include <vector>

#include "engine/core/math/random.h"

namespace qz {

/// Small guarantees over arrays and lists.
struct ArrayHelper {
  /// Overwrites every element, and every cell of a list of rows.
  template <class List, class T>
  static List& FillAll(List& list, const T& value) {
    for (auto&& element : list) {
      if constexpr (std::is_assignable_v<decltype(element), const T&>) {
        element = value;
      } else {
        FillAll(element, value);
      }
    }
    return list;
  }

  /// A uniform pick. An empty list gives the default element and draws no number.
  template <class List>
  static auto GetRandom(const List& list) {
    using Element = std::iter_value_t<decltype(std::begin(list))>;
    return std::empty(list) ? Element{} : Element(engine::Random().Pick(list));
  }

  static bool IsValidIndex(const auto& list, int index) { return index >= 0 && index < std::ssize(list); }

  static void Swap(auto& list, int currentIndex, int newIndex) {
    if (!IsValidIndex(list, currentIndex) || !IsValidIndex(list, newIndex)) {
      throw std::out_of_range("Cannot swap outside the list");
    }
    std::iter_swap(std::begin(list) + currentIndex, std::begin(list) + newIndex);
  }
};

/// Reading and writing any dictionary without asking first whether it has the key.
struct DictionaryHelper {
  template <class Dictionary, class Key,
            class Value = std::remove_cvref_t<decltype(std::declval<const Dictionary&>().at(std::declval<Key>()))>>
  static Value Get(const Dictionary& dictionary, const Key& key, std::type_identity_t<Value> defaultValue = {}) {
    return dictionary.contains(key) ? dictionary.at(key) : defaultValue;
  }

  static void Set(auto& dictionary, const auto& key, auto value) {
    if constexpr (requires { dictionary.Set(key, value); }) {
      dictionary.Set(key, std::move(value));
    } else {
      dictionary[key] = std::move(value);
    }
  }
};

/// Copies all of `items` into `array` from `index` on. Throws, having copied nothing, when they do not fit.
template <class T>
void CopyInto(std::span<T> array, int index, const auto& items) {
  if (index < 0 || std::ssize(items) > std::ssize(array) - index) {
    throw std::invalid_argument("The array has too little room");
  }
  std::copy(items.begin(), items.end(), array.begin() + index);
}

}  // namespace qz
