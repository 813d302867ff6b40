#pragma once

#include "game/match/mode.h"
#include "game/missions/trackers/mission_progress_tracker.h"

namespace qz {

class EventParams;

/// The weapon-mastery goals: matches with the required part fitted to the player's robot.
class WeaponMastery_MissionProgressTracker : public RequirePart_MissionProgressTracker {
 public:
  void InitTracker() override;
  void ClearTracker() override;

 protected:
  using RequirePart_MissionProgressTracker::RequirePart_MissionProgressTracker;
  /// Whether the required part sits in a slot of the chassis that the player's robot uses in this match.
  bool IsPartFitted(const EventParams& parameters) const;
  virtual void OnStart(const EventParams& parameters);
  virtual void OnFinalRound(const EventParams& parameters) = 0;
  virtual void OnKill(const EventParams&) {}
  virtual bool HearsKills() const { return false; }

  bool _isValidMatch = false;

 private:
  ENGINE_TYPE(WeaponMastery_MissionProgressTracker, RequirePart_MissionProgressTracker);
};

/// Each finished match with the part fitted, won or lost.
class WeaponMastery_Count_Equip_ProgressTracker final : public WeaponMastery_MissionProgressTracker {
 public:
  WeaponMastery_Count_Equip_ProgressTracker() = default;
  explicit WeaponMastery_Count_Equip_ProgressTracker(Ref<QZPartSO> part) : WeaponMastery_MissionProgressTracker(part) {}

 private:
  ENGINE_TYPE(WeaponMastery_Count_Equip_ProgressTracker, WeaponMastery_MissionProgressTracker);
  void OnFinalRound(const EventParams& parameters) override;
};

/// Each won match with the part fitted.
class WeaponMastery_Count_Win_ProgressTracker final : public WeaponMastery_MissionProgressTracker {
 public:
  WeaponMastery_Count_Win_ProgressTracker() = default;
  explicit WeaponMastery_Count_Win_ProgressTracker(Ref<QZPartSO> part) : WeaponMastery_MissionProgressTracker(part) {}

 private:
  ENGINE_TYPE(WeaponMastery_Count_Win_ProgressTracker, WeaponMastery_MissionProgressTracker);
  void OnFinalRound(const EventParams& parameters) override;
};

/// Each kill by the player with the part fitted, by the kill rule of `KillMaster_Count_Any`.
class WeaponMastery_Count_Kill_ProgressTracker final : public WeaponMastery_MissionProgressTracker {
 public:
  WeaponMastery_Count_Kill_ProgressTracker() = default;
  explicit WeaponMastery_Count_Kill_ProgressTracker(Ref<QZPartSO> part) : WeaponMastery_MissionProgressTracker(part) {}

 private:
  ENGINE_TYPE(WeaponMastery_Count_Kill_ProgressTracker, WeaponMastery_MissionProgressTracker);
  void OnStart(const EventParams& parameters) override;
  void OnKill(const EventParams& parameters) override;
  void OnFinalRound(const EventParams& parameters) override;
  bool HearsKills() const override { return true; }

  bool _isKillingWorkOnBoss = false;
  Mode _mode = Mode::Normal;
};

}  // namespace qz
