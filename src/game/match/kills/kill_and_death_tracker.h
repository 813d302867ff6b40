#pragma once

#include <unordered_map>

#include "game/foundation/events/event_params.h"
#include "game/foundation/prelude.h"

namespace qz {

class QZRobot;

/// Kills and deaths of one robot as the tracker credits them.
struct KillDeathInfo {
  int kills = 0;
  int deaths = 0;
};

/// Credits every death to the robot that hit the victim last, when that hit was recent enough, and announces it with
/// `KillingSystemEvent.OnKillDeathInfosUpdated`: the one source of kill announcements.
class KillAndDeathTracker : public Component {
 public:
  /// Looked up by robot; its order means nothing.
  const std::unordered_map<Ref<QZRobot>, KillDeathInfo>& RobotKillDeathInfos() const { return robotKillDeathInfos; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  ENGINE_TYPE(KillAndDeathTracker, Component);
  void HandleAnyPlayerDied(const EventParams& parameters);

  float maxThresholdToCountKill = 3.f;  ///< Seconds; the last hit must be strictly more recent.
  std::unordered_map<Ref<QZRobot>, KillDeathInfo> robotKillDeathInfos;
};

}  // namespace qz
