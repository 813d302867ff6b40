#pragma once

#include "engine/core/reflection/enum.h"

namespace qz {

/// Scene loads and unloads. Scenes are given by name, as text.
ENGINE_ENUM(SceneManagementEventCode,
    OnStartLoadScene,         // [destination, origin, request]
    OnLoadSceneStarted,       // [destination, origin, request, load task (empty for a synchronous load)]
    OnLoadSceneCompleted,     // [destination, origin, request], after the caller's callback
    OnStartUnloadScene,       // [scene]
    OnUnloadSceneStarted,     // [scene, unload task]
    OnUnloadSceneCompleted);  // [scene], after the caller's callback

/// Loading of assets by address. No parameters.
ENGINE_ENUM(AddressableAssetManagementEventCode,
    OnStartLoadAssetResources,
    OnEndLoadAssetResources,
    OnStartUnloadAssetResources,
    OnEndUnloadAssetResources);

/// Switching of a CameraController.
ENGINE_ENUM(CameraEventCode,
    OnCameraChangeStart,      // [category]: asks for the switch
    OnCameraChangeComplete);  // [category]

/// The outcome of a level. No parameters.
ENGINE_ENUM(LevelEventCode, OnWinLevel, OnLoseLevel);

/// Codes of the tab bars.
ENGINE_ENUM(SeasonTabEvent,
    TransitionTab);  // [activated tab index int]

}  // namespace qz
