#pragma once

#include "game/foundation/prelude.h"

namespace qz {

class QZFightingStage;

/// A list of stage templates, kept for reference by tools and designers.
class StageContainerSO : public Asset {
 public:
  const std::vector<Ref<QZFightingStage>>& List() const { return list; }

 private:
  ENGINE_TYPE(StageContainerSO, Asset);

  std::vector<Ref<QZFightingStage>> list;
};

}  // namespace qz
