#pragma once

#include "game/foundation/events/event_payload.h"

namespace qz {

/// Raised by an ApplicationLifecycleEventNotifier.
QZ_EVENT_CODES(ApplicationLifecycleEventCode,
    (OnApplicationFocus, bool),  // [has focus]
    (OnApplicationPause, bool),  // [is paused]
    (OnApplicationQuit));

}  // namespace qz
