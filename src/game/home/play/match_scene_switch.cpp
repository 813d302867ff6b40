/*
 * Enter darkens the active scene's roots, starts an additive load, and leaves it to the load's
 * callback to finish the change or undo it. The list of roots is held by a shared_ptr so that it
 * lives as long as the callback does.
 */
#include "game/home/play/match_scene_switch.h"

#include "game/framework/scenes/scene_manager.h"

namespace qz {

namespace {

/// The roots that were switched off, to switch back on when the load is refused.
struct DarkenedRoots {
  Ref<SceneObject> mainScreen;
  std::vector<Ref<SceneObject>> others;
};

}  // namespace

void MatchSceneSwitch::Enter(SceneName matchScene) {
  const Ref<Scene> active = SceneManager::GetActiveScene();
  if (!active) {
    LogError("No active scene to leave for {}", EnumName(matchScene));
    return;
  }
  // Taken before the load, so the callback unloads the scene that was left, whichever one is
  // active by then.
  const std::string mainSceneName = active->name();
  auto roots = std::make_shared<DarkenedRoots>();
  for (const Ref<SceneObject>& root : active->Roots()) {
    if (!roots->mainScreen && root->name() == kMainScreenRootName) {
      roots->mainScreen = root;
      continue;
    }
    // Roots that were already off are not recorded; otherwise a refused load would switch on
    // objects that were hidden before.
    if (!root->IsActiveSelf()) continue;
    root->SetActive(false);
    roots->others.push_back(root);
  }
  SceneManager::LoadScene(matchScene, SceneMode::Additive, true, true,
                          [roots, mainSceneName](const LoadSceneResponse& response) {
                            if (response.status != LoadSceneResponse::Status::Succeeded) {
                              LogWarning("The match could not start: {}", response.errorMessage);
                              for (const Ref<SceneObject>& root : roots->others)
                                if (root) root->SetActive(true);
                              return;
                            }
                            if (roots->mainScreen) roots->mainScreen->SetActive(false);
                            SceneManager::UnloadSceneAsync(mainSceneName);
                          });
}

}  // namespace qz
