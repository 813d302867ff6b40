/*
 * Fills the daily, weekly and season cards from the mission lists, pays for completed missions and
 * offers a new daily round. SeasonMissionUI sets up the three sections, refreshes them and passes
 * on the events that announce new missions. In a section, UpdateNewMission binds list entries to
 * cards by position, and UpdateView must follow it to run the bars and choose the buttons. A claim
 * is a routine that pays first and animates afterwards, with claiming_ keeping the claim buttons
 * disabled until it ends.
 */
#include "game/season/screen/season_mission_section.h"

#include "engine/storage/preferences.h"
#include "engine/text/locale/localization.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/ui_group.h"
#include "game/analytics/analytics_events.h"
#include "game/analytics/analytics_support.h"
#include "game/economy/currency_manager.h"
#include "game/economy/wallet.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/framework/helpers/date_time_extensions.h"
#include "game/home/dock/docker_controller.h"
#include "game/missions/generator/mission_manager.h"
#include "game/missions/storage/mission_saved_data_so.h"
#include "game/season/model/season_pass_manager.h"
#include "game/season/model/season_pass_so.h"
#include "game/season/screen/season_in_season_ui.h"
#include "game/season/screen/season_mission_cell.h"
#include "game/season/season_events.h"
#include "game/shop/ads/rv_button_behavior.h"
#include "game/shop/unread/unread_manager.h"

