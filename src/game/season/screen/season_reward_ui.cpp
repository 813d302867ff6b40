/*
 * Draws the season's reward track and turns taps on its rewards into claims. A recycling list
 * reports the rows it wants filled; the track gives such a row the milestone at that index, and
 * the row hands it on to its two buttons and its marker. The amount on the bar is kept in the
 * season data as seasonTokenUI, apart from the real token balance, and a refresh animates the
 * first towards the second. When that amount reaches another milestone, the markers change state
 * and newly unlocked rewards are redrawn. Buttons also redraw on the milestone's claimed events,
 * so they drop old subscriptions before taking another milestone.
 */
#include "game/season/screen/season_reward_ui.h"

#include "engine/render/texture/sprite.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/ui_rect.h"
#include "game/analytics/analytics_events.h"
#include "game/analytics/analytics_support.h"
#include "game/economy/currency_manager.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/helpers/ui/scroll_focus.h"
#include "game/foundation/helpers/ui/text_helpers.h"
#include "game/framework/lists/recycle_cell_ui.h"
#include "game/framework/motion/vorovi.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/sound_ids.h"
#include "game/framework/tabs/tab_system.h"
#include "game/missions/generator/mission_manager.h"
#include "game/missions/storage/mission_saved_data_so.h"
#include "game/season/season_events.h"

