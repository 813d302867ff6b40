#pragma once

#include "game/foundation/prelude.h"
#include "support/engine_test.h"

namespace qz {

/// An `EngineTest` that is also something listeners can belong to.
class FoundationTest : public EngineTest, public Object {
 protected:
  /// Writes the asset as data/test/NAME.yaml and loads it.
  template <class T>
  Ref<T> Author(const std::string& name, std::string_view yaml) {
    WriteContent("data/test/" + name + ".yaml", yaml);
    return Load<T>(name);
  }
  template <class T>
  static Ref<T> Load(const std::string& name) {
    return Content::Load<T>("test/" + name);
  }

  /// Makes each raise of the event add `mark` to the trace.
  void Trace(auto& event, std::string mark) {
    event.Add(this, [this, mark] { trace += mark; });
  }
  /// Makes each change add "old>new " to the trace.
  void TraceChanges(auto& source) {
    source.onValueChanged.Add(
        this, [this](const auto& change) { trace += fmt::format("{}>{} ", change.oldValue, change.newValue); });
  }
  std::string TakeTrace() { return std::exchange(trace, ""); }

  std::string trace;
};

}  // namespace qz
