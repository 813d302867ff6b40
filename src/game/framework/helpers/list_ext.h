#pragma once

#include "engine/core/math/random.h"
#include "game/foundation/prelude.h"

namespace qz::ListExt {

/// Shuffles in place, from the back, with the game's random source; a list of one or none draws nothing.
template <class List>
void Shuffle(List& list) {
  Random().Shuffle(list);
}

}  // namespace qz::ListExt
