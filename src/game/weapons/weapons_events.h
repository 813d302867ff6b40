#pragma once

#include "game/foundation/events/event_payload.h"

namespace qz {

class QZPart;
struct CollisionData;

/// Hits of weapons and hazards.
QZ_EVENT_CODES(CollisionEventCode,
    // [attacking part, the engine's Contact or a CollisionInfo, force, what the hit did]
    (OnPartCollide, Ref<QZPart>, Box, float, Omittable<std::function<void(const CollisionData&)>>));

}  // namespace qz
