#pragma once

#include <vector>

#include "engine/core/objects/event.h"
#include "engine/core/reflection/box.h"
#include "engine/core/reflection/codec.h"

namespace engine {

/// A call written in content: `Gate.Open`, `./Door:Gate.Open`, or `{call: $Lamp:SceneObject.SetActive, with: true}`.
struct AuthoredCall {
  Ref<Object> target;
  const ActionInfo* action = nullptr;
  Box argument;
  bool hasArgument = false;  ///< Otherwise the action gets what the raiser passes.

  /// Does nothing once the target is gone.
  void Run(const Box& passed = {}) const;
};

template <>
struct Codec<AuthoredCall> {
  static void Read(AuthoredCall& call, const DataNode& node, ReadContext& context);
  static void Copy(AuthoredCall& to, const AuthoredCall& from, CopyContext& context);
};

/// An event that content can listen to. A raise runs the authored calls, then the listeners; `Clear` keeps the calls.
template <class... Args>
class ActionList : public Event<Args...> {
 public:
  void Raise(const Args&... arguments) const {
    if (!calls.empty()) {
      const Box passed[] = {Box(arguments)..., Box()};
      for (const AuthoredCall& call : calls) call.Run(passed[0]);
    }
    Event<Args...>::Raise(arguments...);
  }

  std::vector<AuthoredCall> calls;
};

template <class... Args>
struct Codec<ActionList<Args...>> {
  static void Read(ActionList<Args...>& list, const DataNode& node, ReadContext& context) {
    if (node.IsList() || node.IsNull()) return ReadValue(list.calls, node, context);
    list.calls = {ReadValue<AuthoredCall>(node, context)};
  }
  static void Copy(ActionList<Args...>& to, const ActionList<Args...>& from, CopyContext& context) {
    CopyValue(to.calls, from.calls, context);
  }
};

}  // namespace engine
