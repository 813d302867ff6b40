#pragma once

#include "game/foundation/events/event_payload.h"

namespace qz {

struct LoadSceneRequest;
class LoadSceneAsyncTask;
class UnloadSceneAsyncTask;

/// Scene loads and unloads. Scenes are given by name.
QZ_EVENT_CODES(SceneManagementEventCode,
    (OnStartLoadScene, std::string, std::string, std::shared_ptr<LoadSceneRequest>),  // [destination, origin, request]
    // [destination, origin, request, load task (empty for a synchronous load)]
    (OnLoadSceneStarted, std::string, std::string, std::shared_ptr<LoadSceneRequest>,
     std::shared_ptr<LoadSceneAsyncTask>),
    (OnLoadSceneCompleted, std::string, std::string, std::shared_ptr<LoadSceneRequest>),  // after the caller's callback
    (OnStartUnloadScene, std::string),
    (OnUnloadSceneStarted, std::string, std::shared_ptr<UnloadSceneAsyncTask>),
    (OnUnloadSceneCompleted, std::string));  // after the caller's callback

/// Loading of assets by address.
QZ_EVENT_CODES(AddressableAssetManagementEventCode,
    (OnStartLoadAssetResources),
    (OnEndLoadAssetResources),
    (OnStartUnloadAssetResources),
    (OnEndUnloadAssetResources));

/// Switching of a CameraController.
QZ_EVENT_CODES(CameraEventCode,
    (OnCameraChangeStart, Box),  // [category, a member of the controller's enumeration]: asks for the switch
    (OnCameraChangeComplete, Box));  // [category]

/// The outcome of a level.
QZ_EVENT_CODES(LevelEventCode, (OnWinLevel), (OnLoseLevel));

/// Codes of the tab bars.
QZ_EVENT_CODES(SeasonTabEvent,
    (TransitionTab, int));  // [activated tab index]

}  // namespace qz
