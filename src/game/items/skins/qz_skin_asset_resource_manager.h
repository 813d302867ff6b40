#pragma once

#include "game/foundation/events/event_params.h"
#include "game/foundation/singleton.h"
#include "game/framework/boot/one_shot_event.h"
#include "game/framework/loading/loading_resource.h"

namespace qz {

class QZPartManagerSO;
class SkinSO;

/// Registers every part's skins with the asset manager and loads the worn ones at start, so that the first robots
/// appear in their skins; the splash waits for that. On the way into the main scene it lets go of the materials of
/// skins that nobody wears.
class QZSkinAssetResourceManager : public Singleton<QZSkinAssetResourceManager>, public ILoadingResource {
 public:
  /// Raised once the worn skins have loaded; a handler added afterwards runs at once.
  static OneShotEvent& onLoadDefaultSkinsCompleted();
  static bool isLoadDefaultSkinCompleted() { return onLoadDefaultSkinsCompleted().HasHappened(); }

  /// Registers the skins, then loads the worn ones. With no skins at all, the task is complete at once.
  std::shared_ptr<IAsyncTask> Load() override;
  /// Once in a run.
  void Initialize();
  std::shared_ptr<IAsyncTask> LoadDefaultSkins();
  /// Worn skins become `InUsed`; others that were loaded become `NotUsed`.
  void UpdateStateFlagsOfAllSkins();

 private:
  ENGINE_TYPE(QZSkinAssetResourceManager, Singleton<QZSkinAssetResourceManager>);
  void OnCreateInstance() override;
  void OnStartLoadScene(const EventParams& parameters);
  /// Every part of the managers that has skins, with them.
  template <class Visit>
  void ForEachSkinnedPart(Visit visit) const;

  std::vector<Ref<QZPartManagerSO>> partManagerSOs;
  std::optional<std::vector<Ref<SkinSO>>> skins;  ///< None until the first `Initialize`.
};

}  // namespace qz
