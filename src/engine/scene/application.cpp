/*
 * Carries one run of the game from opening to shutdown: the constructor opens it, `Boot` loads the
 * first scene, the host calls `Frame` repeatedly, and the destructor tears it down. Flags,
 * configuration and clocks live in per-run storage, which `ResetRunState` clears at the end. `App`
 * reads the same state; its requests only set flags, which the host has to look at.
 */
#include "engine/scene/application.h"

#include "engine/content/asset_library.h"
#include "engine/content/content.h"
#include "engine/core/guard.h"
#include "engine/core/math/random.h"
#include "engine/core/phases.h"
#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "engine/scene/project_settings.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// After a hitch the game slows down rather than running ever more physics steps to catch up.
constexpr float kLongestFrame = 0.1f;

struct AppState {
  AppConfig config;
  bool focused = true;
  bool paused = false;
  bool quitting = false;
  bool quitRequested = false;
  bool restartRequested = false;
  Event<bool> onPause;
};

AppState& State() { return PerRun<AppState>(); }

// A hitch of 0.5 s at scale 1 moves real time by 0.5 s but game time by 0.1 s. A negative or NaN
// `seconds` counts as 0, so real time never runs backwards.
void AdvanceClocks(float seconds) {
  detail::Clocks& clocks = PerRun<detail::Clocks>();
  clocks.realDelta = seconds > 0.f ? seconds : 0.f;
  clocks.delta = std::min(clocks.realDelta, kLongestFrame) * clocks.scale;
  clocks.realNow += clocks.realDelta;
  clocks.now += clocks.delta;
  ++clocks.frameCount;
}

}  // namespace

std::filesystem::path FindProjectDir() {
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
  // Starts with the program's own folder. The root has no relative path, so it ends the search
  // without being tried itself.
  for (auto folder = program.parent_path(); folder.has_relative_path(); folder = folder.parent_path()) {
    if (std::filesystem::exists(folder / "content" / "project.yaml")) return folder;
  }
  throw std::runtime_error("No content/ folder was found beside or above " + program.string());
}

std::filesystem::path BuiltContentPack() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content.pack";
}

Application::Application(AppConfig config) {
  // Seeded before anything opens, so that the phase hooks already draw from this run's sequences.
  // The inverted seed gives visual effects a sequence of their own, apart from the one for the
  // game.
  Random() = RandomSource(config.seed);
  VisualRandom() = RandomSource(~config.seed);
  State().config = std::move(config);
  // No destructor runs for an object whose constructor threw, so the state must be cleared here or
  // the next run would inherit it.
  try {
    ProjectSettings::Load();
    RunPhase(Phase::Open);
  } catch (...) {
    ResetRunState();
    throw;
  }
}

Application::~Application() {
  // Components hear of the pause while they still exist; if the run is already paused, this does
  // nothing. `quitting` is set before the broadcast, so `OnQuit` and the later destruction
  // callbacks see `App::IsQuitting` true.
  SetPaused(true);
  State().quitting = true;
  World::Broadcast("OnQuit", &Component::OnQuit);
  World::Get().CloseAll();
  AssetLibrary::Get().Close();
  World::Get().FreeMemory();
  RunPhase(Phase::Commit);
  RunPhase(Phase::Close);
  ResetRunState();
}

void Application::Boot(const std::string& firstScene) {
  Content::LoadAll<Asset>();
  RunPhase(Phase::BeforeSplash);
  RunPhase(Phase::BeforeFirstScene);
  Scenes::LoadNow(firstScene.empty() ? Scenes::NameAt(0) : firstScene);
  RunPhase(Phase::AfterFirstScene);
}

void Application::Frame(float seconds, const std::function<void()>& draw) {
  World& world = World::Get();
  AdvanceClocks(seconds);
  RunPhase(Phase::Input);
  // Starts come before physics, so that `OnStart` precedes a component's first step as well as its
  // first frame.
  world.RunStarts();
  StepPhysics();
  RunPhase(Phase::AfterPhysics);

  world.Run(Callback::Frame);
  detail::ResumeRoutines(detail::RoutinePhase::Frame);
  RunPhase(Phase::Tweens);
  RunPhase(Phase::Animate);
  world.Run(Callback::LateFrame);
  RunPhase(Phase::LateTweens);
  // Due objects go before the picture is presented. The second call below takes those that fell
  // due during drawing or in end-of-frame routines, and memory is freed only after both.
  world.DestroyDue();

  RunPhase(Phase::Present);
  if (draw) Guard(draw);
  detail::ResumeRoutines(detail::RoutinePhase::EndOfFrame);
  world.DestroyDue();
  world.FreeMemory();
  RunPhase(Phase::Commit);
}

void Application::StepPhysics() {
  detail::Clocks& clocks = PerRun<detail::Clocks>();
  // Runs as many whole steps as game time has gained and leaves the rest for later frames: if a
  // step were 0.02 s, 0.05 s owed would run two and carry over 0.01 s. A short frame may run none.
  while (clocks.physicsNow + Time::kPhysicsStep <= clocks.now) {
    clocks.physicsNow += Time::kPhysicsStep;
    clocks.inPhysicsStep = true;
    World::Get().Run(Callback::PhysicsStep);
    RunPhase(Phase::PhysicsTweens);
    RunPhase(Phase::Simulate);
    detail::ResumeRoutines(detail::RoutinePhase::PhysicsStep);
    clocks.inPhysicsStep = false;
  }
}

void Application::SetFocus(bool focused) {
  // Repeating the current state does nothing. Regaining focus also lifts a pause that was set
  // through `SetPaused`.
  if (std::exchange(State().focused, focused) == focused) return;
  World::Broadcast("OnFocus", [&](Component& component) { component.OnFocus(focused); });
  SetPaused(!focused);
}

void Application::SetPaused(bool paused) {
  // The flag changes before anyone is told, so `App::IsPaused` is already right inside the
  // callbacks, and a nested call with the same value returns at once.
  if (std::exchange(State().paused, paused) == paused) return;
  World::Broadcast("OnPause", [&](Component& component) { component.OnPause(paused); });
  Guard([&] { State().onPause.Raise(paused); });
  RunPhase(Phase::Commit);
}

const AppConfig& App::Config() { return State().config; }
bool App::IsPaused() { return State().paused; }
bool App::IsQuitting() { return State().quitting; }
void App::RequestQuit() { State().quitRequested = true; }
bool App::QuitRequested() { return State().quitRequested; }
// Sets both flags, so a host that checks only `QuitRequested` still ends the run.
void App::RequestRestart() { State().quitRequested = State().restartRequested = true; }
bool App::RestartRequested() { return State().restartRequested; }
Event<bool>& App::OnPause() { return State().onPause; }

}  // namespace engine
