#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/foundation/prelude.h"
#include "game/missions/mission_types.h"

namespace qz {

class MissionProgressTracker;

/// One goal outside the battles: its kind, target, progress and reward. The store, the cards on screen and the
/// notification queue share one instance. Progress comes only from the tracker it owns (and the cheat panel's
/// `SetProgress`); the screens pay the reward and then call `EarnReward`.
class MissionData : public Object, public std::enable_shared_from_this<MissionData> {
 public:
  static constexpr std::string_view TARGET_PLACEHOLDER = "{[target]}";
  static constexpr std::string_view PROGRESS_PLACEHOLDER = "{[progress]}";
  static constexpr std::string_view CONDITION_PLACEHOLDER1 = "{[condition1]}";
  static constexpr std::string_view CONDITION_PLACEHOLDER2 = "{[condition2]}";
  static constexpr std::string_view MISSION_TERM_EUNM_PREFIX = "Mission_";
  static constexpr std::string_view MISSION_TERM_EUNM_PREFIX_SINGULAR = "Mission_Singular_";
  static constexpr std::string_view MISSION_TERM_ERROR = "Missing text enum: ";

  /// Every mission's completion: (mission, (progress before, progress after)).
  static Event<std::shared_ptr<MissionData>, std::pair<float, float>>& OnMissionCompleted_Static();

  MissionData() = default;
  /// Listens to language changes and parses its description at once.
  MissionData(float targetValue, MissionTargetType targetType, MissionScope scope, float currencyRewardAmount,
              MissionDifficulty difficulty, std::shared_ptr<MissionProgressTracker> tracker, bool isPreludeMission,
              int preludeID);

  bool isRewardClaimed() const { return _isRewardClaimed; }
  bool isPreludeMission() const { return _isPreludeMission; }
  bool isFullyScripted() const { return _isFullyScripted; }
  int PreludeID() const { return _preludeID; }
  /// Unique among all missions ever given; 0 before the store numbers it.
  int number() const { return _number; }
  float progress() const { return _progress; }
  float progressUI() const { return _progressUI; }
  void SetProgressUI(float value) { _progressUI = value; }
  float targetValue() const { return _targetValue; }
  MissionTargetType targetType() const { return _targetType; }
  MissionScope scope() const { return _scope; }
  float currencyRewardAmount() const { return _currencyRewardAmount; }
  MissionDifficulty difficulty() const { return _difficulty; }
  bool isCompleted() const { return _progress >= _targetValue; }
  bool isCompletedUI() const { return _progressUI >= _targetValue; }
  /// Parsed on first reading.
  const std::string& description();
  /// The condition in storable form: the stored one, else the tracker's.
  std::vector<std::string> conditionParamaters() const;
  const std::shared_ptr<MissionProgressTracker>& progressTracker() const { return _progressTracker; }

  /// Keeps its own tracker when it has one, else takes `tracker`; starts it unless completed.
  void InitData(std::shared_ptr<MissionProgressTracker> tracker);
  void InitTracker();
  void ClearTracker();
  void ClearData();
  void ResetData();
  void SetPaused(bool paused) { isPaused = paused; }
  void EarnReward() { _isRewardClaimed = true; }
  void ResetReward() { _isRewardClaimed = false; }
  /// For the cheat panel: clamps to the target, and completes again even when already complete.
  void SetProgress(float value);
  void OnLocalizeEvent() { ParseDescription(); }
  /// For a mission that a save file made: who to name in the completion event.
  void Bind(const std::shared_ptr<MissionData>& self) { self_ = self; }

  Event<> onMissionProgressUpdated;
  Event<> onMissionCompleted;

  bool isPaused = false;

 private:
  ENGINE_TYPE(MissionData, Object);
  friend class MissionSavedDataSO;

  void ParseDescription();
  void OnTrackerProgress(float amount);
  void OnTrackerCompleted();
  void Complete(float oldProgress);

  bool _isRewardClaimed = false;
  bool _isPreludeMission = false;
  bool _isFullyScripted = false;
  int _preludeID = -1;
  int _number = 0;
  float _progress = 0;
  float _progressUI = 0;
  float _targetValue = 0;
  MissionTargetType _targetType = MissionTargetType::MatchWins_Count_Any;
  MissionScope _scope = MissionScope::Daily;
  float _currencyRewardAmount = 0;
  MissionDifficulty _difficulty = MissionDifficulty::Easy;
  std::vector<std::string> _conditionParamaters;
  std::shared_ptr<MissionProgressTracker> _progressTracker;  // Never saved: rebuilt from the condition.
  std::string _parsedDescription;
  bool listening_ = false;
  std::weak_ptr<MissionData> self_;
};

using MissionList = std::vector<std::shared_ptr<MissionData>>;

}  // namespace qz
