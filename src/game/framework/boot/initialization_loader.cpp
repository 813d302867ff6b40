/*
 * Describes the scene loader, which has no fields to set.
 */
#include "game/framework/boot/initialization_loader.h"

namespace qz {

ENGINE_DESCRIBE(InitializationLoader) {}

}  // namespace qz
