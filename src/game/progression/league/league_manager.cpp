/*
 * Connects the league's data to the running game: medal, crown and name changes flow into
 * LeagueDataSO, and two routines raise the online bots' crowns and play the popups of a day's or
 * week's end. Each Build method creates its popups at once but puts most changes to the league in
 * callbacks on the queue, so the order of the queue is also the order of those changes. Show plays
 * a queue and clears its popups afterwards. Unlocking has its own sequence, and PopupRoutine waits
 * until the league is unlocked.
 */
#include "game/progression/league/league_manager.h"

#include "engine/scene/instantiate.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_rect.h"
#include "game/analytics/analytics_events.h"
#include "game/economy/currency_manager.h"
#include "game/economy/currency_so.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/helpers/scene/component_helper.h"
#include "game/foundation/timers/time_based_reward_so.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/framework/helpers/transform_ext.h"
#include "game/framework/scenes/scene_manager.h"
#include "game/home/play/play_mode_group.h"
#include "game/progression/identity/bots/player_database_so.h"
#include "game/progression/league/league_data_so.h"
#include "game/progression/league/popup_display_controller.h"
#include "game/progression/league/screens/competition_duration_ui.h"
#include "game/progression/league/screens/division_ui.h"
#include "game/progression/league/screens/league_end_ui.h"
#include "game/progression/league/screens/league_leaderboard_ui.h"
#include "game/progression/league/screens/league_promotion_ui.h"
#include "game/progression/league/screens/league_start_ui.h"
#include "game/progression/league/screens/open_league_button.h"

