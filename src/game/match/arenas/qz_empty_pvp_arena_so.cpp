/*
 * Places this arena one past its ladder's list: after ten arenas, numbered 0 to 9, its index is
 * 10.
 */
#include "game/match/arenas/qz_empty_pvp_arena_so.h"

#include "engine/render/texture/sprite.h"
#include "game/match/arenas/pvp_tournament_so.h"

namespace qz {

ENGINE_DESCRIBE(QZEmptyPvPArenaSO) {
  FIELD(insideColor);
  FIELD(outsideColor);
  FIELD(patternSprite);
}

int QZEmptyPvPArenaSO::index() const { return m_Tournament ? static_cast<int>(m_Tournament->arenas().size()) : -1; }

}  // namespace qz
