/*
 * Draws one mission on a card that can be reused for another. The mission carries two figures, its
 * real progress and the progress shown so far, and the card runs the second up to the first. Init
 * binds a mission and listens to it, UpdateView picks the state from the claim and the shown
 * progress, and UpdateProgress animates by moving the shown figure and calling UpdateView on each
 * frame. The owner learns of skips and finished runs through the events and callbacks it set.
 */
#include "game/season/screen/season_mission_cell.h"

#include "engine/render/texture/sprite.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "game/analytics/analytics_events.h"
#include "game/analytics/analytics_support.h"
#include "game/economy/currency_manager.h"
#include "game/foundation/helpers/ui/text_helpers.h"
#include "game/missions/generator/mission_helper.h"
#include "game/missions/generator/mission_manager.h"
#include "game/missions/storage/mission_saved_data_so.h"
#include "game/season/model/season_pass_manager.h"
#include "game/season/model/season_pass_so.h"
#include "game/shop/ads/rv_button_behavior.h"

namespace qz {

ENGINE_DESCRIBE(SeasonMissionCell) {
  REQUIRED(iconImg);
  FIELD(bgImg);
  FIELD(tickImg);
  REQUIRED(descriptionTxt);
  REQUIRED(progressFill);
  REQUIRED(progressTxt);
  FIELD(completedSprite);
  FIELD(normalSprite);
  FIELD(completedColor);
  FIELD(normalColor);
  FIELD(replaceGroup);
  FIELD(replaceBtn);
  FIELD(keepBtn);
  FIELD(skipBtn);
  REQUIRED(rewardIconImg);
  FIELD(rewardGroup);
  FIELD(shineFX);
  REQUIRED(rewardAmountTxt);
  FIELD(doubleTxt);
  FIELD(helperBtn);
  FIELD(helperBtnTxt);
  FIELD(canReplace);
  FIELD(isShowHelperBtn);
}

namespace {

std::string ScopeText(const MissionData& mission) {
  switch (mission.scope()) {
    case MissionScope::Daily:
      return "today";
    case MissionScope::Weekly:
      return "weekly";
    case MissionScope::Season:
      return "season";
  }
  return "null";
}

std::string ScopeName(const MissionData& mission) {
  switch (mission.scope()) {
    case MissionScope::Daily:
      return "Today";
    case MissionScope::Weekly:
      return "Weekly";
    case MissionScope::Season:
      return "Season";
  }
  return "Null";
}

int SeasonNumber() {
  const auto manager = SeasonPassManager::Instance();
  return manager ? manager->seasonPassSO()->GetSeasonIndex() : 0;
}

}  // namespace

// The listeners are added once and read _mission when clicked, so a card given a new mission needs
// no new ones.
void SeasonMissionCell::OnCreate() {
  if (helperBtn)
    helperBtn->onClick.Add(this, [this] {
      if (const auto helper = MissionHelper::Instance()) helper->GoToPartInfoUI(_mission);
    });
  if (replaceBtn)
    replaceBtn->onClick.Add(this, [this] {
      if (replaceGroup) replaceGroup->SetActive(true);
      if (_mission)
        RaiseAnalytics(LogFirebaseEventCode::RefreshMissionClicked, SeasonNumber(), ScopeText(*_mission),
                       _mission->description());
    });
  if (keepBtn)
    keepBtn->onClick.Add(this, [this] {
      if (replaceGroup) replaceGroup->SetActive(false);
    });
  if (skipBtn) skipBtn->OnRewardGranted.Add(this, &SeasonMissionCell::OnSkipPaid);
  if (replaceGroup) replaceGroup->SetActive(false);
}

void SeasonMissionCell::OnDestroy() {
  // The mission is shared and can outlive the card, so its event must let go of the card here.
  if (_mission) _mission->onMissionProgressUpdated.RemoveAll(this);
}

void SeasonMissionCell::OnSkipPaid() {
  if (!_mission) return;
  RaiseAnalytics(MonetizationEventCode::SkipMission, ScopeName(*_mission), EnumName(_mission->targetType()));
  // The section logs the skipped mission from this event, so it must be raised while the card
  // still holds it; the callback below may put a replacement in its place.
  OnSkipAction.Raise(Ref<SeasonMissionCell>(this));
  if (replaceGroup) replaceGroup->SetActive(false);
  if (OnWatchedSkipAds) OnWatchedSkipAds(Ref<SeasonMissionCell>(this));
}

void SeasonMissionCell::Init(std::shared_ptr<MissionData> mission, CurrencyType rewardCurrencyType, bool replaceable,
                             std::function<void(Ref<SeasonMissionCell>)> onWatchedSkipAds, bool showHelper) {
  // Without this, the earlier mission would go on driving the card after it shows another.
  if (_mission) _mission->onMissionProgressUpdated.RemoveAll(this);
  _mission = std::move(mission);
  OnWatchedSkipAds = std::move(onWatchedSkipAds);
  canReplace = replaceable;
  isShowHelperBtn = showHelper;
  // SetState ignores a state it already has. Starting from None makes UpdateView redraw
  // everything, for example when one completed mission follows another.
  _state = State::None;
  if (!_mission) return;
  const auto helper = MissionHelper::Instance();
  if (helperBtnTxt && helper) helperBtnTxt->SetText(helper->GetHelperBtnText(*_mission));
  if (const auto missions = MissionManager::Instance())
    iconImg->SetSprite(missions->GetMissionIcon(_mission->targetType()));
  descriptionTxt->SetText(_mission->description());
  if (replaceBtn) replaceBtn->object()->SetActive(canReplace);
  if (replaceGroup) replaceGroup->SetActive(false);
  if (const auto currencies = CurrencyManager::Instance())
    rewardIconImg->SetSprite(currencies->GetCurrencySO(rewardCurrencyType)->icon);
  rewardAmountTxt->SetText(ToRoundedText(_mission->currencyRewardAmount()));
  _mission->onMissionProgressUpdated.Add(this, &SeasonMissionCell::OnMissionProgress);
  UpdateView();
}

void SeasonMissionCell::SetState(State state) {
  // UpdateView comes here on every frame of a run, so nothing is touched until the state really
  // changes.
  if (state == _state || state == State::None) return;
  _state = state;
  const bool claimed = state == State::RewardClaimed;
  const bool completed = state == State::Completed;
  if (rewardGroup) rewardGroup->SetActive(!claimed);
  if (shineFX) shineFX->SetActive(completed);
  if (doubleTxt) doubleTxt->SetActive(false);
  if (tickImg) tickImg->SetActive(claimed);
  if (bgImg) {
    if (completed && completedSprite) bgImg->SetSprite(completedSprite);
    if (!completed && normalSprite) bgImg->SetSprite(normalSprite);
    bgImg->SetColor(completed ? completedColor : normalColor);
  }
  if (replaceBtn) replaceBtn->object()->SetActive(state == State::Uncompleted && canReplace);
  // The button is only hidden here; whether an open mission shows it depends on the helper, so
  // UpdateView decides that.
  if (helperBtn && state != State::Uncompleted) helperBtn->object()->SetActive(false);
}

void SeasonMissionCell::ShowBar(float progress) {
  const float target = _mission->targetValue();
  // A progress of 3 out of 12 fills a quarter, and 15 out of 12 stays at full while the text keeps
  // the 15. A target of zero counts as full, which also avoids the division.
  progressFill->SetFillAmount(target > 0 ? std::clamp(progress / target, 0.f, 1.f) : 1.f);
  progressTxt->SetText(ToRoundedText(progress) + "/" + ToRoundedText(target));
}

void SeasonMissionCell::UpdateView() {
  if (!_mission) return;
  // The claim is tested first, since a claimed mission may be completed as well. Completion is
  // judged by the shown progress, so the card changes its look when the bar arrives, not when the
  // mission is done.
  if (MissionSavedDataSO::IsClaimed(*_mission)) {
    SetState(State::RewardClaimed);
  } else if (_mission->isCompletedUI()) {
    SetState(State::Completed);
  } else {
    SetState(State::Uncompleted);
    const auto helper = MissionHelper::Instance();
    if (helperBtn) helperBtn->object()->SetActive(isShowHelperBtn && helper && helper->IsShowHelperBtn(*_mission));
  }
  ShowBar(_mission->progressUI());
}

void SeasonMissionCell::UpdateViewManually(float progress) {
  if (!_mission) return;
  // Only the card is drawn: the mission's own shown progress stays as it was.
  ShowBar(progress);
  SetState(_mission->targetValue() > 0 && progress >= _mission->targetValue() ? State::Completed : State::Uncompleted);
}

// A card that isn't showing, or whose owner set no isShowing, leaves the shown progress behind,
// and the next UpdateProgress runs from there. The section redraws its buttons on
// OnInverseUpdated.
void SeasonMissionCell::OnMissionProgress() {
  if (isShowing && isShowing()) UpdateProgress(0.5f, [this] { OnInverseUpdated.Raise(); });
}

// A new call replaces the run under way and starts from wherever the bar had got to. With nothing
// to catch up on, the card is redrawn and the callback called before this returns, so callers must
// be ready for both timings.
void SeasonMissionCell::UpdateProgress(float duration, std::function<void()> callback) {
  progressRun_.Stop();
  if (!_mission) return;
  if (_mission->progress() == _mission->progressUI()) {
    UpdateView();
    if (callback) callback();
    return;
  }
  progressRun_ = Start(RunProgress(duration, std::move(callback)));
}

Routine SeasonMissionCell::RunProgress(float duration, std::function<void()> callback) {
  // Both ends are fixed when the run starts, so progress made meanwhile needs another
  // UpdateProgress. From 2 to 6, half the duration shows 4.
  const float from = _mission->progressUI();
  const float to = _mission->progress();
  for (float t = 0;; t += Time::Delta() / std::max(duration, 1e-3f)) {
    _mission->SetProgressUI(from + std::clamp(t, 0.f, 1.f) * (to - from));
    UpdateView();
    if (t >= 1) break;
    co_await NextFrame();
  }
  if (callback) callback();
}

void SeasonMissionCell::ShowDoubleRewardText(std::function<void()> callback) {
  if (replaceBtn) replaceBtn->object()->SetActive(false);
  if (doubleTxt) doubleTxt->SetActive(true);
  if (callback) callback();
}

// Changes the card at once without setting its state; the UpdateView that the section calls from
// the callback does that.
void SeasonMissionCell::HideRewardAndShowTick(std::function<void()> callback) {
  if (replaceBtn) replaceBtn->object()->SetActive(false);
  if (tickImg) tickImg->SetActive(true);
  if (rewardGroup) rewardGroup->SetActive(false);
  if (callback) callback();
}

}  // namespace qz