namespace qz {

ENGINE_DESCRIBE(SeasonMissionSection) {
  REQUIRED(cellContainer);
  FIELD(buttonGroup);
  FIELD(requestBonusBtn);
  FIELD(claimBtn);
  FIELD(doubleClaimBtn);
  FIELD(roundGameObject);
  FIELD(roundTxt);
  FIELD(canvasGroup);
  FIELD(cooldownTxt);
  FIELD(resourceLocation);
  FIELD(resourceItemId);
  ACTION(OnClickRequestBonus);
  ACTION(OnClickClaim);
}

ENGINE_DESCRIBE(SeasonMissionUI) {
  FIELD(dateTxtToday);
  REQUIRED(dailySection);
  REQUIRED(weeklySection);
  REQUIRED(seasonSection);
  FIELD(header);
}

namespace {

Ref<SeasonPassSO> Season() {
  const auto manager = SeasonPassManager::Instance();
  return manager ? manager->seasonPassSO() : nullptr;
}

int SeasonNumber() {
  const auto season = Season();
  return season ? season->GetSeasonIndex() : 0;
}

std::string ScopeText(MissionScope scope) {
  return scope == MissionScope::Daily ? "today" : scope == MissionScope::Weekly ? "weekly" : "season";
}

std::string ScopeName(MissionScope scope) {
  return scope == MissionScope::Daily ? "Today" : scope == MissionScope::Weekly ? "Weekly" : "Season";
}

// These strings become part of stored keys, so changing a letter would make events already
// reported count as new. Day 45 of 2025 gives Day-45-Yeak-2025.
std::string DayKey(DateTime day) { return fmt::format("Day-{}-Yeak-{}", day.DayOfYear(), day.Year()); }
std::string WeekKey(DateTime day) { return fmt::format("Week-{}-Yeak-{}", day.WeekOfYear(), day.Year()); }

}  // namespace

// Points into the manager's own list, so the result follows later changes to it. It is null
// without a manager.
const MissionList* SeasonMissionSection::missions() const {
  const auto manager = MissionManager::Instance();
  if (!manager) return nullptr;
  switch (missionScope) {
    case MissionScope::Daily:
      return &manager->dailyMissions();
    case MissionScope::Weekly:
      return &manager->weeklyMissions();
    case MissionScope::Season:
      return &manager->seasonMissions();
  }
  return nullptr;
}

// A section still fading in counts as hidden, so its bars wait until it can be seen in full.
bool SeasonMissionSection::IsShown() const {
  return (!canvasGroup || canvasGroup->alpha() >= 1.f) &&
         DockerController::s_CurrentSelectedButtonType() == ButtonType::BattlePass;
}

// Must run once per section, since it adds listeners to the cards and buttons. The cards are
// filled at the end, but the buttons stay hidden until the first UpdateView.
void SeasonMissionSection::Init(MissionScope scope, Ref<SeasonInSeasonHeaderUI> header, bool showRound) {
  missionScope = scope;
  headerUI = header;
  isShowRound = showRound;
  cells.clear();
  for (const Ref<SceneObject>& child : cellContainer->Children()) {
    const auto cell = child->Get<SeasonMissionCell>();
    // Only children active at this moment become cards. Their order gives the positions used for
    // the mission list, the replacements and the reports.
    if (cell && child->IsActive()) cells.push_back(cell);
  }
  if (roundGameObject) roundGameObject->SetActive(isShowRound);
  for (const Ref<SeasonMissionCell>& cell : cells) {
    cell->isShowing = [this] { return IsShown(); };
    cell->OnInverseUpdated.Add(this, &SeasonMissionSection::UpdateView);
    cell->OnSkipAction.Add(this, [this](Ref<SeasonMissionCell> skipped) {
      const auto at = std::find(cells.begin(), cells.end(), skipped);
      // The card raises this before its mission is replaced, so the report names the skipped one.
      if (skipped->mission()) LogMission("Skip", *skipped->mission(), static_cast<int>(at - cells.begin()));
    });
  }
  if (requestBonusBtn) requestBonusBtn->onClick.Add(this, &SeasonMissionSection::OnClickRequestBonus);
  if (claimBtn) claimBtn->onClick.Add(this, &SeasonMissionSection::OnClickClaim);
  if (doubleClaimBtn)
    doubleClaimBtn->OnRewardGranted.Add(this, [this] {
      claimRun_.Stop();
      claimRun_ = Start(Claim(2));
    });
  UpdateNewMission();
}

void SeasonMissionSection::OnDestroy() {
  UnreadManager::RemoveUnreadTag(UnreadType::Dot, UnreadLocation::SeasonCompletedMissions, this);
}

// Either the bonus button or the two claim buttons show, never both kinds. The round label stands
// in for them: it appears only while the group is hidden, and only in a section that has rounds.
void SeasonMissionSection::SetButtonGroup(bool shown, bool requestRound) {
  isShowClaimButton = shown;
  if (buttonGroup) buttonGroup->SetActive(shown);
  if (requestBonusBtn) requestBonusBtn->object()->SetActive(shown && requestRound);
  if (claimBtn) claimBtn->object()->SetActive(shown && !requestRound);
  if (doubleClaimBtn) doubleClaimBtn->object()->SetActive(shown && !requestRound);
  if (roundGameObject) roundGameObject->SetActive(isShowRound && !shown);
}

// Mission i goes to card i. With four cards and three missions the fourth card is switched off;
// missions beyond the last card are not shown.
void SeasonMissionSection::UpdateNewMission() {
  SetButtonGroup(false, false);
  const MissionList* list = missions();
  for (size_t i = 0; i < cells.size(); ++i) {
    const auto mission = list && i < list->size() ? (*list)[i] : nullptr;
    cells[i]->object()->SetActive(mission != nullptr);
    if (!mission) continue;
    cells[i]->Init(
        mission, CurrencyType::SeasonToken, true,
        [this, i](Ref<SeasonMissionCell> cell) { Replace(static_cast<int>(i), cell); }, true);
  }
  UpdateRoundTxt();
}

void SeasonMissionSection::Replace(int position, Ref<SeasonMissionCell> cell) {
  const auto manager = MissionManager::Instance();
  if (!manager || !cell->mission()) return;
  const auto replacement = manager->GetRandomMission(missionScope, position);
  manager->ReplaceMission(cell->mission(), replacement);
  // The callback is passed again so that the replacement can be replaced in its turn. The position
  // stays the same.
  cell->Init(
      replacement, CurrencyType::SeasonToken, true,
      [this, position](Ref<SeasonMissionCell> again) { Replace(position, again); }, true);
  UpdateView();
}

void SeasonMissionSection::UpdateRoundTxt() {
  const auto season = Season();
  if (roundTxt && season)
    roundTxt->SetText(
        Localization::Translate("Season_Round", {{"Index", std::to_string(season->data().todayRefreshRound)}}));
}

// UpdateView reports Start for its missions on every refresh, so the stored key keeps each report
// to one. How often a report can return depends on the scope: a daily key ends in the round and
// day, such as 2Day-45-Yeak-2025 for round 2, a weekly one in the week, and a season one has no
// date and so returns only with another season, position or kind of mission.
void SeasonMissionSection::LogMission(const std::string& status, const MissionData& mission, int position) {
  const EnumValue code = missionScope == MissionScope::Daily    ? EnumValue(DesignEvent::TodayMission)
                         : missionScope == MissionScope::Weekly ? EnumValue(DesignEvent::WeeklyMission)
                                                                : EnumValue(DesignEvent::SeasonMission);
  const auto season = Season();
  const auto manager = SeasonPassManager::Instance();
  if (!season || !manager) return;
  const std::string type = EnumName(mission.targetType());
  std::string key = fmt::format("{}-{}-{}-{}-{}-{}-{}", status, type, EnumName(mission.difficulty()),
                                EnumName(missionScope), SeasonNumber(), position, type);
  const DateTime now = manager->now();
  if (missionScope == MissionScope::Daily) key += std::to_string(season->data().todayRefreshRound) + DayKey(now);
  if (missionScope == MissionScope::Weekly) key += WeekKey(now);
  if (Preferences::HasKey(key)) return;
  Preferences::SetInt(key, 1);
  RaiseAnalytics(EnumValue(code), status, SeasonNumber(), type, mission.difficulty());
}

// The claim pays only cards whose bar has finished: its buttons wait for them all.
void SeasonMissionSection::UpdateReady() {
  bool ready = true;
  for (const auto& cell : cells) {
    const auto& mission = cell->mission();
    // Open and claimed cards don't hold the buttons back; only a completed, unclaimed one whose
    // bar is still running does.
    if (cell->object()->IsActive() && mission && mission->isCompleted() && !MissionSavedDataSO::IsClaimed(*mission))
      ready = ready && mission->isCompletedUI();
  }
  if (claimBtn) claimBtn->SetInteractable(ready && !claiming_);
  if (doubleClaimBtn) doubleClaimBtn->SetInteractable(ready && !claiming_);
}

// Runs each card's bar and derives the buttons from the missions' real state. The buttons may
// therefore appear while a bar is still running, but UpdateReady, called again as each run ends,
// enables them only when the last one is done.
void SeasonMissionSection::UpdateView() {
  bool allClaimed = true, anyClaimable = false;
  const MissionList* list = missions();
  for (size_t i = 0; i < cells.size(); ++i) {
    const Ref<SeasonMissionCell>& cell = cells[i];
    const auto& mission = cell->mission();
    if (cell->object()->IsActive() && mission) {
      cell->UpdateProgress(0.5f, [this] { UpdateReady(); });
      const bool claimed = MissionSavedDataSO::IsClaimed(*mission);
      if (mission->isCompleted() && !claimed) anyClaimable = true;
      // Where isShowRound is false, one active card is enough to make this false, so claimed
      // weekly or season cards don't lead to a bonus round.
      allClaimed = allClaimed && claimed && isShowRound;
    }
    if (mission && list) LogMission("Start", *mission, static_cast<int>(i));
  }
  {
    if (anyClaimable) {
      UnreadManager::AddUnreadTag(UnreadType::Dot, UnreadLocation::SeasonCompletedMissions, this);
    } else {
      UnreadManager::RemoveUnreadTag(UnreadType::Dot, UnreadLocation::SeasonCompletedMissions, this);
    }
  }
  // With no cards the loop never ran, and its starting value would offer a bonus round.
  if (cells.empty()) allClaimed = false;
  // The two can't both be true, since a claimable card is by definition unclaimed; allClaimed
  // alone can therefore choose which buttons show.
  const bool shown = anyClaimable || allClaimed;
  SetButtonGroup(shown, allClaimed);
  UpdateReady();
  if (requestBonusBtn) requestBonusBtn->SetInteractable(true);
  // The offer is reported only when the section is fully visible, and once for each round and day.
  if (allClaimed && (!canvasGroup || canvasGroup->alpha() >= 1.f)) {
    const auto season = Season();
    const auto manager = SeasonPassManager::Instance();
    if (season && manager) {
      const std::string key =
          fmt::format("LogFirebaseEventCode-RequestBonusMissionsShown-{}-{}-{}", season->data().todayRefreshRound,
                      DayKey(manager->now()), manager->now().Year());
      if (!Preferences::HasKey(key)) {
        Preferences::SetInt(key, 1);
        RaiseAnalytics(LogFirebaseEventCode::RequestBonusMissionsShown, SeasonNumber());
      }
    }
  }
}

void SeasonMissionSection::OnClickRequestBonus() {
  const auto season = Season();
  if (!season) return;
  // The round must go up before the refresh, because the round label and the keys of the new
  // missions' Start reports are built from it.
  ++season->data().todayRefreshRound;
  SetButtonGroup(false, false);
  RefreshMissions();
  int reached = 0;
  const auto& milestones = season->milestones();
  // Searching from the end finds the highest unlocked milestone, counted from one: with the first
  // three of five unlocked the result is 3, and with none it is 0.
  for (int i = static_cast<int>(milestones.size()) - 1; i >= 0; --i) {
    if (milestones[i]->Unlocked()) {
      reached = i + 1;
      break;
    }
  }
  RaiseAnalytics(ProgressionEvent::MissionRound, std::string(ProgressionEventStatus::Start), SeasonNumber(), reached);
  RaiseAnalytics(LogFirebaseEventCode::RequestBonusMissionsClicked, SeasonNumber());
}

// The old missions leave the manager before the new ones enter, because UpdateNewMission then
// matches the list to the cards by position. One mission is added per card.
void SeasonMissionSection::RefreshMissions() {
  const auto manager = MissionManager::Instance();
  const auto season = Season();
  if (!manager || !season) return;
  for (const auto& cell : cells) {
    if (cell->mission()) manager->RemoveMission(cell->mission());
  }
  // A new user gets the scripted missions first: with two scripted and four cards, positions 0 and
  // 1 are scripted and 2 and 3 are random.
  const MissionList scripted = season->data().isNewUser ? manager->GetScriptedMissions(missionScope) : MissionList{};
  for (size_t i = 0; i < cells.size(); ++i)
    manager->AddMission(i < scripted.size() ? scripted[i]
                                            : manager->GetRandomMission(missionScope, static_cast<int>(i)));
  UpdateNewMission();
  UpdateView();
}

void SeasonMissionSection::OnClickClaim() {
  claimRun_.Stop();
  claimRun_ = Start(Claim(1));
}

// Pays each finished card in a transaction of its own, then plays the animations one card after
// another. A reward of 50 with a multiplier of 2 is acquired as a single 100. The list of cards is
// fixed at the start, so a mission completed during the animations waits for the next claim.
Routine SeasonMissionSection::Claim(int multiplier) {
  claiming_ = true;
  SetButtonGroup(false, false);
  std::vector<Ref<SeasonMissionCell>> claimable;
  for (const auto& cell : cells) {
    const auto& mission = cell->mission();
    if (cell->object()->IsActive() && mission && mission->isCompletedUI() && !MissionSavedDataSO::IsClaimed(*mission))
      claimable.push_back(cell);
  }
  const auto manager = MissionManager::Instance();
  std::vector<Ref<SeasonMissionCell>> paid;
  // There is no co_await in this loop, so all payments are settled before the first animation, and
  // stopping the routine later can cut short only what is shown.
  for (const auto& cell : claimable) {
    const auto mission = cell->mission();
    const auto at = std::find(cells.begin(), cells.end(), cell);
    LogMission("Complete", *mission, static_cast<int>(at - cells.begin()));
    Wallet::Transaction tx(resourceLocation, resourceItemId);
    tx.Acquire(CurrencyType::SeasonToken, mission->currencyRewardAmount() * static_cast<float>(multiplier));
    tx.Claim(MissionSavedDataSO::ClaimKey(*mission)).Then([mission] { mission->EarnReward(); });
    // A card whose transaction doesn't go through is left out of the animations, and the others
    // are still tried.
    if (!tx.Commit()) continue;
    paid.push_back(cell);
    if (manager) {
      const int total = static_cast<int>(manager->dailyMissions().size() + manager->weeklyMissions().size() +
                                         manager->seasonMissions().size());
      RaiseAnalytics(LogFirebaseEventCode::ClaimMissionReward, std::string("season"),
                     manager->GetAllMissionCompletedInSeason(), total, 0, mission->description(),
                     ScopeText(missionScope), SeasonNumber());
    }
  }
  const auto currencies = CurrencyManager::Instance();
  for (const auto& cell : paid) {
    const float amount = cell->mission()->currencyRewardAmount() * static_cast<float>(multiplier);
    if (currencies && headerUI && headerUI->TokenIcon())
      currencies->PlayAcquireAnimation(CurrencyType::SeasonToken, amount, cell->RewardIconImg()->object()->Position(),
                                       headerUI->TokenIcon()->object()->Position(), [header = headerUI] {
                                         if (header) header->PulseTokenIcon();
                                       });
    // The pause sets the cards apart: three paid cards take 0.75 seconds, and with the second
    // below the buttons return after about 1.75.
    co_await Seconds(0.25f);
    if (multiplier > 1) cell->ShowDoubleRewardText({});
    cell->HideRewardAndShowTick([cell] { cell->UpdateView(); });
  }
  RaiseAnalytics(MonetizationEventCode::ClaimDoubleMission, ScopeName(missionScope),
                 static_cast<int>(claimable.size()));
  co_await Seconds(1.f);
  // Must be cleared before UpdateView, whose UpdateReady would otherwise leave the claim buttons
  // disabled.
  claiming_ = false;
  UpdateView();
}

void SeasonMissionUI::InitOrRefresh() {
  if (!isInitialized) return Init();
  Refresh();
}

// The header must already be set, because the sections take it here and are not given it again.
void SeasonMissionUI::Init() {
  isInitialized = true;
  // New missions have to be bound to the cards before UpdateView reads the cards to choose the
  // buttons. The other two scopes follow the same order.
  GameEventHandler::AddActionEvent(SeasonPassEventCode::OnUpdateNewDailyMissions, this, [this] {
    dailySection->UpdateNewMission();
    dailySection->UpdateView();
  });
  GameEventHandler::AddActionEvent(SeasonPassEventCode::OnUpdateNewWeeklyMissions, this, [this] {
    weeklySection->UpdateNewMission();
    weeklySection->UpdateView();
  });
  GameEventHandler::AddActionEvent(SeasonPassEventCode::OnUpdateNewHalfSeasonMissions, this, [this] {
    seasonSection->UpdateNewMission();
    seasonSection->UpdateView();
  });
  // Only the daily section has rounds.
  dailySection->Init(MissionScope::Daily, header, true);
  weeklySection->Init(MissionScope::Weekly, header, false);
  seasonSection->Init(MissionScope::Season, header, false);
  Refresh();
}

void SeasonMissionUI::OnDestroy() {
  for (const auto code : {SeasonPassEventCode::OnUpdateNewDailyMissions, SeasonPassEventCode::OnUpdateNewWeeklyMissions,
                          SeasonPassEventCode::OnUpdateNewHalfSeasonMissions})
    GameEventHandler::RemoveActionEvent(code, this);
}

void SeasonMissionUI::Refresh() {
  // While the screen is inactive no bar is run and no Start is reported; the next InitOrRefresh on
  // an active screen catches up.
  if (!object()->IsActive()) return;
  dailySection->UpdateView();
  weeklySection->UpdateView();
  seasonSection->UpdateView();
}

// Runs on every frame, so a text is set only when its value differs from the one shown.
void SeasonMissionUI::OnFrame() {
  const auto manager = SeasonPassManager::Instance();
  if (!isInitialized || !manager) return;
  const auto write = [](const Ref<Text>& text, const std::string& value) {
    if (text && text->text() != value) text->SetText(value);
  };
  write(dailySection->CooldownText(), manager->endDayRemainingTime());
  write(weeklySection->CooldownText(), manager->endWeekRemainingTime());
  // The season section counts down to the end of the half season, in step with the half-season
  // event that brings its new missions.
  write(seasonSection->CooldownText(), manager->endHalfSeasonRemainingTime());
  write(dateTxtToday, DateTimeExtensions::GetFormattedDate(manager->now(), "en-US"));
}

}  // namespace qz
