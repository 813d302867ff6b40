#pragma once

#include <functional>
#include <memory>

#include "game/foundation/singleton.h"
#include "game/framework/loading/scene_async_tasks.h"
#include "game/framework/scene_name.h"
#include "game/framework/scenes/load_scene_request.h"

namespace qz {

/// The one way the game loads and unloads scenes. It refuses a load while another runs or when the scene is already
/// loaded, keeps a back-stack of pushed loads for `BackToPreviousScene`, and raises `SceneManagementEventCode`.
///
/// Everything is class-level; an instance must exist before the first synchronous load, whose one-frame wait runs on
/// it. Requests, responses and tasks are shared with callers and bus listeners.
class SceneManager : public Singleton<SceneManager> {
 public:
  using Status = LoadSceneResponse::Status;
  using LoadCallback = std::function<void(const LoadSceneResponse&)>;
  using Callback = std::function<void()>;
  using Request = std::shared_ptr<LoadSceneRequest>;

  static void LoadScene(SceneName sceneName, SceneMode mode = SceneMode::Single, bool isPushToStack = true,
                        bool isSetActiveScene = true, LoadCallback callback = {});
  static void LoadScene(const std::string& sceneName, SceneMode mode = SceneMode::Single, bool isPushToStack = true,
                        bool isSetActiveScene = true, LoadCallback callback = {});
  static void LoadScene(Request request, LoadCallback callback = {});

  /// Empty when the load is refused.
  static std::shared_ptr<LoadSceneAsyncTask> LoadSceneAsync(SceneName sceneName, SceneMode mode = SceneMode::Single,
                                                            bool isPushToStack = true, bool isSetActiveScene = true,
                                                            LoadCallback callback = {});
  static std::shared_ptr<LoadSceneAsyncTask> LoadSceneAsync(const std::string& sceneName,
                                                            SceneMode mode = SceneMode::Single,
                                                            bool isPushToStack = true, bool isSetActiveScene = true,
                                                            LoadCallback callback = {});
  static std::shared_ptr<LoadSceneAsyncTask> LoadSceneAsync(Request request, LoadCallback callback = {});

  /// Never refused, even while a load runs.
  static std::shared_ptr<UnloadSceneAsyncTask> UnloadSceneAsync(const std::string& sceneName, Callback callback = {});
  /// Unloads the request's destination, then makes its origin active if it is loaded.
  static std::shared_ptr<UnloadSceneAsyncTask> UnloadSceneAsync(const Request& request, Callback callback = {});

  /// Leaves the scene of the last pushed load: unloads it when it was added over its origin, or else loads the origin.
  /// The callback runs when that is done, even if the load is refused; not at all when the stack is empty.
  static void BackToPreviousScene(Callback callback = {});
  /// The same, answering the started task, or empty.
  static std::shared_ptr<IAsyncTask> BackToPreviousSceneAsync(Callback callback = {});

  static Ref<Scene> GetActiveScene() { return Scenes::Active(); }
  static Request CreateLoadSceneRequest(const std::string& destinationSceneName, SceneMode mode = SceneMode::Single,
                                        bool isPushToStack = true, bool isSetActiveScene = true);

  static bool IsLoadingScene();
  /// The back-stack, the last pushed load last.
  static const std::vector<Request>& LoadSceneRequestStack();

 private:
  ENGINE_TYPE(SceneManager, Singleton<SceneManager>);
  struct State;

  static bool ValidateRequest(const Request& request, const LoadCallback& callback);
  static void PreLoadScene(const Request& request);
  static void PostLoadScene(const Request& request, const std::shared_ptr<LoadSceneAsyncTask>& task);
  /// `error` is the engine's: a load that failed calls back `Failed` with it, leaves the back-stack as it was and
  /// raises nothing.
  static void OnLoadSceneCompleted(const Request& request, const LoadCallback& callback, const std::string& error);
  static void NotifyEventLoadSceneCompleted(const Request& request, const LoadCallback& callback);
  static void SetActiveSceneInternal(const std::string& sceneName);
  static std::shared_ptr<IAsyncTask> GoBack(Callback callback, bool async);

  Routine WaitAndComplete(Request request, LoadCallback callback, std::shared_ptr<Operation> operation);
};

}  // namespace qz
