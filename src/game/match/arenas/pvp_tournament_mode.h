#pragma once

#include "engine/core/reflection/enum.h"

namespace qz {

/// Whether a ladder's arenas are single matches or brackets.
ENGINE_ENUM(PvPTournamentMode, SingleMatch, Tournament);

/// How a bracket pairs its contestants.
ENGINE_ENUM(TournamentBracket, SingleElimination, DoubleElimination, Round_Robin);

}  // namespace qz
