#pragma once

#include "game/foundation/events/add_late.h"
#include "game/foundation/prelude.h"

namespace qz {

/// Work that completes later: scene loads, loads by address, and the loading screen's sum of them.
///
/// A handler added to a task that has already completed runs at once, and is kept as well: a task completes only
/// once, so it never runs again. It is added before it runs, so that a handler that removes itself is gone.
class IAsyncTask {
 public:
  virtual ~IAsyncTask() = default;

  virtual bool isCompleted() const = 0;
  /// From 0 to 1.
  virtual float percentageComplete() const = 0;

  /// `handler` is a method of `owner` or any callable without arguments.
  template <class Owner, class F>
  ListenerId AddCompleted(Owner* owner, F handler) {
    return AddLate(completedEvent(), isCompleted(), owner, handler);
  }
  template <class Method>
  void RemoveCompleted(const Object* owner, Method handler) {
    completedEvent().Remove(owner, handler);
  }
  void RemoveCompleted(const Object* owner) { completedEvent().RemoveAll(owner); }

 protected:
  virtual Event<>& completedEvent() = 0;
};

/// A task with something to show for it once it has completed.
template <class T>
class IAsyncResultTask : public IAsyncTask {
 public:
  virtual T result() const = 0;
};

}  // namespace qz
