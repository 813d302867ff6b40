#pragma once

#include "engine/content/on_demand.h"
#include "game/foundation/prelude.h"

namespace qz {

class QZFightingStage;

/// A list of stage templates, kept for reference by tools and designers. A stage is built when the list is first read,
/// not with the rest of the game's data.
class StageContainerSO : public Asset {
 public:
  std::vector<Ref<QZFightingStage>> List() const;

 private:
  ENGINE_TYPE(StageContainerSO, Asset);

  std::vector<OnDemand<QZFightingStage>> list;
};

}  // namespace qz
