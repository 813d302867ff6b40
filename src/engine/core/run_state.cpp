#include "engine/core/run_state.h"

#include <vector>

namespace engine {
namespace {

std::vector<void (*)()>& Resets() {
  static auto& resets = *new std::vector<void (*)()>;  // Outlives every static that may use run state.
  return resets;
}

}  // namespace

void detail::AtRunEnd(void (*reset)()) { Resets().push_back(reset); }

void ResetRunState() {
  while (!Resets().empty()) {
    const auto reset = Resets().back();
    Resets().pop_back();
    reset();
  }
}

}  // namespace engine
