#pragma once

#include "engine/core/reflection/describe.h"

namespace engine {

/// The moments at which engine systems and the game's start-up code are called, in the order they come.
enum class Phase {
  Open,  ///< The application is being constructed. A failure here refuses the start.

  BeforeSplash,      ///< Data assets are loaded and enabled.
  BeforeFirstScene,  ///< Keep-alive objects may be created.
  AfterFirstScene,

  Input,          ///< The clocks have advanced. Scene loads follow.
  PhysicsTweens,  ///< Each physics step, after `OnPhysicsStep`.
  Simulate,       ///< Each physics step, before the routines that wait for it.
  AfterPhysics,   ///< Once a frame, before `OnFrame`.
  Tweens,         ///< After `OnFrame` and the routines.
  Animate,        ///< Before `OnLateFrame`.
  LateTweens,     ///< After `OnLateFrame`.
  Present,        ///< Destruction is done: layout, particles, sound. Drawing, if any, follows.
  Commit,         ///< The frame's last moment; also after a pause and at the end of the run.

  Close,  ///< Scenes and assets are gone; run-wide state is about to go.
};

/// Calls the phase's hooks by rising order, then by name.
void RunPhase(Phase phase);

namespace detail {
bool AddPhaseHook(Phase phase, int order, const char* name, void (*hook)());
}

}  // namespace engine

/// In a source file: `ENGINE_PHASE_HOOK(Phase::Simulate, 0, StepWorld);` calls `void StepWorld()` in that phase.
#define ENGINE_PHASE_HOOK(phase, order, function)           \
  [[maybe_unused]] static const bool ENGINE_UNIQUE(kHook) = \
      ::engine::detail::AddPhaseHook(phase, order, #function, function)
