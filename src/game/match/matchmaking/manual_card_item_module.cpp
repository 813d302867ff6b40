/*
 * Describes the card count to the engine as a field.
 */
#include "game/match/matchmaking/manual_card_item_module.h"

namespace qz {

ENGINE_DESCRIBE(ManualCardItemModule) { FIELD(m_NumOfCards); }

}  // namespace qz
