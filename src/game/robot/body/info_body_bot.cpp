/*
 * Describes the body's slot map to the engine by name.
 */
#include "game/robot/body/info_body_bot.h"

namespace qz {

ENGINE_DESCRIBE(InfoBodyBot) { FIELD(infoPart); }

}  // namespace qz
