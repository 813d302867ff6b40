#pragma once

#include "game/foundation/events/event_params.h"

namespace qz {

/// Lets the player's robot show through whatever scenery stands between it and the camera, as a silhouette in the
/// player's colour, so that it is never lost behind a boulder or a wall. Every build of the robot is marked again.
class OwnRobotSilhouette : public Component {
 private:
  ENGINE_TYPE(OwnRobotSilhouette, Component);
  void OnCreate() override;
  void OnDestroy() override;
  void OnModelSpawned(const EventParams& params);

  Color color{0.3f, 0.85f, 0.39f, 0.55f};  ///< Premultiplied by its alpha where it is drawn.
};

}  // namespace qz
