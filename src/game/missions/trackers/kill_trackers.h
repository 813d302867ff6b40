#pragma once

#include "game/match/mode.h"
#include "game/missions/trackers/mission_progress_tracker.h"

namespace qz {

class EventParams;

/// Whether a kill event names a killer and a victim, and the killer is the local player.
bool IsKillByLocalPlayer(const EventParams& parameters, bool& hasKiller);

/// Each kill by the player; a boss fight won without any kill event counts as one kill.
class KillMaster_Count_Any_ProgressTracker final : public MissionProgressTracker {
 public:
  void InitTracker() override;
  void ClearTracker() override;

 private:
  ENGINE_TYPE(KillMaster_Count_Any_ProgressTracker, MissionProgressTracker);
  void OnStart(const EventParams& parameters);
  void OnKill(const EventParams& parameters);
  void OnFinalRound(const EventParams& parameters);

  bool _isKillingWorkOnBoss = false;
  Mode _mode = Mode::Normal;
};

/// One for each won match in which the player killed more than `threshold` robots.
class MultiKill_MissionProgressTracker : public MissionProgressTracker {
 public:
  void InitTracker() override;
  void ClearTracker() override;

 protected:
  virtual int threshold() const = 0;

 private:
  ENGINE_TYPE(MultiKill_MissionProgressTracker, MissionProgressTracker);
  void OnStart(const EventParams& parameters);
  void OnKill(const EventParams& parameters);
  void OnFinalRound(const EventParams& parameters);

  int _killCount = 0;
};

#define QZ_MULTI_KILL_TRACKER(Name, Threshold)                 \
  class Name final : public MultiKill_MissionProgressTracker { \
   protected:                                                  \
    int threshold() const override { return Threshold; }       \
                                                               \
   private:                                                    \
    ENGINE_TYPE(Name, MultiKill_MissionProgressTracker);       \
  }

QZ_MULTI_KILL_TRACKER(KillMaster_Count_DoubleKill_ProgressTracker, 1);
QZ_MULTI_KILL_TRACKER(KillMaster_Count_TripleKill_ProgressTracker, 2);
QZ_MULTI_KILL_TRACKER(KillMaster_Count_UltraKill_ProgressTracker, 3);
QZ_MULTI_KILL_TRACKER(KillMaster_Count_RampageKill_ProgressTracker, 4);

#undef QZ_MULTI_KILL_TRACKER

}  // namespace qz
