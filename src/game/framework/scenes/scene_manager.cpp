/*
 * Loads and unloads scenes one load at a time and remembers how to return from them. The loading
 * overloads end in the two that take a request: these validate it, mark the load as running, start
 * the engine operation and announce it. OnLoadSceneCompleted then ends the load, undoing the
 * bookkeeping on failure or notifying the caller and listeners on success. GoBack uses the request
 * stack to unload the top scene or load its origin again. All of this state is static, shared by
 * every caller.
 */
#include "game/framework/scenes/scene_manager.h"

#include <map>

#include "game/foundation/events/game_event_handler.h"
#include "game/framework/framework_events.h"

namespace qz {

ENGINE_DESCRIBE(SceneManager) {}

struct SceneManager::State {
  // Raised in PreLoadScene and lowered on both outcomes of a load. While it is up, ValidateRequest
  // refuses every request, so an ending that skipped it would block all later loads.
  bool s_IsLoadingScene = false;
  // The newest request is last. Requests enter before their load has finished, so a failed load
  // has to take its own out again.
  std::vector<Request> s_LoadSceneRequestStack;
  // Filled for asynchronous loads only, under the request's address. A failed load or a way back
  // through GoBack removes the entry.
  std::map<const LoadSceneRequest*, std::shared_ptr<LoadSceneAsyncTask>> s_LoadSceneAsyncTaskDictionary;
  Object owner;  ///< Of the waits on engine operations, which outlive any scene.
};

namespace {

LoadSceneResponse Refusal(std::string message) {
  return {.status = LoadSceneResponse::Status::Failed, .errorMessage = std::move(message)};
}

}  // namespace

bool SceneManager::IsLoadingScene() { return PerRun<State>().s_IsLoadingScene; }

const std::vector<SceneManager::Request>& SceneManager::LoadSceneRequestStack() {
  return PerRun<State>().s_LoadSceneRequestStack;
}

SceneManager::Request SceneManager::CreateLoadSceneRequest(const std::string& destinationSceneName, SceneMode mode,
                                                           bool isPushToStack, bool isSetActiveScene) {
  // With no active scene the origin stays empty.
  const Ref<Scene> active = Scenes::Active();
  return std::make_shared<LoadSceneRequest>(LoadSceneRequest{.isPushToStack = isPushToStack,
                                                             .isSetActiveScene = isSetActiveScene,
                                                             .mode = mode,
                                                             .originSceneName = active ? active->name() : "",
                                                             .destinationSceneName = destinationSceneName});
}

void SceneManager::LoadScene(SceneName sceneName, SceneMode mode, bool isPushToStack, bool isSetActiveScene,
                             LoadCallback callback) {
  LoadScene(EnumName(sceneName), mode, isPushToStack, isSetActiveScene, std::move(callback));
}

void SceneManager::LoadScene(const std::string& sceneName, SceneMode mode, bool isPushToStack, bool isSetActiveScene,
                             LoadCallback callback) {
  LoadScene(CreateLoadSceneRequest(sceneName, mode, isPushToStack, isSetActiveScene), std::move(callback));
}

std::shared_ptr<LoadSceneAsyncTask> SceneManager::LoadSceneAsync(SceneName sceneName, SceneMode mode,
                                                                 bool isPushToStack, bool isSetActiveScene,
                                                                 LoadCallback callback) {
  return LoadSceneAsync(EnumName(sceneName), mode, isPushToStack, isSetActiveScene, std::move(callback));
}

std::shared_ptr<LoadSceneAsyncTask> SceneManager::LoadSceneAsync(const std::string& sceneName, SceneMode mode,
                                                                 bool isPushToStack, bool isSetActiveScene,
                                                                 LoadCallback callback) {
  return LoadSceneAsync(CreateLoadSceneRequest(sceneName, mode, isPushToStack, isSetActiveScene), std::move(callback));
}

bool SceneManager::ValidateRequest(const Request& request, const LoadCallback& callback) {
  // The callback hears of a refusal before the load call returns. GoBack depends on this to tell a
  // refusal from an accepted load.
  const auto refuse = [&](std::string message) {
    if (callback) callback(Refusal(std::move(message)));
    return false;
  };
  if (PerRun<State>().s_IsLoadingScene) return refuse("Another scene is being loaded in-progress");
  const std::string& name = request->destinationSceneName;
  if (Scenes::Find(name)) return refuse("This scene (" + name + ") has already been loaded");
  // Loading a scene that the game does not have would fail after the service had called it a success.
  if (!Scenes::Exists(name)) return refuse("This scene (" + name + ") does not exist");
  return true;
}

void SceneManager::PreLoadScene(const Request& request) {
  // The flag goes up before the event, so a listener that answers it by starting another load at
  // once is refused.
  State& state = PerRun<State>();
  state.s_IsLoadingScene = true;
  if (request->isPushToStack) state.s_LoadSceneRequestStack.push_back(request);
  GameEventHandler::Invoke(SceneManagementEventCode::OnStartLoadScene, request->destinationSceneName,
                           request->originSceneName, request);
}

void SceneManager::PostLoadScene(const Request& request, const std::shared_ptr<LoadSceneAsyncTask>& task) {
  // Synchronous loads pass no task, so they get no entry here and listeners receive null.
  if (task) PerRun<State>().s_LoadSceneAsyncTaskDictionary[request.get()] = task;
  GameEventHandler::Invoke(SceneManagementEventCode::OnLoadSceneStarted, request->destinationSceneName,
                           request->originSceneName, request, task);
}

void SceneManager::LoadScene(Request request, LoadCallback callback) {
  if (!ValidateRequest(request, callback)) return;
  PreLoadScene(request);
  const std::shared_ptr<Operation> operation = Scenes::Load(request->destinationSceneName, request->mode);
  if (const Ref<SceneManager> instance = Instance(); instance && instance->object()->IsActive()) {
    instance->Start(instance->WaitAndComplete(request, callback, operation));
  } else {
    // Without an instance to wait on, the engine's own report ends the load, so that loads are not refused forever.
    LogError("A synchronous scene load needs a SceneManager in a loaded scene");
    operation->onCompleted.Add(&PerRun<State>().owner, [request, callback, done = std::weak_ptr(operation)] {
      OnLoadSceneCompleted(request, callback, done.lock()->error());
    });
  }
  PostLoadScene(request, nullptr);
}

Routine SceneManager::WaitAndComplete(Request request, LoadCallback callback, std::shared_ptr<Operation> operation) {
  // At least one frame passes even if the operation is already done, so the completion cannot
  // overtake the started event that LoadScene sends after launching this routine.
  co_await NextFrame();
  while (!operation->IsDone()) co_await NextFrame();
  OnLoadSceneCompleted(request, callback, operation->error());
}

std::shared_ptr<LoadSceneAsyncTask> SceneManager::LoadSceneAsync(Request request, LoadCallback callback) {
  // A refused load returns null, and its callback has already been given the reason.
  if (!ValidateRequest(request, callback)) return nullptr;
  PreLoadScene(request);
  const std::shared_ptr<Operation> operation = Scenes::LoadAsync(request->destinationSceneName, request->mode);
  // The service completes first; only then do the task's own subscribers run.
  // The operation raises this itself, so it is alive; a weak hold keeps it from owning itself.
  operation->onCompleted.Add(&PerRun<State>().owner, [request, callback, done = std::weak_ptr(operation)] {
    OnLoadSceneCompleted(request, callback, done.lock()->error());
  });
  const auto task = std::make_shared<LoadSceneAsyncTask>(operation);
  PostLoadScene(request, task);
  return task;
}

void SceneManager::OnLoadSceneCompleted(const Request& request, const LoadCallback& callback,
                                        const std::string& error) {
  if (!error.empty()) {
    State& state = PerRun<State>();
    // All bookkeeping is undone before the callback runs, so the callback can start another load.
    // Listeners get no completed event for a failed load; only the callback learns of it.
    state.s_IsLoadingScene = false;
    if (request->isPushToStack) std::erase(state.s_LoadSceneRequestStack, request);
    state.s_LoadSceneAsyncTaskDictionary.erase(request.get());
    LogWarning("The scene {} did not load: {}", request->destinationSceneName, error);
    if (callback) callback({LoadSceneResponse::Status::Failed, error});
    return;
  }
  if (request->mode == SceneMode::Additive && request->isSetActiveScene) {
    // The new scene becomes active before anyone is notified, so the callback and the listeners
    // already find it active.
    SetActiveSceneInternal(request->destinationSceneName);
  }
  NotifyEventLoadSceneCompleted(request, callback);
}

void SceneManager::NotifyEventLoadSceneCompleted(const Request& request, const LoadCallback& callback) {
  // The flag drops first so that the callback may start the next load. Such a load announces its
  // start before the completed event of this one goes out.
  PerRun<State>().s_IsLoadingScene = false;
  if (callback) callback({});
  GameEventHandler::Invoke(SceneManagementEventCode::OnLoadSceneCompleted, request->destinationSceneName,
                           request->originSceneName, request);
}

void SceneManager::SetActiveSceneInternal(const std::string& sceneName) {
  if (const Ref<Scene> scene = Scenes::Find(sceneName)) Scenes::SetActive(scene);
}

std::shared_ptr<UnloadSceneAsyncTask> SceneManager::UnloadSceneAsync(const std::string& sceneName, Callback callback) {
  // Unloading neither checks nor raises the loading flag, so it is not refused while a load is
  // running.
  GameEventHandler::Invoke(SceneManagementEventCode::OnStartUnloadScene, sceneName);
  const std::shared_ptr<Operation> operation = Scenes::Unload(sceneName);
  operation->onCompleted.Add(&PerRun<State>().owner, [sceneName, callback] {
    if (callback) callback();
    GameEventHandler::Invoke(SceneManagementEventCode::OnUnloadSceneCompleted, sceneName);
  });
  const auto task = std::make_shared<UnloadSceneAsyncTask>(operation);
  GameEventHandler::Invoke(SceneManagementEventCode::OnUnloadSceneStarted, sceneName, task);
  return task;
}

std::shared_ptr<UnloadSceneAsyncTask> SceneManager::UnloadSceneAsync(const Request& request, Callback callback) {
  const auto task = UnloadSceneAsync(request->destinationSceneName, std::move(callback));
  // The origin becomes active again only after the unload is done. If it is no longer loaded,
  // SetActiveSceneInternal changes nothing.
  task->AddCompleted(&PerRun<State>().owner, [origin = request->originSceneName] { SetActiveSceneInternal(origin); });
  return task;
}

void SceneManager::BackToPreviousScene(Callback callback) { GoBack(std::move(callback), false); }

std::shared_ptr<IAsyncTask> SceneManager::BackToPreviousSceneAsync(Callback callback) {
  return GoBack(std::move(callback), true);
}

// Null means an empty stack, a refused load or a synchronous load that was accepted. An additive
// scene is unloaded asynchronously whatever `async` says.
std::shared_ptr<IAsyncTask> SceneManager::GoBack(Callback callback, bool async) {
  State& state = PerRun<State>();
  if (state.s_LoadSceneRequestStack.empty()) return nullptr;
  // This copy keeps the request alive after it leaves the stack, as its address is still needed
  // for the last erase.
  const Request request = state.s_LoadSceneRequestStack.back();
  std::shared_ptr<IAsyncTask> task;
  // If MainScene opened PvP additively and is still loaded, unloading PvP is enough. If PvP
  // replaced it, MainScene has to be loaded again.
  if (request->mode == SceneMode::Additive && Scenes::Find(request->originSceneName)) {
    // The request leaves the stack before the unload starts, so a second call in the meantime goes
    // on to the entry below.
    state.s_LoadSceneRequestStack.pop_back();
    task = UnloadSceneAsync(request, std::move(callback));
  } else {
    // A refused load leaves the request on the stack, so that the player can still leave once the other load ends.
    // Refusals are answered inside the call; a success comes later.
    const auto refused = std::make_shared<bool>(false);
    // An accepted load calls back after this function has returned, so the flag is shared rather
    // than captured by reference. The caller's callback runs on failure too, without being told
    // the outcome.
    const LoadCallback onLoaded = [refused, callback](const LoadSceneResponse& response) {
      if (response.status == Status::Failed) *refused = true;
      if (callback) callback();
    };
    // The way back is not pushed itself; otherwise going back twice would return to the scene just
    // left.
    const Request back = CreateLoadSceneRequest(request->originSceneName, SceneMode::Single, false, true);
    if (async) {
      task = LoadSceneAsync(back, onLoaded);
    } else {
      LoadScene(back, onLoaded);
    }
    if (*refused) return nullptr;
    std::erase(state.s_LoadSceneRequestStack, request);
  }
  state.s_LoadSceneAsyncTaskDictionary.erase(request.get());
  return task;
}

}  // namespace qz
