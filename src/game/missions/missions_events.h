#pragma once

#include "game/foundation/events/event_payload.h"

namespace qz {

/// Things that missions count and that have no event of their own.
QZ_EVENT_CODES(MissionEventCode, (OnPlayerPickedUpCollectable), (OnHotOfferClaimed));

}  // namespace qz
