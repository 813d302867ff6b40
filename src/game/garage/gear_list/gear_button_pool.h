#pragma once

#include "game/foundation/singleton.h"
#include "game/framework/loading/loading_resource.h"

namespace qz {

class GearButton;

/// The cards of the gear list, made while the main scene loads so that opening the build screen makes none.
class GearButtonPool : public Singleton<GearButtonPool>, public ILoadingResource {
 public:
  std::shared_ptr<IAsyncTask> Load() override;
  /// Made on the spot when none is idle.
  static Ref<GearButton> Get();
  /// Back to the idle cards: deselected, without listeners, hidden.
  static void Release(Ref<GearButton> card);
  int IdleCount() const { return static_cast<int>(idle.size()); }

 private:
  ENGINE_TYPE(GearButtonPool, Singleton<GearButtonPool>);
  Routine Fill(std::shared_ptr<class PoolFillTask> task);
  Ref<GearButton> Make();

  int m_DefaultCapacity = 30;
  Ref<GearButton> m_GearButtonPrefab;
  Ref<SceneObject> m_Container;
  std::vector<Ref<GearButton>> idle;
};

}  // namespace qz
