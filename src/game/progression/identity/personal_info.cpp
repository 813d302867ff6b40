/*
 * Registers the abstract identity type, which has no described fields.
 */
#include "game/progression/identity/personal_info.h"

namespace qz {

ENGINE_DESCRIBE(PersonalInfo) {}

}  // namespace qz
