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
  using InstantiateMethod = std::function<T()>;
  using DestroyMethod = Hook;
  using ResetState = Hook;
  using PreAddToPool = Hook;
  using PreLeavePool = Hook;

  /// Every hook but the first is optional. `reset` runs both on return and on leaving.
  explicit ObjectPooling(InstantiateMethod instantiate, DestroyMethod destroy = {}, ResetState reset = {},
                         PreAddToPool preAdd = {}, PreLeavePool preLeave = {})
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

  /// Destroys the idle objects, top first, and forgets them: a later `Get` makes new ones rather than hand out dead
  /// ones.
  void DestroyPool() {
    for (; !pool.empty(); pool.pop_back()) Run(destroyMethod, pool.back());
  }

 private:
  static void Run(const Hook& hook, const T& item) {
    if (hook) hook(item);
  }

  InstantiateMethod instantiateMethod;
  Hook destroyMethod, resetMethod, preAddToPool, preLeavePool;
  int pregenerateOffset = 10;
  std::vector<T> pool;
};

}  // namespace qz
