#pragma once

namespace engine {

/// Destroys all run-wide state, newest first. The application calls this when it ends.
void ResetRunState();

namespace detail {

void AtRunEnd(void (*reset)());

template <class T>
inline T* runState = nullptr;

}  // namespace detail

/// The one `T` of this run: made on first use, destroyed when the application ends. Use it in place of a mutable
/// static, with a struct of your own as `T`.
template <class T>
T& PerRun() {
  if (!detail::runState<T>) [[unlikely]] {
    detail::runState<T> = new T();
    detail::AtRunEnd([] {
      delete detail::runState<T>;
      detail::runState<T> = nullptr;
    });
  }
  return *detail::runState<T>;
}

/// Null when this run has not needed its `T` yet.
template <class T>
T* PerRunIfMade() {
  return detail::runState<T>;
}

}  // namespace engine
