/*
 * Starts the loading resources around this object and hands their tasks to the loading screen as
 * one composite task.
 */
#include "game/framework/boot/qz_loading_resource_manager.h"

#include "game/framework/loading/composite_async_task.h"
#include "game/framework/loading/loading_resource.h"
#include "game/framework/loading/loading_screen_ui.h"

namespace qz {

ENGINE_DESCRIBE(QZLoadingResourceManager) {}
ENGINE_DESCRIBE(TimeManager) {}
ENGINE_DESCRIBE(PopupManager) {}

void QZLoadingResourceManager::OnStart() {
  // Without a parent, the search starts at this object itself.
  const Ref<SceneObject> parent = object()->Parent() ? object()->Parent() : object();
  std::vector<std::shared_ptr<IAsyncTask>> tasks;
  for (const Ref<ILoadingResource>& resource : parent->GetAllInChildren<ILoadingResource>()) {
    // Skips components that are disabled; a resource that is not a component is loaded regardless.
    if (const Ref<Component> component = resource.As<Component>(); component && !component->IsEnabled()) continue;
    tasks.push_back(resource->Load());
  }
  // Each Load has been called by now, so the calls do not depend on a screen being there.
  if (LoadingScreenUI::Instance()) {
    LoadingScreenUI::Load(std::make_shared<CompositeAsyncTask>(std::move(tasks)), kMinDuration);
  }
}

}  // namespace qz
