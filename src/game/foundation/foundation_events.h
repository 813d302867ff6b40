#pragma once

#include "engine/core/reflection/enum.h"

namespace qz {

/// Raised by an ApplicationLifecycleEventNotifier.
ENGINE_ENUM(ApplicationLifecycleEventCode,
    OnApplicationFocus,  // [has focus bool]
    OnApplicationPause,  // [is paused bool]
    OnApplicationQuit);

}  // namespace qz
