/*
 * Counts the season currency up on the header and unlocks milestones on the way. A change of
 * balance starts a routine whose every step goes through UpdateTokenProgress, which unlocks,
 * reports and redraws from the drawn amount and not from the balance. Unlocks, claims and a pass
 * purchase come back as events that recount the waiting rewards. SeasonInSeasonUI sets the header
 * up first, then the reward track and the missions. Two small tweens, for scale and height, stand
 * apart from this.
 */
#include "game/season/screen/season_in_season_ui.h"

#include "engine/storage/preferences.h"
#include "engine/text/locale/localization.h"
#include "engine/text/text.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/ui_rect.h"
#include "game/analytics/analytics_events.h"
#include "game/analytics/analytics_support.h"
#include "game/economy/currency_so.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/framework/haptics/haptic_manager.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/sound_ids.h"
#include "game/framework/tabs/tab_system.h"
#include "game/framework/visibility/animations/canvas_group_visibility.h"
#include "game/missions/generator/mission_manager.h"
#include "game/missions/storage/mission_saved_data_so.h"
#include "game/season/model/season_pass_manager.h"
#include "game/season/screen/season_mission_section.h"
#include "game/season/screen/season_reward_ui.h"
#include "game/season/screen/season_ui_controller.h"
#include "game/season/season_events.h"
#include "game/shop/unread/unread_manager.h"

