#pragma once

#include "engine/core/reflection/enum.h"

namespace qz {

/// The grades of pack; a higher value is a better pack.
ENGINE_ENUM(GachaPackRarity, Classic, Great, Ultra);

}  // namespace qz
