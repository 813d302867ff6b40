/*
 * Turns a tracker's reports into a mission's progress and completion, and builds the text for its
 * card. InitData attaches the tracker and starts it; its events then reach OnTrackerProgress or
 * OnTrackerCompleted, which go through Complete to raise the mission's own event and then the
 * shared one. Completion detaches the tracker, while ClearData also drops the language listener
 * and belongs before a mission is let go.
 */
#include "game/missions/model/mission_data.h"

#include <algorithm>

#include "engine/text/locale/localization.h"
#include "game/foundation/helpers/ui/text_helpers.h"
#include "game/missions/trackers/mission_progress_tracker.h"

namespace qz {

ENGINE_DESCRIBE(MissionData) {
  FIELD(_isRewardClaimed);
  FIELD(_isPreludeMission);
  FIELD(_isFullyScripted);
  FIELD(_preludeID);
  FIELD(_number);
  FIELD(_progress);
  FIELD(_progressUI);
  FIELD(_targetValue);
  FIELD(_targetType);
  FIELD(_scope);
  FIELD(_currencyRewardAmount);
  FIELD(_difficulty);
  FIELD(_conditionParamaters);
  FIELD(isPaused);
}

namespace {

void ReplaceAll(std::string& text, std::string_view from, const std::string& to) {
  // The search resumes behind the inserted text, so a replacement that contains the placeholder is
  // not expanded again and can't loop for ever.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

Event<std::shared_ptr<MissionData>, std::pair<float, float>>& MissionData::OnMissionCompleted_Static() {
  struct Holder {
    Event<std::shared_ptr<MissionData>, std::pair<float, float>> event;
  };
  return PerRun<Holder>().event;
}

MissionData::MissionData(float targetValue, MissionTargetType targetType, MissionScope scope,
                         float currencyRewardAmount, MissionDifficulty difficulty,
                         std::shared_ptr<MissionProgressTracker> tracker, bool isPreludeMission, int preludeID)
    : _isPreludeMission(isPreludeMission),
      _preludeID(preludeID),
      _targetValue(targetValue),
      _targetType(targetType),
      _scope(scope),
      _currencyRewardAmount(currencyRewardAmount),
      _difficulty(difficulty),
      _progressTracker(std::move(tracker)) {
  Localization::OnLanguageChanged().Add(this, &MissionData::OnLocalizeEvent);
  ParseDescription();
}

const std::string& MissionData::description() {
  if (_parsedDescription.empty()) ParseDescription();
  return _parsedDescription;
}

std::vector<std::string> MissionData::conditionParamaters() const {
  if (!_conditionParamaters.empty()) return _conditionParamaters;
  return _progressTracker ? _progressTracker->Serialize() : std::vector<std::string>{};
}

void MissionData::ParseDescription() {
  // The key depends on an exact target of 1: MatchWins_Count_Any gives
  // "Mission_Singular_MatchWins_Count_Any" for 1 and "Mission_MatchWins_Count_Any" for 3. A key
  // without a term shows up in the text itself.
  const std::string name =
      std::string(_targetValue == 1 ? MISSION_TERM_EUNM_PREFIX_SINGULAR : MISSION_TERM_EUNM_PREFIX) +
      std::string(EnumName(_targetType));
  const std::optional<std::string> term = Localization::Find(name);
  if (!term) {
    _parsedDescription = std::string(MISSION_TERM_ERROR) + name;
    return;
  }
  std::string text = Localization::Translate(name);
  if (!text.empty()) {
    ReplaceAll(text, TARGET_PLACEHOLDER, ToRoundedText(_targetValue));
    ReplaceAll(text, PROGRESS_PLACEHOLDER, ToRoundedText(_progress));
    ReplaceAll(text, CONDITION_PLACEHOLDER1, _progressTracker ? _progressTracker->condition1() : std::string());
    ReplaceAll(text, CONDITION_PLACEHOLDER2, _progressTracker ? _progressTracker->condition2() : std::string());
  }
  _parsedDescription = std::move(text);
}

void MissionData::InitData(std::shared_ptr<MissionProgressTracker> tracker) {
  if (!_progressTracker) _progressTracker = std::move(tracker);
  // Refreshes the storable condition from the live tracker. Without a tracker, the stored one
  // stays as it was.
  if (_progressTracker) _conditionParamaters = _progressTracker->Serialize();
  InitTracker();
  ParseDescription();
}

void MissionData::InitTracker() {
  // The flag keeps a second call from subscribing twice, which would count each report double.
  if (isCompleted() || !_progressTracker || listening_) return;
  listening_ = true;
  _progressTracker->onMissionCompleted.Add(this, &MissionData::OnTrackerCompleted);
  _progressTracker->onMissionProgressChanged.Add(this, &MissionData::OnTrackerProgress);
  // Started after the handlers are attached, so whatever the tracker raises while starting reaches
  // the mission.
  _progressTracker->InitTracker();
}

void MissionData::ClearTracker() {
  if (!_progressTracker) return;
  _progressTracker->onMissionCompleted.Remove(this, &MissionData::OnTrackerCompleted);
  _progressTracker->onMissionProgressChanged.Remove(this, &MissionData::OnTrackerProgress);
  // The exchange stops the tracker once per start, however often this is called.
  if (std::exchange(listening_, false)) _progressTracker->ClearTracker();
}

void MissionData::ClearData() {
  ClearTracker();
  Localization::OnLanguageChanged().Remove(this, &MissionData::OnLocalizeEvent);
}

void MissionData::ResetData() {
  ClearData();
  InitData(nullptr);
}

void MissionData::OnTrackerProgress(float amount) {
  if (isPaused || isCompleted()) return;
  const float old = _progress;
  // A streak tracker reports the whole streak, so its value replaces the old one and may fall; the
  // others report an increase, capped at the target. At 4 of 5, a report of 3 gives 3 for a streak
  // and 5 for the rest.
  _progress =
      _targetType == MissionTargetType::StreakMastery_Reach_Streak ? amount : std::min(old + amount, _targetValue);
  if (_progress != old) onMissionProgressUpdated.Raise();
  if (_progress >= _targetValue) Complete(old);
}

void MissionData::OnTrackerCompleted() {
  if (isPaused || isCompleted()) return;
  const float old = _progress;
  _progress = _targetValue;
  Complete(old);
}

void MissionData::SetProgress(float value) {
  if (isPaused) return;
  const float old = _progress;
  _progress = std::clamp(value, 0.f, _targetValue);
  if (_progress != old) onMissionProgressUpdated.Raise();
  if (_progress >= _targetValue) Complete(old);
}

// The mission's own event comes before the shared one, which is skipped when no shared pointer to
// the mission can be found. The local pointer keeps the mission alive through the last step, even
// if a listener of the shared event lets go of it.
void MissionData::Complete(float oldProgress) {
  onMissionCompleted.Raise();
  std::shared_ptr<MissionData> self = self_.lock();
  if (!self) self = weak_from_this().lock();
  if (self) OnMissionCompleted_Static().Raise(self, std::pair{oldProgress, _progress});
  ClearTracker();
}

}  // namespace qz