namespace qz {

ENGINE_DESCRIBE(SeasonInSeasonHeaderUI) {
  FIELD(seasonCooldownTxt);
  REQUIRED(seasonPassSO);
  FIELD(milestoneAnim);
  REQUIRED(milestoneTxt);
  FIELD(tokenIcon);
  FIELD(tokenIconAnim);
  REQUIRED(tokenProgressTxt);
  REQUIRED(slider);
  FIELD(increaseTokenCurve);
  FIELD(increaseTokenDuration);
  FIELD(claimableMilestoneAmountTxt);
  FIELD(claimableMilestoneAmountObj);
  FIELD(checkYourProgressVisibility);
  FIELD(rewardTabButton);
  FIELD(missionTabActiveGroup);
  FIELD(rewardTabActiveGroup);
  FIELD(tabSystem);
  FIELD(m_TimeCompleteAMilestone);
}

ENGINE_DESCRIBE(SeasonInSeasonUI) {
  REQUIRED(seasonRewardUI);
  REQUIRED(seasonMissionUI);
  REQUIRED(seasonInSeasonHeaderUI);
}

ENGINE_DESCRIBE(VORoviClampVector3) { REQUIRED(go); }
ENGINE_DESCRIBE(VORoviHeight) {
  REQUIRED(rectTransform);
  FIELD(updateEvent);
}

// Only the lower bound is held: an overshoot past the end still shows as a larger scale, while a
// negative value, which would mirror the object, becomes zero.
void VORoviClampVector3::SetAnimationCallBack() {
  AnimationCallBack = [this](float t) {
    const float v = std::max(ValueAt(t), 0.f);
    go->SetLocalScale({v, v, v});
  };
}

void VORoviHeight::SetAnimationCallBack() {
  AnimationCallBack = [this](float t) {
    rectTransform->SetHeight(from + std::clamp(t, 0.f, 1.f) * (to - from));
    updateEvent.Raise();
  };
}

namespace {

int CountOf(const MissionList& list, bool claimableOnly) {
  return static_cast<int>(std::ranges::count_if(list, [claimableOnly](const auto& mission) {
    return !claimableOnly || (mission->isCompleted() && !MissionSavedDataSO::IsClaimed(*mission));
  }));
}

}  // namespace

// The first draw comes before the listeners are added, so milestones it unlocks don't reach the
// unlock handler; the UpdateRewardTab right after counts them. The guard keeps a second call from
// adding the listeners twice.
void SeasonInSeasonHeaderUI::Init() {
  if (std::exchange(initialized_, true)) return;
  UpdateTokenProgress(seasonPassSO->seasonCurrency()->value(), false);
  UpdateRewardTab();
  seasonPassSO->seasonCurrency()->onValueChanged.Add(this, &SeasonInSeasonHeaderUI::OnTokenChanged);
  SeasonPassSO::Milestone::OnClaimedAny().Add(this, &SeasonInSeasonHeaderUI::OnClaimedAnyMilestone);
  SeasonPassSO::Milestone::OnUnlockedAny().Add(this, [this](Ref<SeasonPassSO::Milestone>) { UpdateRewardTab(); });
  SeasonTabButton::OnSetStateActive().Add(this, &SeasonInSeasonHeaderUI::OnSeasonTabButtonSetActive);
  GameEventHandler::AddActionEvent(SeasonPassEventCode::OnPurchaseSeasonPass, this, [this] { UpdateRewardTab(); });
  // The key holds the season's index, so this stamp is set once per season; LogReached measures
  // from it.
  const std::string key = fmt::format("TheFirstTime-SeasonRewardUI-{}", seasonPassSO->GetSeasonIndex());
  if (!Preferences::HasKey(key)) {
    Preferences::SetInt(key, 1);
    if (m_TimeCompleteAMilestone) m_TimeCompleteAMilestone->SetValue(DateTime::Now());
  }
}

void SeasonInSeasonHeaderUI::OnDestroy() {
  // These events are static and not tied to the header's life, so a handler left behind would be
  // called on a destroyed object.
  SeasonPassSO::Milestone::OnClaimedAny().RemoveAll(this);
  SeasonPassSO::Milestone::OnUnlockedAny().RemoveAll(this);
  SeasonTabButton::OnSetStateActive().RemoveAll(this);
  GameEventHandler::RemoveActionEvent(SeasonPassEventCode::OnPurchaseSeasonPass, this);
  UnreadManager::RemoveUnreadTag(UnreadType::Dot, UnreadLocation::SeasonUnlockedMilestones, this);
}

void SeasonInSeasonHeaderUI::UpdateView() {
  const auto manager = SeasonPassManager::Instance();
  if (!seasonCooldownTxt || !manager) return;
  const std::string left = manager->endSeasonRemainingTime();
  if (seasonCooldownTxt->text() != left) seasonCooldownTxt->SetText(left);
}

void SeasonInSeasonHeaderUI::SwitchToDefaultTab() {
  if (tabSystem) tabSystem->ActiveDefaultTab();
}

void SeasonInSeasonHeaderUI::PulseTokenIcon() {
  if (tokenIconAnim) tokenIconAnim->Play();
  if (const auto sound = SoundManager::Instance()) sound->PlaySFX(GeneralSFX::UIFillUpPremiumCurrency, 1.f);
  if (const auto haptics = HapticManager::Instance()) haptics->PlayFlashHaptic(HapticTypes::HeavyImpact);
}

// Runs for each unlocked milestone on every step of a count, so the stored keys must keep each
// report to one. Positions count from zero but are reported from one: position 0 in season 3 is
// stored as SeasonReward-3-1- and the year.
void SeasonInSeasonHeaderUI::LogReached(int position) {
  const int season = seasonPassSO->GetSeasonIndex();
  const int year = DateTime::Now().Year();
  const std::string progressKey = fmt::format("SeasonReward-{}-{}-{}", season, position + 1, year);
  if (!Preferences::HasKey(progressKey)) {
    Preferences::SetInt(progressKey, 1);
    const DateTime now = DateTime::Now();
    const int seconds =
        m_TimeCompleteAMilestone ? static_cast<int>((now - m_TimeCompleteAMilestone->value()).TotalSeconds()) : 0;
    RaiseAnalytics(ProgressionEvent::Season, std::string(ProgressionEventStatus::Start), season, position + 1, seconds);
    // Moving the stamp makes each duration run from one reported milestone to the next; of two
    // reached in the same step, the second gets about zero seconds.
    if (m_TimeCompleteAMilestone) m_TimeCompleteAMilestone->SetValue(now);
  }
  const auto missions = MissionManager::Instance();
  // Without the manager there are no mission counts. The keys below stay unwritten, so a later
  // call can still send the report.
  if (!missions) return;
  const auto& milestone = seasonPassSO->milestones()[position];
  std::vector<std::string> tracks{milestone->ClaimedPremium() ? "premium" : "free"};
  if (seasonPassSO->isPurchased() && tracks[0] != "premium") tracks.push_back("premium");
  for (const std::string& track : tracks) {
    const std::string key = fmt::format("AvailableSeasonReward-{}-{}-{}-{}", track, season, position + 1, year);
    if (Preferences::HasKey(key)) continue;
    Preferences::SetInt(key, 1);
    RaiseAnalytics(LogFirebaseEventCode::AvailableSeasonReward, std::string("season"),
                   missions->GetAllMissionCompletedInSeason(), position + 1,
                   static_cast<int>(seasonPassSO->milestones().size()), season, track,
                   CountOf(missions->dailyMissions(), true), CountOf(missions->weeklyMissions(), true),
                   CountOf(missions->seasonMissions(), true), CountOf(missions->dailyMissions(), false),
                   CountOf(missions->weeklyMissions(), false), CountOf(missions->seasonMissions(), false));
  }
}

// Finds the stretch between two milestones where the amount lies and shows only that stretch. With
// milestones at 10, 30 and 60, an amount of 15 gives position 1, the text 5/20, a quarter of the
// bar and the number 2. Exactly 10 already opens the next stretch as 0/20, and 60 fills the bar.
// With no milestones the bar is full and the number is 1.
void SeasonInSeasonHeaderUI::UpdateTokenProgress(float amount, bool animate) {
  currentToken = amount;
  const auto& milestones = seasonPassSO->milestones();
  const int count = static_cast<int>(milestones.size());
  int position = std::max(count - 1, 0);
  float shown = 0, needed = 0;
  bool full = true;
  float previous = 0;
  for (int i = 0; i < count; ++i) {
    const auto& milestone = milestones[i];
    // An unlocked milestone is not locked again, even when the amount falls below what it
    // requires.
    if (!milestone->Unlocked()) milestone->SetUnlocked(amount >= milestone->requiredAmount);
    if (milestone->Unlocked()) {
      // A report that throws is logged and dropped, so it can't keep the bar and texts from being
      // drawn.
      try {
        LogReached(i);
      } catch (const std::exception& failure) {
        LogException(failure);
        LogError("{}-{}", LogErrorKeyGA::Key, failure.what());
      }
    }
    const float required = milestone->requiredAmount;
    if (amount < required) {
      position = i;
      shown = amount - previous;
      needed = required - previous;
      full = false;
      break;
    }
    if (amount == required && i + 1 < count) {
      position = i + 1;
      shown = 0;
      needed = milestones[i + 1]->requiredAmount - required;
      full = false;
      break;
    }
    previous = required;
  }
  const bool advanced = full ? currentMilestoneIndex < count : position > currentMilestoneIndex;
  currentMilestoneIndex = position;
  // Two milestones with the same required amount leave a stretch of zero, which must not be
  // divided by.
  slider->SetFillAmount(full ? 1.f : (needed > 0 ? shown / needed : 0.f));
  tokenProgressTxt->SetText(
      full ? Localization::Translate("Text_Max")
           : fmt::format("{}/{}", static_cast<int>(std::nearbyint(shown)), static_cast<int>(std::nearbyint(needed))));
  milestoneTxt->SetText(std::to_string(std::min(currentMilestoneIndex + 1, std::max(count, 1))));
  if (advanced && animate && milestoneAnim) milestoneAnim->Play();
}

// A count under way is stopped, and the new one goes on from the amount last drawn, so the bar
// doesn't jump.
void SeasonInSeasonHeaderUI::OnTokenChanged(const ValueDataChanged<float>&) {
  runTokenProgressAnimCoroutine.Stop();
  runTokenProgressAnimCoroutine = Start(RunTokenProgress());
}

// The balance is read afresh on each frame, so a change during the count is followed. The curve's
// value is held between 0 and 1, which keeps the drawn amount from passing the balance and
// unlocking a milestone too early. From 10 to 30 on a linear curve, half the duration draws 20.
// The count arrives only if the curve ends at 1.
Routine SeasonInSeasonHeaderUI::RunTokenProgress() {
  co_await Seconds(0.5f);
  const float start = currentToken;
  for (float t = 0;; t += Time::Delta() / std::max(increaseTokenDuration, 1e-3f)) {
    const float balance = seasonPassSO->seasonCurrency()->value();
    const float k = std::clamp(increaseTokenCurve.Evaluate(std::min(t, 1.f)), 0.f, 1.f);
    UpdateTokenProgress(start + (balance - start) * k, true);
    if (t >= 1) co_return;
    co_await NextFrame();
  }
}

// The season notes the first claim itself: building a season's milestones writes their flags too, and that is no claim.
void SeasonInSeasonHeaderUI::OnClaimedAnyMilestone(Ref<SeasonPassSO::Milestone>) { UpdateRewardTab(); }

// Counts milestones, not single rewards: one with both its free and premium rewards unclaimed adds
// 1. Premium rewards count only once the pass is bought, so buying it with three milestones
// unlocked and only their free rewards claimed takes the number from 0 to 3.
void SeasonInSeasonHeaderUI::UpdateRewardTab() {
  const bool bought = seasonPassSO->isPurchased();
  const int waiting = static_cast<int>(std::ranges::count_if(seasonPassSO->milestones(), [bought](const auto& m) {
    return m->Unlocked() && (!m->ClaimedFree() || (bought && !m->ClaimedPremium()));
  }));
  if (waiting == 0) {
    if (claimableMilestoneAmountObj) claimableMilestoneAmountObj->SetActive(false);
    if (checkYourProgressVisibility) checkYourProgressVisibility->object()->SetActive(false);
    UnreadManager::RemoveUnreadTag(UnreadType::Dot, UnreadLocation::SeasonUnlockedMilestones, this);
    return;
  }
  if (claimableMilestoneAmountTxt) claimableMilestoneAmountTxt->SetText(std::to_string(waiting));
  if (claimableMilestoneAmountObj) claimableMilestoneAmountObj->SetActive(true);
  if (checkYourProgressVisibility)
    checkYourProgressVisibility->object()->SetActive(!seasonPassSO->data().firstTimeEarnReward);
  UnreadManager::AddUnreadTag(UnreadType::Dot, UnreadLocation::SeasonUnlockedMilestones, this);
}

// Any button other than rewardTabButton is taken for the mission tab.
void SeasonInSeasonHeaderUI::OnSeasonTabButtonSetActive(Ref<SeasonTabButton> button) {
  const bool rewards = button == rewardTabButton;
  if (checkYourProgressVisibility) {
    if (rewards) {
      checkYourProgressVisibility->HideImmediately();
    } else {
      checkYourProgressVisibility->ShowImmediately();
    }
  }
  if (missionTabActiveGroup) missionTabActiveGroup->SetActive(!rewards);
  if (rewardTabActiveGroup) rewardTabActiveGroup->SetActive(rewards);
}

void SeasonInSeasonUI::InitOrRefresh() {
  if (!isInitialized) {
    isInitialized = true;
    seasonInSeasonHeaderUI->Init();
    // The header must be set before the missions' InitOrRefresh below, which passes it to the
    // sections on its first run only.
    seasonMissionUI->SetHeader(seasonInSeasonHeaderUI);
  } else {
    seasonInSeasonHeaderUI->SwitchToDefaultTab();
  }
  seasonRewardUI->InitOrRefresh();
  seasonMissionUI->InitOrRefresh();
}

void SeasonInSeasonUI::OnFrame() {
  if (isInitialized) seasonInSeasonHeaderUI->UpdateView();
}

}  // namespace qz