namespace qz {

// The image and its animation may be left unset, and SetState tests for them; the two REQUIRED
// texts are used without a test.
ENGINE_DESCRIBE(SeasonRewardMilestoneImg) {
  FIELD(image);
  REQUIRED(unreachedIndexTxt);
  REQUIRED(reachedIndexTxt);
  FIELD(imageAnim);
  FIELD(unreachedSprite);
  FIELD(reachedSprite);
  FIELD(unreachedColor);
  FIELD(reachedColor);
}

ENGINE_DESCRIBE(SeasonRewardFreeBtn) {
  REQUIRED(btn);
  REQUIRED(icon);
  FIELD(iconRect);
  REQUIRED(amountTxt);
  FIELD(tickImg);
  FIELD(shineFX);
  FIELD(claimMark);
  FIELD(unreachedShade);
}

ENGINE_DESCRIBE(SeasonRewardPremiumBtn) {
  FIELD(lockImg);
  REQUIRED(seasonPassSO);
}

ENGINE_DESCRIBE(SeasonRewardCell) {
  FIELD(sizeDic);
  FIELD(defaultSize);
  REQUIRED(seasonRewardPremiumBtn);
  REQUIRED(seasonRewardFreeBtn);
  REQUIRED(milestoneImg);
}

ENGINE_DESCRIBE(SeasonRewardUI) {
  REQUIRED(seasonPassSO);
  REQUIRED(seasonRewardCellPrefab);
  REQUIRED(zeroMilestone);
  REQUIRED(scrollViewContent);
  REQUIRED(progressBarCoreImg);
  FIELD(tabContent);
  FIELD(updateProgressAnimDuration);
  FIELD(updateProgressAnimCurve);
  REQUIRED(m_ScrollRect);
  REQUIRED(recycleCellUI);
}

// ---- Marker

void SeasonRewardMilestoneImg::Init(int number) {
  index = number;
  unreachedIndexTxt->SetText(std::to_string(number));
  reachedIndexTxt->SetText(std::to_string(number));
}

// Does nothing when the state is unchanged, so callers may repeat it freely without the sound or
// the animation starting again. None is only recorded and leaves the visuals as they are.
void SeasonRewardMilestoneImg::SetState(MileStoneState state) {
  if (state == currentMileStoneState) return;
  currentMileStoneState = state;
  if (state == MileStoneState::None) return;
  const bool reached = state != MileStoneState::Unreached;
  if (image) {
    if (const auto sprite = reached ? reachedSprite : unreachedSprite) image->SetSprite(sprite);
    image->SetColor(reached ? reachedColor : unreachedColor);
  }
  reachedIndexTxt->object()->SetActive(reached);
  unreachedIndexTxt->object()->SetActive(!reached);
  if (state != MileStoneState::Current) {
    if (imageAnim) imageAnim->SetToStart();
    return;
  }
  // Only a marker that is active plays the sound and the animation; an inactive one jumps to the
  // animation's end pose.
  if (object()->IsActive()) {
    if (const auto sound = SoundManager::Instance()) sound->PlaySFX(QZSFX::UIClaimed, 1.f);
    if (imageAnim) imageAnim->Play();
  } else if (imageAnim) {
    imageAnim->SetToEnd();
  }
}

// ---- Reward buttons

void SeasonRewardFreeBtn::OnCreate() {
  // The lambda makes a virtual call, so this one subscription also serves the premium button's
  // override.
  btn->onClick.Add(this, [this] { OnButtonClick(); });
}

// The milestone is shared and can outlive the button, so callbacks that capture this must go. Both
// events are cleared because the premium button reuses this method.
void SeasonRewardFreeBtn::OnDestroy() {
  if (milestone) {
    milestone->OnClaimedFree.RemoveAll(this);
    milestone->OnClaimedPremium.RemoveAll(this);
  }
}

void SeasonRewardFreeBtn::ShowReward() {
  const auto bundle = milestone->RewardOf(isPremium());
  if (!bundle) return;
  // One icon and one amount fit here, so only the first entry is shown, and a currency wins over a
  // general item when the bundle has both.
  if (!bundle->currencyItems.empty()) {
    const auto& [type, value] = *bundle->currencyItems.begin();
    if (const auto currencies = CurrencyManager::Instance()) icon->SetSprite(currencies->GetCurrencySO(type)->icon);
    amountTxt->SetText(ToRoundedText(value.value));
  } else if (!bundle->generalItems.empty()) {
    const auto& [item, value] = *bundle->generalItems.begin();
    icon->SetSprite(item->GetThumbnailImage());
    amountTxt->SetText(ToRoundedText(value.value));
  }
}

// Needs a non-null milestone, since ShowReward dereferences it at once. The old milestone is
// unsubscribed first; otherwise a reused row would still redraw on claims of the milestone it
// showed before.
void SeasonRewardFreeBtn::Init(std::shared_ptr<SeasonPassSO::Milestone> next, float iconSize) {
  if (milestone) milestone->OnClaimedFree.RemoveAll(this);
  milestone = std::move(next);
  ShowReward();
  if (iconRect) iconRect->SetSize({iconSize, iconSize});
  milestone->OnClaimedFree.Add(this, [this] { UpdateView(); });
  UpdateView();
}

void SeasonRewardFreeBtn::UpdateView() {
  if (!milestone) return;
  const bool unlocked = milestone->Unlocked(), claimed = milestone->ClaimedFree();
  if (shineFX) shineFX->SetActive(unlocked && !claimed);
  if (tickImg) tickImg->SetActive(claimed);
  // A reached reward reads as one to claim; one not reached yet stands back.
  if (claimMark) claimMark->SetActive(unlocked && !claimed);
  if (unreachedShade) unreachedShade->SetActive(!unlocked);
  btn->SetEnabled(unlocked);
  btn->SetInteractable(!claimed);
}

// A tap on a claimed or locked reward does nothing: the milestone refuses it.
void SeasonRewardFreeBtn::OnButtonClick() {
  if (!milestone) return;
  milestone->TryClaim(false);
  const auto missions = MissionManager::Instance();
  const auto season = milestone->ResourceLocationProvider;
  // The claim has already been tried by now; without a mission manager or a season only the
  // analytics event is dropped.
  if (!missions || !season) return;
  // With claimable set, counts missions completed but not yet claimed; otherwise counts the whole
  // list. Five daily missions, two completed and one of those claimed, give 1 and 5.
  const auto count = [](const MissionList& list, bool claimable) {
    return static_cast<int>(std::ranges::count_if(list, [claimable](const auto& m) {
      return !claimable || (m->isCompleted() && !MissionSavedDataSO::IsClaimed(*m));
    }));
  };
  RaiseAnalytics(LogFirebaseEventCode::ClaimSeasonReward, std::string("season"),
                 missions->GetAllMissionCompletedInSeason(), milestone->position + 1,
                 static_cast<int>(season->milestones().size()), season->GetSeasonIndex(),
                 std::string(isPremium() ? "premium" : "free"), count(missions->dailyMissions(), true),
                 count(missions->weeklyMissions(), true), count(missions->seasonMissions(), true),
                 count(missions->dailyMissions(), false), count(missions->weeklyMissions(), false),
                 count(missions->seasonMissions(), false));
}

void SeasonRewardPremiumBtn::Init(std::shared_ptr<SeasonPassSO::Milestone> next, float iconSize) {
  if (milestone) milestone->OnClaimedPremium.RemoveAll(this);
  // This event belongs to no milestone, so it is removed even on the first Init; that keeps one
  // subscription however often the row is reused.
  GameEventHandler::RemoveActionEvent(SeasonPassEventCode::OnPurchaseSeasonPass, this);
  milestone = std::move(next);
  ShowReward();
  if (iconRect) iconRect->SetSize({iconSize, iconSize});
  milestone->OnClaimedPremium.Add(this, [this] { UpdateView(); });
  GameEventHandler::AddActionEvent(SeasonPassEventCode::OnPurchaseSeasonPass, this, [this] { UpdateView(); });
  UpdateView();
}

void SeasonRewardPremiumBtn::OnDestroy() {
  SeasonRewardFreeBtn::OnDestroy();
  GameEventHandler::RemoveActionEvent(SeasonPassEventCode::OnPurchaseSeasonPass, this);
}

// The glow ignores the purchase, so a reached premium reward shines even without the pass, while
// the claim mark and the tick need it.
void SeasonRewardPremiumBtn::UpdateView() {
  if (!milestone) return;
  const bool bought = seasonPassSO->isPurchased();
  const bool unlocked = milestone->Unlocked(), claimed = milestone->ClaimedPremium();
  if (lockImg) lockImg->SetActive(!bought);
  if (shineFX) shineFX->SetActive(unlocked && !claimed);
  if (tickImg) tickImg->SetActive(bought && claimed);
  if (claimMark) claimMark->SetActive(bought && unlocked && !claimed);
  if (unreachedShade) unreachedShade->SetActive(!unlocked);
  // Without the pass the button stays tappable even on an unreached milestone, because the tap
  // opens the offer instead of claiming.
  if (!bought) {
    btn->SetEnabled(true);
    btn->SetInteractable(true);
    return;
  }
  btn->SetEnabled(unlocked);
  if (unlocked) btn->SetInteractable(!claimed);
}

void SeasonRewardPremiumBtn::OnButtonClick() {
  if (!seasonPassSO->isPurchased()) {
    GameEventHandler::Invoke(SeasonPassEventCode::ShowSeasonPassPopup, false);
    return;
  }
  if (!milestone) return;
  milestone->TryClaim(true);
  SeasonRewardFreeBtn::OnButtonClick();
}

// ---- Row

float SeasonRewardCell::GetSize(const SeasonPassSO::Milestone& of, bool isFree) const {
  const float* size = sizeDic.Find(isFree ? of.freeReward.type : of.premiumReward.type);
  return size ? *size : defaultSize;
}

void SeasonRewardCell::Init(std::shared_ptr<SeasonPassSO::Milestone> next, int number) {
  milestone = std::move(next);
  seasonRewardPremiumBtn->Init(milestone, GetSize(*milestone, false));
  seasonRewardFreeBtn->Init(milestone, GetSize(*milestone, true));
  milestoneImg->Init(number);
  // Cleared so that TryToUnlock compares with a known value: a milestone already unlocked then
  // counts as a change and redraws both buttons, whatever the row held before.
  isUnlocked = false;
  TryToUnlock();
}

void SeasonRewardCell::TryToUnlock() {
  if (!milestone || isUnlocked == milestone->Unlocked()) return;
  isUnlocked = milestone->Unlocked();
  seasonRewardPremiumBtn->UpdateView();
  seasonRewardFreeBtn->UpdateView();
}

// ---- Track

void SeasonRewardUI::InitOrRefresh() {
  if (!isInitialized) return Init();
  Refresh();
}

// Runs at first set-up and again on Reset. The cells are collected after the list's Init, so the
// scan sees the rows present by then. Setting the previous index to -1 forces UpdateProgress to
// update every collected row, even if the milestone reached is the same as before.
void SeasonRewardUI::Build() {
  previousMilestoneIndex = -1;
  recycleCellUI->Init(seasonRewardCellPrefab, static_cast<int>(seasonPassSO->milestones().size()),
                      {{zeroMilestone, 0}});
  seasonRewardCells.clear();
  for (const Ref<SceneObject>& child : scrollViewContent->object()->Children()) {
    if (const auto cell = child->Get<SeasonRewardCell>()) seasonRewardCells.push_back(cell);
  }
  UpdateProgress(seasonPassSO->data().seasonTokenUI);
}

void SeasonRewardUI::Init() {
  isInitialized = true;
  firstMilestone = zeroMilestone->object()->GetInChildren<SeasonRewardMilestoneImg>();
  if (firstMilestone) firstMilestone->Init(0);
  // Subscribed here and not in Build, so that Reset does not add a second handler, and before
  // Build, so that rows reported during set-up are filled.
  recycleCellUI->OnUpdateCell.Add(this, &SeasonRewardUI::OnUpdateCell);
  Build();
  if (tabContent) {
    tabContent->OnSetActive.Add(this, &SeasonRewardUI::OnSetActive);
  } else {
    Refresh();  // Off a tab, the track is in view as soon as it is built.
  }
}

void SeasonRewardUI::Reset() { Build(); }

void SeasonRewardUI::Refresh() {
  // While the tab is hidden seasonTokenUI keeps its old value, so the gain is still there to
  // animate when the tab opens.
  if (tabContent && !tabContent->isActive()) return;
  const float balance = seasonPassSO->seasonCurrency()->value();
  const float shown = seasonPassSO->data().seasonTokenUI;
  if (balance == shown) return;
  // Two runs at once would both write the shown amount. The new run starts from the last amount
  // drawn, so the bar does not jump.
  updateProgressCoroutine.Stop();
  updateProgressCoroutine = Start(AnimateProgress(shown, balance));
}

Routine SeasonRewardUI::AnimateProgress(float from, float to) {
  // The floor on the duration avoids a division by zero. Time is capped at 1 and the curve's
  // result held to 0..1, so the bar never leaves the range between the two amounts. From 100 to
  // 150 on a linear curve, t = 0.5 shows 125.
  for (float t = 0;; t += Time::Delta() / std::max(updateProgressAnimDuration, 1e-3f)) {
    const float k = std::clamp(updateProgressAnimCurve.Evaluate(std::min(t, 1.f)), 0.f, 1.f);
    UpdateProgress(from + (to - from) * k);
    if (t >= 1) co_return;
    co_await NextFrame();
  }
}

void SeasonRewardUI::OnSetActive(bool isActive) {
  if (!isActive) return;
  Refresh();
  FocusCurrentMilestone();
}

void SeasonRewardUI::OnUpdateCell(Ref<UiRect> cell, int row) {
  const auto& milestones = seasonPassSO->milestones();
  // Rows are zero-based while markers count from 1, as 0 belongs to the fixed first marker; hence
  // row + 1 below.
  if (row < 0 || row >= static_cast<int>(milestones.size())) return;
  const auto rewardCell = cell->object()->Get<SeasonRewardCell>();
  if (!rewardCell) return;
  rewardCell->Init(milestones[row], row + 1);
  UpdateMilestone(rewardCell);
}

// Stops at the first milestone out of reach, so it relies on ascending amounts. With 10, 20 and 40
// required, 20 tokens give 2.
int SeasonRewardUI::ReachedCount(float amount) const {
  int reached = 0;
  for (const auto& milestone : seasonPassSO->milestones()) {
    if (amount < milestone->requiredAmount) break;
    ++reached;
  }
  return reached;
}

// Each milestone takes an equal share of the bar, whatever its cost. With 10, 20 and 40 required,
// 15 tokens reach milestone 1 and half of the next step: 1/3 + 0.5/3 = 0.5. Past the last
// milestone the sum exceeds 1 and is capped; with no milestones the bar is full.
void SeasonRewardUI::UpdateProgress(float amount) {
  seasonPassSO->data().seasonTokenUI = amount;
  const auto& milestones = seasonPassSO->milestones();
  const int count = static_cast<int>(milestones.size());
  float fraction = 1;
  int current = count;
  float previous = 0;
  for (int i = 0; i < count; ++i) {
    const float required = milestones[i]->requiredAmount;
    if (amount == required) {
      current = i + 1;
      fraction = 0;
      break;
    }
    if (amount < required) {
      current = i;
      fraction = (amount - previous) / std::max(required - previous, 1e-6f);
      break;
    }
    previous = required;
  }
  currentMilestoneIndex = current;
  const float base = count > 0 ? static_cast<float>(current) / static_cast<float>(count) : 1.f;
  progressBarCoreImg->SetFillAmount(std::min(1.f, (count > 0 ? fraction / static_cast<float>(count) : 0.f) + base));
  // During an animation this runs every frame, but rows need work only when a milestone is
  // crossed. The current index is stored before the loop because UpdateMilestone reads it.
  if (currentMilestoneIndex == previousMilestoneIndex) return;
  previousMilestoneIndex = currentMilestoneIndex;
  for (const auto& row : seasonRewardCells) UpdateMilestone(row);
}

// With 2 reached, row 1 is Reached, row 2 Current and row 3 Unreached. The fixed first marker is
// Current only until milestone 1 is reached.
void SeasonRewardUI::UpdateMilestone(const Ref<SeasonRewardCell>& row) {
  const int number = row->MilestoneImg()->Index();
  const int reached = currentMilestoneIndex;
  if (number > 0 && number <= reached) row->TryToUnlock();
  row->MilestoneImg()->SetState(number < reached    ? MileStoneState::Reached
                                : number == reached ? MileStoneState::Current
                                                    : MileStoneState::Unreached);
  if (firstMilestone) firstMilestone->SetState(reached < 1 ? MileStoneState::Current : MileStoneState::Reached);
}

void SeasonRewardUI::FocusCurrentMilestone() {
  // Uses the real balance and not the shown amount, so the view goes to where the bar will end,
  // not to where its animation stands.
  Start(FocusNextFrame(ReachedCount(seasonPassSO->seasonCurrency()->value())));
}

Routine SeasonRewardUI::FocusNextFrame(int row) {
  co_await NextFrame();
  // The row's place is from the content's pivot; the focus wants it from the content's corner.
  FocusAtPoint(m_ScrollRect, recycleCellUI->GetCellPos(row) + scrollViewContent->size() * scrollViewContent->pivot());
}

}  // namespace qz
