#pragma once

#include "game/foundation/prelude.h"

namespace qz {

class QZRobot;

/// Ends a robot that has left the stage: thrown over a wall or fallen through the floor. It dies as any robot does,
/// and the match respawns it where its mode allows.
class StageBoundsGuard : public Component {
 public:
  /// Whether a point is still within the stage.
  bool Contains(Vec3 point) const;
  /// Kills every living robot outside the stage.
  void CheckRobots();

 protected:
  void OnStart() override;

 private:
  ENGINE_TYPE(StageBoundsGuard, Component);

  Vec2 halfExtents{23.f, 31.f};  ///< Beyond the stage's centre on x and z; the walls stand a little inside.
  float minHeight = -6.f;
  float checkInterval = 0.5f;
  std::vector<Ref<QZRobot>> insideRobots;  ///< Seen on the stage since they last left it.
};

}  // namespace qz