namespace qz {

ENGINE_DESCRIBE(LeagueManager) {
  REQUIRED(m_LeagueDataSO);
  REQUIRED(m_TemporaryLeaguePopupContainer);
  FIELD(m_LeagueLeaderboardUI);
  FIELD(m_LeagueDivisionUI);
  FIELD(m_LeagueRulesUI);
  FIELD(m_OpenLeagueButton);
  ACTION(TryUnlockLeague);
}

namespace {

// Null without a currency manager, which is why callers test the result before subscribing.
Ref<CurrencySO> Currency(CurrencyType type) {
  const auto manager = CurrencyManager::Instance();
  return manager ? manager->GetCurrencySO(type) : nullptr;
}

// Searches on first use and keeps what it finds; a null field is searched for again on the next
// call. Inactive objects count, since a screen may be hidden when it is asked for.
template <class T>
Ref<T> FirstBelow(Ref<T>& field, const LeagueManager& manager) {
  if (!field) field = manager.object()->GetInChildren<T>(Inactive::Include);
  return field;
}

}  // namespace

Ref<LeagueDataSO> LeagueManager::leagueDataSO() {
  const auto manager = Instance();
  return manager ? manager->m_LeagueDataSO : nullptr;
}

Ref<LeagueLeaderboardUI> LeagueManager::leagueLeaderboardUI() {
  const auto manager = Instance();
  return manager ? FirstBelow(manager->m_LeagueLeaderboardUI, *manager) : nullptr;
}

Ref<LeagueDivisionUI> LeagueManager::leagueDivisionUI() {
  const auto manager = Instance();
  return manager ? FirstBelow(manager->m_LeagueDivisionUI, *manager) : nullptr;
}

Ref<LeagueRulesUI> LeagueManager::leagueRulesUI() {
  const auto manager = Instance();
  return manager ? FirstBelow(manager->m_LeagueRulesUI, *manager) : nullptr;
}

Ref<OpenLeagueButton> LeagueManager::openLeagueButton() {
  const auto manager = Instance();
  if (!manager) return nullptr;
  // Looked up across the scene and not below the manager, as the other screens are.
  if (!manager->m_OpenLeagueButton)
    manager->m_OpenLeagueButton = ComponentHelper::FindObjectOfType<OpenLeagueButton>(true);
  return manager->m_OpenLeagueButton;
}

void LeagueManager::ShowAndStackLeaguePopup(Ref<IUIVisibilityController> popupToOpen,
                                            Ref<IUIVisibilityController> popupToClose) {
  const auto manager = Instance();
  // The popup being left is stacked so that BackToPreviousLeaguePopup can return to it. Without a
  // manager the two still swap, but there is no way back.
  if (popupToClose) {
    popupToClose->HideImmediately();
    if (manager) manager->m_LeaguePopupUIStack.push_back(popupToClose);
  }
  if (popupToOpen) popupToOpen->Show();
}

void LeagueManager::BackToPreviousLeaguePopup(Ref<IUIVisibilityController> popupToClose) {
  if (popupToClose) popupToClose->HideImmediately();
  const auto manager = Instance();
  if (!manager) return;
  auto& stack = manager->m_LeaguePopupUIStack;
  // Entries are stacked non-null, so an empty one is a popup that has gone since; it is dropped
  // and the one beneath it is tried.
  while (!stack.empty()) {
    const Ref<IUIVisibilityController> previous = stack.back();
    stack.pop_back();
    if (previous) return previous->Show();
  }
}

int LeagueManager::GetRemainingPopupsInStack() {
  const auto manager = Instance();
  return manager ? static_cast<int>(manager->m_LeaguePopupUIStack.size()) : 0;
}

void LeagueManager::OnCreateInstance() {
  const auto group = object()->GetOrAdd<UiGroup>();
  group->SetAlpha(0);
  group->SetInteractable(false);
  group->SetBlocks(false);
  // Comes before everything that reads the division's clock or crowns, as the steps below would
  // otherwise work from a half-started division.
  m_LeagueDataSO->FinishInterruptedDivisionStart();
  ResetTimeForCheater();
  if (m_LeagueDataSO->IsUnlocked() && !m_LeagueDataSO->IsLeagueOver()) {
    m_LeagueDataSO->RefreshBotOnlineStatus(false, true);
    m_LeagueDataSO->UpdateAllBotCrowns(false);
  }
}

void LeagueManager::OnStart() {
  if (const auto medals = Currency(CurrencyType::Medal))
    medals->onValueChanged.Add(this, &LeagueManager::OnMedalChanged);
  if (const auto crowns = Currency(CurrencyType::Crown))
    crowns->onValueChanged.Add(this, &LeagueManager::OnCrownChanged);
  if (const auto name = m_LeagueDataSO->playerDatabaseSO()->playerNameVariable()) {
    name->onValueChanged.Add(this, [this](const auto&) { OnNameChanged(); });
  }
  // Both routines wait for the unlock themselves, so they can start while the league is still
  // locked.
  Start(OnlineCrownRoutine());
  Start(PopupRoutine());
  // Medals won before the subscription above raise no event here, so the threshold is checked once
  // by hand.
  TryUnlockLeague();
}

void LeagueManager::OnPause(bool paused) {
  if (paused) return;
  // Time may have passed, or the clock may have changed, while the game was away; the clock is
  // checked before the crowns grow with it.
  ResetTimeForCheater();
  if (m_LeagueDataSO->IsUnlocked() && !m_LeagueDataSO->IsLeagueOver()) m_LeagueDataSO->UpdateAllBotCrowns(false);
}

void LeagueManager::OnDestroy() {
  m_LeagueDataSO->timeLeftUntilAllBotCrownUpdate()->GetReward();
  Base::OnDestroy();
}

void LeagueManager::ResetTimeForCheater() {
  const Ref<DayBasedRewardSO> division = m_LeagueDataSO->timeLeftUntilDivisionEnds();
  // A division that starts later than now means the clock was turned back, for instance to
  // yesterday after a start today. Left alone, the day would last until the clock caught up.
  if (!(division->LastRewardTime() > LeagueDataSO::GetCurrentTime())) return;
  // Over or locked there is no division to restart: only the timers and the end of the week start again.
  m_LeagueDataSO->RemainInCurrentDivision(true);
  // Set before the notification, so that listeners reading the flag find it raised.
  m_LeagueDataSO->SetSortFlag(true);
  m_LeagueDataSO->NotifyPlayerDataChanged();
}

void LeagueManager::OnMedalChanged(const ValueDataChanged<float>& change) {
  if (m_LeagueDataSO->IsUnlocked()) {
    // Gains in medals become crowns one for one: 300 to 330 adds 30. A loss takes no crowns away,
    // and a player past the last division earns none.
    if (change.newValue >= change.oldValue && m_LeagueDataSO->GetCurrentDivision(false)) {
      if (const auto manager = CurrencyManager::Instance()) {
        manager->AcquireWithoutLogEvent(CurrencyType::Crown, change.newValue - change.oldValue);
      }
    }
    return;
  }
  if (m_LeagueDataSO->IsAbleToUnlock()) UnlockLeague();
}

void LeagueManager::OnCrownChanged(const ValueDataChanged<float>& change) {
  m_LeagueDataSO->UpdateCrownAndRankChangedData(change);
}

void LeagueManager::OnNameChanged() { m_LeagueDataSO->UpdateLocalPlayerData(true); }

void LeagueManager::TryUnlockLeague() {
  if (!m_LeagueDataSO->IsUnlocked() && m_LeagueDataSO->IsAbleToUnlock()) UnlockLeague();
}

void LeagueManager::UnlockLeague() {
  // One sequence at a time, however many medal changes come while it waits.
  if (isUnlocking) return;
  // Stays set until the popups are finished. IsUnlocked is still false until then, so it could not
  // hold back a second sequence by itself.
  isUnlocking = true;
  Start(UnlockSequence());
}

void LeagueManager::HoldPlayModeChooser() {
  if (const auto chooser = ComponentHelper::FindObjectOfType<PlayModeGroup>(true)) chooser->SetCanAutoShow(false);
}

Routine LeagueManager::UnlockSequence() {
  // The scene is matched by name, so renaming it would leave this wait without an end. The chooser
  // is looked for only afterwards, when the main scene is active.
  co_await Until([] {
    const auto active = SceneManager::GetActiveScene();
    return active && active->name() == "MainScene";
  });
  HoldPlayModeChooser();
  co_await Seconds(0.11f);
  co_await Until([] { return LeagueDataSO::IsOnMainScreen(); });
  isShowingSequence = true;
  // Show does not wait for the popups, so StartLeague below is raised while they are up and
  // EndLeague when the queue completes.
  Show(BuildStartNewLeagueFlowPopup(true), [this] {
    GameEventHandler::Invoke(LogFTUEEventCode::EndLeague);
    // The league opens only after the last popup. A game stopped earlier finds it still locked at
    // the next start, and TryUnlockLeague begins the sequence again.
    m_LeagueDataSO->Unlock();
    isUnlocking = false;
    isShowingSequence = false;
  });
  GameEventHandler::Invoke(LogFTUEEventCode::StartLeague);
}

void LeagueManager::Show(std::shared_ptr<PopupDisplayController> sequence, std::function<void()> completed) {
  // Keeps the controller alive while it is on screen, and is done before ShowPopup so that the
  // entry exists even if the queue completes at once.
  showing.push_back(sequence);
  // The callback holds a bare pointer because a shared one would make the controller own itself
  // through its own callback. It serves only as an address to find the entry again.
  const PopupDisplayController* raw = sequence.get();
  sequence->ShowPopup([this, raw, completed] {
    if (completed) completed();
    DestroyTemporaryLeaguePopups();
    // Let go of the finished queue and its plain popups after this raise is over: the last popup may be the one
    // whose hiding raised it.
    After(0, [this, raw, finished = std::exchange(rewardPopups, {})] {
      std::erase_if(showing, [raw](const auto& each) { return each.get() == raw; });
    });
  });
}

void LeagueManager::DestroyTemporaryLeaguePopups() {
  // Takes every child of the container, whichever queue it was made for, so no other queue should
  // be built while one is showing.
  TransformExt::DestroyChildren(m_TemporaryLeaguePopupContainer->object());
}

void LeagueManager::RefreshButton() {
  if (const auto button = openLeagueButton()) button->UpdateView(!m_LeagueDataSO->IsLeagueOver());
}

std::shared_ptr<PopupDisplayController> LeagueManager::BuildStartNewLeagueFlowPopup(bool isIncludeRulesUI) {
  auto queue = std::make_shared<PopupDisplayController>();
  const auto& config = m_LeagueDataSO->configLeague();
  const Ref<SceneObject> container = m_TemporaryLeaguePopupContainer->object();
  if (const Ref<LeagueStartUI> prefab = config.m_LeagueStartUIPrefab.Get()) {
    const Ref<LeagueStartUI> start = Instantiate(prefab, container);
    // The reset hangs on this popup: nothing else in the flow calls ResetLeague, so the config
    // needs its prefab. Until the callback runs, the old standings stay in place.
    queue->Enqueue(start, false, [this] {
      // First of all, because the rows, the days and the button below are drawn from the new week.
      m_LeagueDataSO->ResetLeague();
      if (const auto board = leagueLeaderboardUI()) {
        board->GenerateLeaderboardRows(true);
        board->UpdateView(false);
        if (const auto days = board->competitionDurationUI()) days->UpdateStatus(LeagueDataSO::GetCurrentTime(), false);
      }
      RefreshButton();
    });
  }
  if (isIncludeRulesUI) queue->Enqueue(leagueRulesUI(), false);
  if (const Ref<LeagueInfoUI> prefab = config.m_LeagueInfoUIPrefab.Get()) {
    queue->Enqueue(Instantiate(prefab, container), false);
  }
  return queue;
}

void LeagueManager::AddRewardPopup(PopupDisplayController& queue, const RewardGroupInfo& reward, std::string claimKey) {
  auto popup = std::make_shared<LeagueOpenRewardsUI>();
  popup->Initialize(reward, std::move(claimKey));
  // This list holds the popup's shared owner until the cleanup in Show; the queue is given only a
  // Ref made from the bare pointer.
  rewardPopups.push_back(popup);
  queue.Enqueue(Ref<IUIVisibilityController>(popup.get()), true);
}

std::shared_ptr<PopupDisplayController> LeagueManager::BuildEndDivisionFlowPopup(bool isLocalPlayerGetPromoted) {
  auto queue = std::make_shared<PopupDisplayController>();
  const auto& config = m_LeagueDataSO->configLeague();
  const Ref<SceneObject> container = m_TemporaryLeaguePopupContainer->object();
  // Index, rank and key are taken now and copied into the callback, because the promotion or
  // restart there replaces the standings they describe.
  const int index = m_LeagueDataSO->GetCurrentDivisionIndex();
  // Comes before the rank is read, since the bots' last crowns can still change it.
  m_LeagueDataSO->UpdateFinalBotCrows(true);
  // The final rank's reward is owed from the moment the standings change until its claim is paid.
  const int rank = m_LeagueDataSO->GetPlayerRank(m_LeagueDataSO->localPlayer());
  const std::string key = m_LeagueDataSO->RewardClaimKey(index);
  if (const Ref<LeagueEndUI> prefab = config.m_LeagueEndUIPrefab.Get()) {
    const Ref<LeagueEndUI> end = Instantiate(prefab, container);
    end->Initialize(isLocalPlayerGetPromoted ? LeagueEndUI::Status::DivisionEndPromoted
                                             : LeagueEndUI::Status::DivisionEndNotPromoted);
    queue->Enqueue(end, true, [this, isLocalPlayerGetPromoted, key, index, rank] {
      // Noted before the standings change so that both are saved together. In the other order, a
      // game stopped in between would have moved on with no trace of the reward.
      m_LeagueDataSO->OweReward(key, index, rank);
      if (isLocalPlayerGetPromoted) {
        m_LeagueDataSO->PromoteToNextDivision();
      } else {
        m_LeagueDataSO->RemainInCurrentDivision(false);
      }
      RefreshButton();
    });
  }
  // Read while the queue is being built, so it is still the division that has ended. Past the
  // ladder it is null, and a rank without a reward gives null as well; either way the opening is
  // left out.
  const LeagueDivision* division = m_LeagueDataSO->GetCurrentDivision(false);
  if (const RewardGroupInfo* reward = division ? division->GetRewardInfoByRank(rank) : nullptr) {
    AddRewardPopup(*queue, *reward, key);
  }
  const Ref<LeaguePromotionUI> promotionPrefab =
      isLocalPlayerGetPromoted ? config.m_LeaguePromotionUIPrefab.Get() : nullptr;
  if (promotionPrefab) {
    const Ref<LeaguePromotionUI> promotion = Instantiate(promotionPrefab, container);
    // A player leaving index 2 is shown moving from 2 to 3. The numbers come from the saved index,
    // not from the league's state when the popup appears.
    promotion->Initialize(index, index + 1);
    queue->Enqueue(promotion, true);
  }
  queue->Enqueue(
      leagueLeaderboardUI(), false,
      [] {
        // Rows are generated anew because the bots and the division have changed since they were
        // last built. The leaderboard must exist, as neither callback tests for it.
        const auto board = leagueLeaderboardUI();
        board->GenerateLeaderboardRows(true);
        board->UpdateView(false);
        board->FocusOnLocalPlayer();
        // Shows the days as they stood yesterday, which leaves the passing of the day for the
        // second callback to animate.
        if (const auto days = board->competitionDurationUI())
          days->UpdateStatus(LeagueDataSO::GetToday().AddDays(-1), true);
      },
      [] {
        if (const auto days = leagueLeaderboardUI()->competitionDurationUI()) days->PlayPassedAnimation(0.5f);
      });
  return queue;
}

std::shared_ptr<PopupDisplayController> LeagueManager::BuildEndLeagueFlowPopup(bool isShowPromotionUI,
                                                                               std::function<void()> onCompleted) {
  auto queue = std::make_shared<PopupDisplayController>();
  const auto& config = m_LeagueDataSO->configLeague();
  const Ref<SceneObject> container = m_TemporaryLeaguePopupContainer->object();
  const int index = m_LeagueDataSO->GetCurrentDivisionIndex();
  m_LeagueDataSO->UpdateFinalBotCrows(true);
  // A player who has finished the ladder stands one past its end: with 5 divisions, index 5
  // becomes 4. The reward and its key then belong to the last division. The list of divisions must
  // not be empty.
  const int clamped = std::clamp(index, 0, static_cast<int>(m_LeagueDataSO->divisions().size()) - 1);
  const int rank = m_LeagueDataSO->GetPlayerRank(m_LeagueDataSO->localPlayer());
  const std::string key = m_LeagueDataSO->RewardClaimKey(clamped);
  if (const Ref<LeagueEndUI> prefab = config.m_LeagueEndUIPrefab.Get()) {
    const Ref<LeagueEndUI> end = Instantiate(prefab, container);
    end->Initialize(LeagueEndUI::Status::LeagueEnd);
    queue->Enqueue(end, true, [this, isShowPromotionUI, key, clamped, rank] {
      m_LeagueDataSO->OweReward(key, clamped, rank);
      // From the last division this takes the player past the ladder. When a new league follows
      // directly, no promotion is made, as the start popup's callback resets the league.
      if (isShowPromotionUI) m_LeagueDataSO->PromoteToNextDivision();
      RefreshButton();
    });
  }
  // Clamped to match the index used for the key, so that the opening pays for the same division
  // that the callback owes.
  const LeagueDivision* division = m_LeagueDataSO->GetCurrentDivision(true);
  if (const RewardGroupInfo* reward = division ? division->GetRewardInfoByRank(rank) : nullptr) {
    AddRewardPopup(*queue, *reward, key);
  }
  const Ref<LeaguePromotionUI> promotionPrefab = isShowPromotionUI ? config.m_LeaguePromotionUIPrefab.Get() : nullptr;
  if (promotionPrefab) {
    const Ref<LeaguePromotionUI> promotion = Instantiate(promotionPrefab, container);
    promotion->Initialize(index, index + 1);
    queue->Enqueue(promotion, true);
  }
  if (onCompleted) queue->onCompleted.push_back(std::move(onCompleted));
  return queue;
}

std::shared_ptr<PopupDisplayController> LeagueManager::BuildEndLeagueAndStartNewLeagueFlowPopup() {
  // C++ leaves open which of the two flows is built first. That does no harm here, since building
  // the start flow only creates popups and the reset waits in its callback.
  return PopupDisplayController::Combine(BuildEndLeagueFlowPopup(false), BuildStartNewLeagueFlowPopup(false));
}

Routine LeagueManager::OnlineCrownRoutine() {
  co_await Until([this] { return m_LeagueDataSO->IsUnlocked() && !m_LeagueDataSO->IsLeagueOver(); });
  const Ref<TimeBasedRewardSO> timer = m_LeagueDataSO->timeLeftUntilOnlineBotCrownUpdate();
  while (true) {
    // The update has to start the timer again; otherwise the wait below ends at once and the loop
    // never rests.
    if (timer->canGetReward()) m_LeagueDataSO->UpdateOnlineBotCrowns(true);
    co_await Until([timer] { return timer->canGetReward(); });
  }
}

Routine LeagueManager::PopupRoutine() {
  co_await Until([this] { return m_LeagueDataSO->IsUnlocked(); });
  co_await Seconds(1);
  while (true) {
    std::shared_ptr<PopupDisplayController> sequence;
    std::string owedKey;
    // The record has room for one owed reward, and the end of another division would write over
    // it, so this is paid before anything else is built.
    if (const RewardGroupInfo* owed = m_LeagueDataSO->OwedReward(owedKey)) {
      // A reward the last day's or week's end owed when the game stopped: its opening comes first, on its own.
      sequence = std::make_shared<PopupDisplayController>();
      AddRewardPopup(*sequence, *owed, owedKey);
    } else if (m_LeagueDataSO->IsAbleToStartNewLeague()) {
      // A league already over has had its end shown, so only the start remains. Otherwise the week
      // ran out on the ladder, and its end is played first.
      sequence = m_LeagueDataSO->IsLeagueOver() ? BuildStartNewLeagueFlowPopup(false)
                                                : BuildEndLeagueAndStartNewLeagueFlowPopup();
    } else if (!m_LeagueDataSO->IsLeagueOver() && m_LeagueDataSO->IsDivisionOver()) {
      // The bots' final crowns decide the ranks: apply them before deciding who moves up.
      m_LeagueDataSO->UpdateFinalBotCrows(true);
      const bool promoted = m_LeagueDataSO->IsLocalPlayerGetPromoted();
      // Promotion out of the last division ends the league for the player. Anyone else, including
      // a player not promoted from the last division, gets the flow for the end of a day.
      sequence = m_LeagueDataSO->IsReachFinalDivision() && promoted ? BuildEndLeagueFlowPopup(true)
                                                                    : BuildEndDivisionFlowPopup(promoted);
    }
    if (!sequence) {
      co_await Seconds(1);
      continue;
    }
    // The popups already exist and their ranks are settled by now; only showing them waits for a
    // free main screen.
    co_await Until([] { return LeagueDataSO::IsOnMainScreen(); });
    // Set before Show, since a queue that completes at once clears the flag in its callback.
    // Setting it afterwards would leave the wait below without an end.
    isShowingSequence = true;
    HoldPlayModeChooser();
    Show(sequence, [this] { isShowingSequence = false; });
    co_await Until([this] { return !isShowingSequence; });
    co_await Seconds(1);
  }
}

}  // namespace qz
