#pragma once

#include <string>

#include "game/foundation/prelude.h"

namespace qz {

/// One scene load, kept on the back-stack so that leaving the scene brings back the one it was opened from.
struct LoadSceneRequest {
  bool isPushToStack = true;
  bool isSetActiveScene = true;  ///< After an additive load.
  SceneMode mode = SceneMode::Single;
  std::string originSceneName;  ///< The scene that was active when the request was made.
  std::string destinationSceneName;
};

/// How a load went; the message is empty on success.
struct LoadSceneResponse {
  ENGINE_NESTED_ENUM(Status, Succeeded, Failed);

  Status status = Status::Succeeded;
  std::string errorMessage;
};

}  // namespace qz
