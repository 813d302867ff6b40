#pragma once

#include <string_view>

#include "game/foundation/prelude.h"

namespace qz {

class QZPart;

/// Tells analytics that the local player's robot set off a stage object; never throws, so that it cannot stop the
/// object.
void ReportStageInteraction(const Ref<QZPart>& part, std::string_view objectType);

}  // namespace qz
