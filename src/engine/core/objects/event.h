#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/objects/object.h"

namespace engine {

/// Names one registration, for listeners that are no method.
enum class ListenerId : uint32_t { None };

/// What all events share, whatever their arguments.
class EventBase {
 public:
  /// Removes every registration of this method of this owner.
  template <class Method>
    requires std::is_member_function_pointer_v<Method>
  void Remove(const Object* owner, Method method) {
    RemoveMethod(owner, KeyOf(method));
  }
  void Remove(ListenerId id);
  void RemoveAll(const Object* owner);
  void Clear() { listeners_.reset(); }
  bool HasListeners() const;

 protected:
  using MethodKey = std::array<uintptr_t, 2>;
  using Call = std::function<void(const void* arguments)>;

  template <class Method>
  static MethodKey KeyOf(Method method) {
    static_assert(sizeof method == sizeof(MethodKey));
    MethodKey key;
    std::memcpy(key.data(), &method, sizeof method);
    return key;
  }

  ListenerId AddListener(const Object* owner, MethodKey method, Call call);
  void RaiseWith(const void* arguments) const;

 private:
  struct Listener;
  void RemoveMethod(const Object* owner, MethodKey method);
  void Prune(const std::function<bool(const Listener&)>& unwanted);

  std::shared_ptr<std::vector<Listener>> listeners_;  ///< Copied before a change while a raise holds it.
  uint32_t lastId_ = 0;
};

/// A list of listeners, each of which ends with its owner. A raise runs over the listeners of its start, in order,
/// and may re-enter. A listener's failure reaches the raiser.
template <class... Args>
class Event : public EventBase {
 public:
  /// `listener` is a method of `owner` or any callable, and takes all of the arguments or none.
  template <class Owner, class F>
  ListenerId Add(Owner* owner, F listener) {
    if constexpr (std::is_member_function_pointer_v<F>) {
      return AddListener(owner, KeyOf(listener), [owner, listener](const void* all) { Run(all, listener, owner); });
    } else {
      return AddListener(owner, {}, [listener = std::move(listener)](const void* all) mutable { Run(all, listener); });
    }
  }

  /// Adds `call` as the registration of `owner`'s `method`: removing the method removes it.
  template <class Owner, class Method, class F>
    requires std::is_member_function_pointer_v<Method>
  ListenerId AddAs(Owner* owner, Method method, F call) {
    return AddListener(owner, KeyOf(method), [call = std::move(call)](const void* all) mutable { Run(all, call); });
  }

  void Raise(const Args&... arguments) const {
    const Arguments all(arguments...);
    RaiseWith(&all);
  }

 private:
  using Arguments = std::tuple<const Args&...>;

  template <class F, class... Bound>
  static void Run(const void* all, F& listener, Bound... bound) {
    if constexpr (std::is_invocable_v<F&, Bound..., const Args&...>) {
      [&]<size_t... I>(std::index_sequence<I...>) {
        std::invoke(listener, bound..., std::get<I>(*static_cast<const Arguments*>(all))...);
      }(std::index_sequence_for<Args...>());
    } else {
      std::invoke(listener, bound...);
    }
  }
};

}  // namespace engine
