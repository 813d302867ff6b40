#pragma once

#include "game/framework/sound_ids.h"
#include "game/match/record/pvp_match_manager.h"

namespace qz {

/// The match scene's manager: every robot death moves its contestant into the match's dropping-out order, and at the
/// final round the robots still standing are ranked by their health. It also keeps the crowd's cheer level, which
/// rises on heavy impacts at most once every 3 seconds and falls a step after 10 seconds without one.
class QZPvPMatchManager : public PvPMatchManager {
 public:
  static constexpr int _audienceCheerMaxLevel = 3;

  void StartMatch(const std::shared_ptr<PvPMatch>& match) override;
  void EndFinalRound(const std::shared_ptr<PvPMatch>& match) override;

  void OnAnyPlayerDied(const EventParams& parameters);
  void HandleSoundAudienceCheer();
  void OnFinalRoundCompleted(const EventParams& parameters);
  /// The crowd sound of a cheer level.
  static SFX GetSFXlevel(int levelIndex);

  int audienceCheerLevel() const { return _audienceCheerLevel; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  ENGINE_TYPE(QZPvPMatchManager, PvPMatchManager);
  Routine CountTimeLevelUpAudienceCheer();
  Routine CountTimeAudienceCheer();
  void StopCheerTimers();
  /// Puts the standing robots into the order, the weakest first, so that the healthiest comes out on top.
  static void RankSurvivors(const std::shared_ptr<PvPMatch>& match);

  int _countTimeLevelUpCheer = 3;  ///< Seconds until the level may rise again; runs below 0.
  int _audienceCheerLevel = 1;
  int _timeCountDecreaseAudienceCheer = 0;  ///< Seconds until the level drops a step.
  RoutineHandle CountTimeLevelUpAudienceCheerCR;
  RoutineHandle CountTimeAudienceCheerCR;
};

}  // namespace qz
