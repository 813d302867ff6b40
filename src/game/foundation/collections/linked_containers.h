#pragma once

#include <list>

#include "game/foundation/collections/collection_helpers.h"
#include "game/foundation/prelude.h"

namespace qz {

/// What `Stack` and `Queue` share: elements walked oldest first, and no failure towards the caller when empty.
template <class T>
class LinkedContainer {
 public:
  /// Throws on its next use once the container has changed.
  class Iterator {
   public:
    Iterator(const LinkedContainer& container, std::list<T>::const_iterator node)
        : container(container), version(container.version), node(node) {}

    const T& operator*() const {
      RequireUnchanged();
      return *node;
    }
    Iterator& operator++() {
      RequireUnchanged();
      ++node;
      return *this;
    }
    bool operator==(const Iterator& other) const { return node == other.node; }

   private:
    void RequireUnchanged() const {
      if (version != container.version) throw std::logic_error("The container changed while it was walked");
    }

    const LinkedContainer& container;
    uint64_t version;
    std::list<T>::const_iterator node;
  };

  int Count() const { return static_cast<int>(linkedList.size()); }
  bool Contains(const T& item) const { return std::ranges::find(linkedList, item) != linkedList.end(); }
  std::vector<T> ToArray() const { return {linkedList.begin(), linkedList.end()}; }
  /// Throws when the elements do not fit.
  void CopyTo(std::span<T> array, int index) const { CopyInto(array, index, linkedList); }
  Iterator begin() const { return {*this, linkedList.begin()}; }
  Iterator end() const { return {*this, linkedList.end()}; }

  void Clear() {
    linkedList.clear();
    ++version;
  }

 protected:
  enum class End { Oldest, Newest };

  void Append(T item) {
    linkedList.push_back(std::move(item));
    ++version;
  }
  T PeekAt(End end) const {
    if (ReportEmpty("read")) return T{};
    return end == End::Oldest ? linkedList.front() : linkedList.back();
  }
  T TakeAt(End end) {
    T item = PeekAt(end);
    if (ReportEmpty("remove")) return item;
    end == End::Oldest ? linkedList.pop_front() : linkedList.pop_back();
    ++version;
    return item;
  }

 private:
  bool ReportEmpty(std::string_view action) const {
    if (linkedList.empty()) LogException(std::out_of_range(fmt::format("Cannot {} from an empty container", action)));
    return linkedList.empty();
  }

  std::list<T> linkedList;
  uint64_t version = 0;
};

/// Last in, first out. When empty, `Peek` and `Pop` log and answer the default of `T`.
template <class T>
class Stack : public LinkedContainer<T> {
 public:
  void Push(T item) { this->Append(std::move(item)); }
  T Peek() const { return this->PeekAt(Stack::End::Newest); }
  T Pop() { return this->TakeAt(Stack::End::Newest); }
};

/// First in, first out. When empty, `Peek` and `Dequeue` log and answer the default of `T`.
template <class T>
class Queue : public LinkedContainer<T> {
 public:
  void Enqueue(T item) { this->Append(std::move(item)); }
  T Peek() const { return this->PeekAt(Queue::End::Oldest); }
  T Dequeue() { return this->TakeAt(Queue::End::Oldest); }
};

}  // namespace qz
