/*
 * Queues scene loads and unloads as steps, runs them in the input phase, and answers lookups over
 * the loaded scenes. All requests share one per-run queue that is worked in order, and each hands
 * back an operation which its steps advance, complete or fail. Opening, closing and moving go
 * through the world, which keeps the list of scenes.
 */
#include "engine/scene/scene.h"

#include <deque>

#include "engine/content/content.h"
#include "engine/core/guard.h"
#include "engine/core/phases.h"
#include "engine/core/run_state.h"
#include "engine/scene/project_settings.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// One frame's share of a load or unload. A failure ends the operation.
struct SceneStep {
  std::shared_ptr<Operation> operation;
  std::function<void()> work;
  // Below 1, the step reports this progress and ends the queue's work for the frame. At 1 it
  // completes the operation.
  float progressAfter = 1.f;
};

struct SceneQueue {
  std::deque<SceneStep> steps;
};

std::string PathOf(std::string_view scene) { return "scenes/" + std::string(scene); }

// The steps share one operation, so a failure in one of them also cancels those after it.
std::shared_ptr<Operation> Enqueue(std::vector<SceneStep> steps) {
  const auto operation = std::make_shared<Operation>();
  for (SceneStep& step : steps) {
    step.operation = operation;
    PerRun<SceneQueue>().steps.push_back(std::move(step));
  }
  return operation;
}

void RunSceneSteps() {
  auto& steps = PerRun<SceneQueue>().steps;
  // Counted before the loop, so steps queued by the work itself or by `onCompleted` handlers wait
  // for a later frame.
  for (size_t waiting = steps.size(); waiting > 0; --waiting) {
    const SceneStep step = std::move(steps.front());
    steps.pop_front();
    // An earlier step of the same operation failed, and what is left of it is dropped.
    if (step.operation->IsDone()) continue;
    try {
      step.work();
    } catch (const std::exception& failure) {
      LogException(failure);
      step.operation->Complete(failure.what());
      continue;
    }
    // Leaves the rest of the queue for the next frame, including steps of other operations, so
    // requests never overtake each other.
    if (step.progressAfter < 1.f) return step.operation->SetProgress(step.progressAfter);
    step.operation->Complete();
  }
}

constexpr int kAfterInput = 1000;
ENGINE_PHASE_HOOK(Phase::Input, kAfterInput, RunSceneSteps);

void VisitActive(const Ref<SceneObject>& object, const std::function<void(const Ref<SceneObject>&)>& visit) {
  // An inactive object hides all below it, since being active requires every parent to be active.
  if (!object->IsActive()) return;
  visit(object);
  for (int i = 0; i < object->ChildCount(); ++i) VisitActive(object->Child(i), visit);
}

std::vector<Ref<SceneObject>> FindActive(const std::function<bool(const SceneObject&)>& wanted) {
  std::vector<Ref<SceneObject>> found;
  for (const Ref<SceneObject>& root : Scenes::AllRoots()) {
    VisitActive(root, [&](const Ref<SceneObject>& each) {
      if (wanted(*each)) found.push_back(each);
    });
  }
  return found;
}

}  // namespace

int Scene::index() const {
  const auto& names = ProjectSettings::Get().scenes;
  const auto found = std::ranges::find(names, name_);
  return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

void Operation::Complete(std::string error) {
  // Marked done before the handlers run: they see a finished operation, and a second call changes
  // nothing and raises nothing.
  if (std::exchange(done_, true)) return;
  error_ = std::move(error);
  Guard([&] { onCompleted.Raise(); });
}

bool Scenes::Exists(std::string_view name) { return Content::Exists(PathOf(name), RefTarget::Of<SceneObject>()); }

const std::string& Scenes::NameAt(int index) {
  const auto& names = ProjectSettings::Get().scenes;
  if (index < 0 || index >= std::ssize(names)) throw DataError(fmt::format("project.yaml lists no scene {}", index));
  return names[index];
}

std::shared_ptr<Operation> Scenes::Load(std::string name, SceneMode mode) {
  return Enqueue({{.work = [=] { LoadNow(name, mode); }}});
}

std::shared_ptr<Operation> Scenes::LoadAsync(std::string name, SceneMode mode) {
  // The first step only has the content loaded and drops the result. A frame later `LoadNow` asks
  // for the same path again, then clones and opens it.
  return Enqueue({{.work = [=] { Content::Load<SceneObject>(PathOf(name)); }, .progressAfter = 0.9f},
                  {.work = [=] { LoadNow(name, mode); }}});
}

Ref<Scene> Scenes::LoadNow(const std::string& name, SceneMode mode) {
  CopyContext context;
  // Reading and cloning happen while the arguments are evaluated, so a scene that cannot be read
  // throws before `OpenScene` touches the loaded ones.
  return World::Get().OpenScene(name, World::Clone(*Content::Load<SceneObject>(PathOf(name)), context), mode);
}

std::shared_ptr<Operation> Scenes::Unload(std::string name) {
  // Checked when the step runs, not when it is queued. With only A loaded, queuing an additive
  // load of B and then the unload of A works, as two scenes are loaded by then.
  const auto unload = [name] {
    const Ref<Scene> scene = Find(name);
    if (!scene) throw std::runtime_error(fmt::format("Scene '{}' cannot be unloaded: it is not loaded", name));
    if (Loaded().size() == 1) throw std::runtime_error(fmt::format("Scene '{}' is the last, and stays", name));
    World::Get().CloseScene(scene);
  };
  return Enqueue({{.work = unload}});
}

Ref<Scene> Scenes::Active() { return World::Get().activeScene; }

void Scenes::SetActive(Ref<Scene> scene) { World::Get().activeScene = &*scene; }

Ref<Scene> Scenes::Find(std::string_view name) {
  for (const auto& scene : World::Get().scenes()) {
    if (scene->name() == name) return scene.get();
  }
  return nullptr;
}

std::vector<Ref<Scene>> Scenes::Loaded() {
  std::vector<Ref<Scene>> loaded;
  for (const auto& scene : World::Get().scenes()) loaded.push_back(scene.get());
  return loaded;
}

std::vector<Ref<SceneObject>> Scenes::AllRoots() {
  std::vector<Ref<SceneObject>> roots = World::Get().keptAlive()->Roots();
  for (const auto& scene : World::Get().scenes()) std::ranges::copy(scene->Roots(), std::back_inserter(roots));
  return roots;
}

void Scenes::MoveTo(Ref<SceneObject> object, Ref<Scene> scene) {
  // No parent together with a scene makes the object a root there, and it stays where it was in
  // the world.
  World::Get().Move(*object, nullptr, &*scene, Keep::WorldPose);
}

Event<Ref<Scene>>& Scenes::OnLoaded() { return World::Get().onSceneLoaded; }

Event<std::string>& Scenes::OnUnloaded() { return World::Get().onSceneUnloaded; }

Ref<SceneObject> FindObjectNamed(std::string_view name) {
  // Every active object is visited before the first match is taken, so the cost does not depend on
  // how early the match comes.
  const auto found = FindActive([&](const SceneObject& object) { return object.name() == name; });
  return found.empty() ? nullptr : found.front();
}

std::vector<Ref<SceneObject>> FindObjectsTagged(std::string_view tag) {
  return FindActive([&](const SceneObject& object) { return object.tag() == tag; });
}

}  // namespace engine
