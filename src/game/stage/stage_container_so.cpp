#include "game/stage/stage_container_so.h"

#include "game/stage/qz_fighting_stage.h"

namespace qz {

ENGINE_DESCRIBE(StageContainerSO) { FIELD(list); }

}  // namespace qz
