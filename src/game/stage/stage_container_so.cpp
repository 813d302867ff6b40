/*
 * Resolves the on-demand entries in list order into a new vector, with one element for each entry.
 */
#include "game/stage/stage_container_so.h"

#include "game/stage/qz_fighting_stage.h"

namespace qz {

ENGINE_DESCRIBE(StageContainerSO) { FIELD(list); }

std::vector<Ref<QZFightingStage>> StageContainerSO::List() const {
  std::vector<Ref<QZFightingStage>> stages;
  stages.reserve(list.size());
  for (const OnDemand<QZFightingStage>& stage : list) stages.push_back(stage.Get());
  return stages;
}

}  // namespace qz
