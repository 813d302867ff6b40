#pragma once

#include <deque>
#include <map>

#include "game/foundation/singleton.h"

namespace qz {

/// Keeps the idle copies of each bullet and effect template, so that steady firing makes no objects.
class BulletPoolManager : public Singleton<BulletPoolManager> {
 public:
  /// A ready, active copy of `original` for the caller to place; empty, with a warning, without a template.
  template <class T>
  Ref<T> Get(Ref<T> original) {
    const Ref<Component> copy = GetCopy(original);
    if (!copy) return nullptr;
    const Ref<T> typed = copy.template As<T>();
    if (!typed) throw std::logic_error("A pooled copy is of another type than its template");
    return typed;
  }
  /// Gives a copy back: it waits, switched off, under the pool.
  void Release(Ref<Component> original, Ref<Component> instance);

  /// Idle copies of the template, for tests and tools.
  int IdleCount(Ref<Component> original) const;

 private:
  ENGINE_TYPE(BulletPoolManager, Singleton<BulletPoolManager>);
  Ref<Component> GetCopy(Ref<Component> original);

  /// By the template's instance id: a template and its copies never share a queue.
  std::map<int, std::deque<Ref<Component>>> poolDict;
};

}  // namespace qz
