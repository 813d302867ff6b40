#pragma once

#include "game/foundation/prelude.h"

namespace qz {

/// Where tools that bring in part tables keep their settings. The running game reads nothing of it.
class QZPartSOImporter : public Asset {
  ENGINE_TYPE(QZPartSOImporter, Asset);
};

}  // namespace qz
