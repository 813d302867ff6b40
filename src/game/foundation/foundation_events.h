#pragma once

#include "engine/core/enum.h"

namespace qz {

/// Raised by an ApplicationLifecycleEventNotifier.
ENGINE_ENUM(ApplicationLifecycleEventCode,
    OnApplicationFocus,  // [has focus bool]
    OnApplicationPause,  // [is paused bool]
    OnApplicationQuit);

}  // namespace qz
