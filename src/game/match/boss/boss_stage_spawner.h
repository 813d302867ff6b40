#pragma once

#include "game/foundation/prelude.h"

namespace qz {

class BossSO;
class IAsyncTask;

/// Puts the current boss's stage into the boss-fight scene, under itself, when it starts.
class BossStageSpawner : public Component {
 public:
  Ref<BossSO> bossSO() const;
  std::shared_ptr<IAsyncTask> SpawnStage();

 protected:
  void OnStart() override { SpawnStage(); }

 private:
  ENGINE_TYPE(BossStageSpawner, Component);
};

}  // namespace qz
