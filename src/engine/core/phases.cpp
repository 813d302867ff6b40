/*
 * Keeps a sorted list of hooks for each phase, which AddPhaseHook fills and RunPhase walks.
 */
#include "engine/core/phases.h"

#include <algorithm>
#include <array>

#include "engine/core/guard.h"

namespace engine {
namespace {

struct Hook {
  std::pair<int, std::string_view> rank;
  void (*run)();
};

/// Filled before main() and constant afterwards.
std::vector<Hook>& HooksOf(Phase phase) {
  // Built on first use, since static initialisers in other source files may add hooks before this
  // file's own have run.
  static std::array<std::vector<Hook>, static_cast<size_t>(Phase::Close) + 1> hooks;
  return hooks[static_cast<size_t>(phase)];
}

}  // namespace

bool detail::AddPhaseHook(Phase phase, int order, const char* name, void (*run)()) {
  const Hook hook{{order, name}, run};
  auto& hooks = HooksOf(phase);
  hooks.insert(std::ranges::upper_bound(hooks, hook.rank, {}, &Hook::rank), hook);
  return true;
}

void RunPhase(Phase phase) {
  for (const Hook& hook : HooksOf(phase)) {
    if (phase == Phase::Open) {
      // Unguarded, so an exception reaches the caller and the remaining hooks do not run.
      hook.run();
    } else {
      Guard(hook.run);
    }
  }
}

}  // namespace engine
