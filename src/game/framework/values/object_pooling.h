#pragma once

#include <functional>
#include <ranges>
#include <vector>

namespace qz {

/// A stack of idle objects, refilled in batches. `T` is what is handed out, usually a `Ref`.
template <class T>
class ObjectPooling {
 public:
  using Hook = std::function<void(T)>;

  /// Every hook but the first is optional. `reset` runs both on return and on leaving.
  explicit ObjectPooling(std::function<T()> instantiate, Hook destroy = {}, Hook reset = {}, Hook preAdd = {},
                         Hook preLeave = {})
      : instantiateMethod(std::move(instantiate)),
        destroyMethod(std::move(destroy)),
        resetMethod(std::move(reset)),
        preAddToPool(std::move(preAdd)),
        preLeavePool(std::move(preLeave)) {}

  int PregenerateOffset() const { return pregenerateOffset; }
  /// A batch of less than one is ignored.
  void SetPregenerateOffset(int batch) {
    if (batch > 0) pregenerateOffset = batch;
  }

  /// The object returned last.
  T Get() {
    for (int missing = pool.empty() ? pregenerateOffset : 0; missing > 0; --missing) Add(instantiateMethod());
    const T item = std::move(pool.back());
    pool.pop_back();
    Run(resetMethod, item);
    Run(preLeavePool, item);
    return item;
  }

  void Add(T item) {
    Run(preAddToPool, item);
    Run(resetMethod, item);
    pool.push_back(std::move(item));
  }

  /// Destroys the idle objects.
  void DestroyPool() {
    for (; !pool.empty(); pool.pop_back()) Run(destroyMethod, pool.back());
  }

 private:
  static void Run(const Hook& hook, const T& item) {
    if (hook) hook(item);
  }

  std::function<T()> instantiateMethod;
  Hook destroyMethod, resetMethod, preAddToPool, preLeavePool;
  int pregenerateOffset = 10;
  std::vector<T> pool;
};

}  // namespace qz
