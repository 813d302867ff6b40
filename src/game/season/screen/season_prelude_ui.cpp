/*
 * Runs the prelude to the season: a few cards show the next unclaimed missions, a row of nodes
 * counts the claimed ones, and one tap pays every card whose bar is full. SeasonPreludeUI deals
 * missions from a queue to its cards. Its claim routine pays before its first wait, then animates,
 * and refills the cards once they have left. Because the run can be cut short at any wait, it
 * records its progress in leaving_, cellPositions and the claim flags, from which Settle completes
 * the rest without movement.
 */
#include "game/season/screen/season_prelude_ui.h"

#include "engine/scene/instantiate.h"
#include "engine/storage/preferences.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/layout/layout_group.h"
#include "game/analytics/analytics_events.h"
#include "game/analytics/analytics_support.h"
#include "game/economy/currency_manager.h"
#include "game/economy/wallet.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/helpers/ui/text_helpers.h"
#include "game/missions/generator/mission_manager.h"
#include "game/missions/storage/mission_saved_data_so.h"
#include "game/season/model/season_pass_manager.h"
#include "game/season/model/season_pass_so.h"
#include "game/season/screen/season_mission_cell.h"
#include "game/season/season_events.h"
#include "game/shop/unread/unread_manager.h"

namespace qz {

ENGINE_DESCRIBE(SeasonProgressNode) { REQUIRED(core); }
ENGINE_DESCRIBE(SeasonPreludeProgressSection) {
  REQUIRED(progressNode);
  REQUIRED(progressNodeContainer);
  REQUIRED(progressTxt);
}
ENGINE_DESCRIBE(SeasonPreludeUI) {
  REQUIRED(missionCell);
  REQUIRED(preludeProgressSection);
  REQUIRED(missionCellContainer);
  FIELD(CurrencyCanvas);
  FIELD(paidText);
  REQUIRED(claimBtn);
  REQUIRED(missionCellVerticalGroup);
  FIELD(resourceLocation);
  FIELD(resourceItemId);
  ACTION(OnClickedClaimBtn);
}
ENGINE_DESCRIBE(SeasonPreSeasonUI) { REQUIRED(cooldownTxt); }

namespace {

// Returns a reference, so the empty list is static: callers can keep and walk the result even when
// there is no manager.
const MissionList& Prelude() {
  static const MissionList kNone;
  const auto manager = SeasonPassManager::Instance();
  return manager ? manager->missionSavedDataSO()->data().PreludeMissions : kNone;
}

// The ids start at 1 and slot 0 is a filler, so the id is the index: 2 gives MatchWin_1, while 0
// and 10 give null. A longer table needs the upper bound raised with it.
std::string AnalyticsName(int preludeId) {
  static constexpr const char* kNames[] = {"null",           "CardUpgrade_1",   "MatchWin_1",      "OpenBoxes_1",
                                           "EarnCurrency_1", "CardUpgrade_2",   "WeaponMastery_1", "BossDefeats_1",
                                           "MatchWin_2",     "CardCollection_1"};
  return preludeId >= 1 && preludeId <= 9 ? kNames[preludeId] : "null";
}

// How far the cards travel as they leave and come back, and how long each move takes.
constexpr float kCardTravel = 1000.f;
constexpr float kCardMove = 0.25f;

int SeasonIndex() {
  const auto manager = SeasonPassManager::Instance();
  return manager ? manager->seasonPassSO()->GetSeasonIndex() : 0;
}

}  // namespace

void SeasonProgressNode::Init(bool isActive) { core->SetFillAmount(isActive ? 1.f : 0.f); }

// A full node is left alone. A fill already under way is stopped first, so two routines never
// write the same image.
void SeasonProgressNode::IncreaseFill() {
  if (core->fillAmount() >= 1.f) return;
  fill_.Stop();
  fill_ = Start(Fill());
}

Routine SeasonProgressNode::Fill() {
  for (float t = 0; t < 0.25f; t += Time::Delta()) {
    core->SetFillAmount(t / 0.25f);
    co_await NextFrame();
  }
  // The loop ends short of full: 0.24 seconds in, the amount is 0.96. Writing exactly 1 here is
  // also what lets IncreaseFill recognise a finished node.
  core->SetFillAmount(1.f);
}

void SeasonPreludeProgressSection::WriteCount() {
  progressTxt->SetText(fmt::format("{}/{}", claimedNodeCount, maxNodeCount));
}

// Rebuilds the row from the saved claims, so it can run again at any time, as Settle does. Nodes
// fill by count and not by mission: with 3 claimed, the first three are full whichever missions
// they were.
void SeasonPreludeProgressSection::Init() {
  const MissionList& missions = Prelude();
  maxNodeCount = static_cast<int>(missions.size());
  const int claimed = static_cast<int>(
      std::ranges::count_if(missions, [](const auto& m) { return MissionSavedDataSO::IsClaimed(*m); }));
  for (const auto& node : progressNodes) Destroy(node->object());
  progressNodes.clear();
  for (int i = 0; i < maxNodeCount; ++i) {
    const auto node = Instantiate(progressNode, progressNodeContainer)->Get<SeasonProgressNode>();
    node->Init(i < claimed);
    progressNodes.push_back(node);
  }
  claimedNodeCount = claimed;
  WriteCount();
}

void SeasonPreludeProgressSection::IncreaseNode() {
  if (claimedNodeCount >= maxNodeCount) return;
  // The count doubles as the index of the next empty node: with 3 claimed, progressNodes[3] is the
  // fourth. The check above keeps it within the row.
  progressNodes[claimedNodeCount]->IncreaseFill();
  ++claimedNodeCount;
  WriteCount();
}

void SeasonPreludeUI::InitOrRefresh() {
  if (!isInitialized) return Init();
  // Leaving the tab stopped a claim run midway: its cards take their places now.
  Settle();
  Refresh();
}

// Must run once, which InitOrRefresh sees to: a second run would add another MAX_CELL_AMOUNT cards
// and a second click handler.
void SeasonPreludeUI::Init() {
  const auto manager = SeasonPassManager::Instance();
  if (manager) manager->isAllowShowPopup = true;
  if (CurrencyCanvas) CurrencyCanvas->SetActive(false);
  preludeProgressSection->Init();
  // The queue holds the unclaimed missions that have no card yet, in prelude order. Cards take
  // from its front here and in Reorder.
  unclaimedMissions.clear();
  for (const auto& mission : Prelude()) {
    if (!MissionSavedDataSO::IsClaimed(*mission)) unclaimedMissions.push_back(mission);
  }
  for (int i = 0; i < MAX_CELL_AMOUNT; ++i) {
    const auto cell = Instantiate(missionCell, missionCellContainer)->Get<SeasonMissionCell>();
    // Cards start hidden, so when fewer missions than cards are left the spare ones simply stay
    // out of sight.
    cell->object()->SetActive(false);
    missionCells.push_back(cell);
  }
  claimBtn->SetInteractable(false);
  claimBtn->onClick.Add(this, &SeasonPreludeUI::OnClickedClaimBtn);
  for (const auto& cell : missionCells) {
    if (unclaimedMissions.empty()) break;
    const auto mission = unclaimedMissions.front();
    unclaimedMissions.pop_front();
    // A mission left waiting by a claim that never finished is freed here.
    if (mission->isPaused) {
      mission->SetPaused(false);
      mission->ResetData();
    }
    cell->object()->SetActive(true);
    cell->Init(mission, CurrencyType::Standard, false, {}, true);
  }
  Refresh();
  isInitialized = true;
  if (!Preferences::HasKey("key-Progression-Start-Prelude")) {
    Preferences::SetInt("key-Progression-Start-Prelude", 1);
    RaiseAnalytics(ProgressionEvent::Progression, std::string("Start"), std::string("Prelude"));
  }
  // Every prelude mission was paid, but the season never opened (the game was closed in between): open it now.
  if (preludeProgressSection->isCompleted() && manager && manager->state() == SeasonPassState::PreludeSeason) {
    manager->CheckToNewSeason();
    GameEventHandler::Invoke(SeasonPassEventCode::ShowSeasonUnlockScreen);
  }
}

void SeasonPreludeUI::OnDestroy() {
  UnreadManager::RemoveUnreadTag(UnreadType::Dot, UnreadLocation::SeasonCompletedMissions, this);
}

void SeasonPreludeUI::ShowClaimButton(bool shown) {
  isShowClaimButton = shown;
  claimBtn->object()->SetActive(shown);
  claimBtn->SetInteractable(shown);
}

void SeasonPreludeUI::LogMission(const Ref<SeasonMissionCell>& cell, const std::string& status) {
  if (!cell || !cell->mission()) return LogError("Cell or Mission Is Null");
  const auto& mission = *cell->mission();
  // Refresh logs every visible card each time, so the key lets each status through once per
  // mission and season. Mission 3 started in season 2 gives a key beginning with 3-Start-2.
  const std::string key =
      fmt::format("{}-{}-{}-{}", mission.PreludeID(), status, SeasonIndex(), EnumName(mission.targetType()));
  if (Preferences::HasKey(key)) return;
  Preferences::SetInt(key, 1);
  RaiseAnalytics(DesignEvent::PreludeMission, status, SeasonIndex(), AnalyticsName(mission.PreludeID()),
                 MissionDifficulty::Easy);
}

void SeasonPreludeUI::Refresh() {
  for (const auto& cell : missionCells) {
    if (!cell->object()->IsActive() || !cell->mission()) continue;
    // The callback works out the button again as a bar finishes; the call after the loop sets it
    // for the moment before that.
    cell->UpdateProgress(0.5f, [this] { UpdateClaimButton(); });
    LogMission(cell, "Start");
  }
  UpdateClaimButton();
}

// A claim pays only cards whose bar has finished, so the button waits until every completed card's bar has: one tap
// then pays them all, and none is left for a second.
void SeasonPreludeUI::UpdateClaimButton() {
  // With two missions completed but only one bar full, anyCompleted is true and allFilled false:
  // the button shows but cannot be tapped. When the second bar fills, both are true and it opens.
  bool anyCompleted = false, allFilled = true;
  for (const auto& cell : missionCells) {
    const auto& mission = cell->mission();
    if (!cell->object()->IsActive() || !mission || MissionSavedDataSO::IsClaimed(*mission)) continue;
    anyCompleted = anyCompleted || mission->isCompletedUI();
    if (mission->isCompleted()) allFilled = allFilled && mission->isCompletedUI();
  }
  if (anyCompleted) {
    UnreadManager::AddUnreadTag(UnreadType::Dot, UnreadLocation::SeasonCompletedMissions, this);
  } else {
    UnreadManager::RemoveUnreadTag(UnreadType::Dot, UnreadLocation::SeasonCompletedMissions, this);
  }
  // A run that has paid and moved its cards only waits before it ends: a mission completed meanwhile can be claimed
  // at once, which settles that run and starts the next.
  const bool busy = claiming_ && !finishing_;
  ShowClaimButton(anyCompleted && !busy);
  // Has to follow ShowClaimButton, which makes a shown button tappable without regard to the bars.
  claimBtn->SetInteractable(anyCompleted && allFilled && !busy);
}

void SeasonPreludeUI::OnClickedClaimBtn() {
  // Ends a run still in its closing wait before claimRun_ is overwritten; otherwise the old run
  // could no longer be stopped and would end the new claim early.
  Settle();
  claimRun_ = Start(CR_Claim());
}

Routine SeasonPreludeUI::CR_Claim() {
  claiming_ = true;
  finishing_ = false;
  // The cards move by themselves from here on, from the places the column gave them.
  if (missionCellVerticalGroup->IsEnabled()) RebuildLayoutNow(UiRect::Of(missionCellContainer));
  missionCellVerticalGroup->SetEnabled(false);
  // One place per visible card, from the top. Visible cards come first in missionCells, so place i
  // belongs to card i, which the moves and Settle rely on.
  cellPositions.clear();
  for (const auto& cell : missionCells) {
    if (cell->object()->IsActive()) cellPositions.push_back(cell->object()->LocalPosition());
  }
  ShowClaimButton(false);
  UnreadManager::RemoveUnreadTag(UnreadType::Dot, UnreadLocation::SeasonCompletedMissions, this);
  std::vector<Ref<SeasonMissionCell>> completed;
  bool anyWaiting = false;
  for (const auto& cell : missionCells) {
    if (!cell->object()->IsActive() || !cell->mission()) continue;
    if (cell->mission()->isCompletedUI() && !MissionSavedDataSO::IsClaimed(*cell->mission())) {
      completed.push_back(cell);
    } else if (!cell->mission()->isCompletedUI()) {
      anyWaiting = true;
    }
  }
  if (CurrencyCanvas) CurrencyCanvas->SetActive(true);
  if (!completed.empty()) {
    const MissionList& prelude = Prelude();
    float paid = 0;
    for (const auto& cell : completed) {
      const auto mission = cell->mission();
      LogMission(cell, "Complete");
      // The coins and the claim reach the disk together; a claim already paid pays nothing.
      Wallet::Transaction tx(resourceLocation, resourceItemId);
      tx.Acquire(CurrencyType::Standard, mission->currencyRewardAmount())
          .Claim(MissionSavedDataSO::ClaimKey(*mission))
          .Then([mission] { mission->EarnReward(); });
      if (tx.Commit()) {
        paid += mission->currencyRewardAmount();
      } else {
        // The mission still goes through EarnReward, but its amount stays out of the sum shown in
        // paidText.
        mission->EarnReward();
      }
      // Counts completed missions and not claimed ones, so cards paid by the same tap can report
      // the same number.
      const int done = static_cast<int>(std::ranges::count_if(prelude, [](const auto& m) { return m->isCompleted(); }));
      RaiseAnalytics(LogFirebaseEventCode::ClaimMissionReward, std::string("prelude"), done,
                     static_cast<int>(prelude.size()),
                     Preferences::GetInt("PreludeSeason-Key-ClaimMission-" + EnumName(mission->targetType()), 0),
                     mission->description(), std::string("null"), SeasonIndex());
    }
    if (paidText && paid > 0) {
      paidText->SetText("+" + ToRoundedText(paid));
      paidText->object()->SetActive(true);
      // A punch cut short by an earlier run may have left another scale, so the text starts from 1
      // again.
      paidText->object()->SetLocalScale(Vec3(1.f));
      tween::PunchScale(paidText->object(), Vec3{0.25f}, 0.4f, 6);
    }
    // Set before the first wait: from here until Reorder clears it, Settle knows which paid cards
    // still need their next mission.
    leaving_ = completed;
    const auto manager = SeasonPassManager::Instance();
    // The season opens only when the queue is empty and no visible card is unfinished. With the
    // last two missions on cards and one of them done, anyWaiting holds it back. It opens before
    // the animations, so leaving during them does not delay it.
    const bool last = unclaimedMissions.empty() && !anyWaiting;
    if (last && manager) {
      manager->CheckToNewSeason();
      if (!Preferences::HasKey("key-Progression-Complete-Prelude")) {
        Preferences::SetInt("key-Progression-Complete-Prelude", 1);
        RaiseAnalytics(ProgressionEvent::Progression, std::string("Complete"), std::string("Prelude"));
      }
    }
    const auto currencies = CurrencyManager::Instance();
    for (const auto& cell : completed) {
      if (currencies)
        currencies->PlayAcquireAnimation(CurrencyType::Standard, cell->mission()->currencyRewardAmount(),
                                         cell->RewardIconImg()->object()->Position());
      preludeProgressSection->IncreaseNode();
      cell->UpdateView();
      // Spaces the cards out: three of them take 0.75 seconds, and each node has about finished
      // filling when the next begins.
      co_await Seconds(0.25f);
    }
    co_await SlideOutAndUp(completed);
    if (preludeProgressSection->isCompleted()) {
      // Remembered so that Settle, if it interrupts the closing wait, does not raise the event a
      // second time.
      unlockShown_ = true;
      GameEventHandler::Invoke(SeasonPassEventCode::ShowSeasonUnlockScreen);
    }
  }
  // Set before the button is worked out, which would otherwise count this run as busy. The wait
  // after it keeps the paid sum on screen for a moment.
  finishing_ = true;
  UpdateClaimButton();
  co_await Seconds(1.5f);
  EndClaim();
}

// Takes the list by value, so the routine's own frame keeps it alive across the waits. The moves
// are all created before the first is awaited, so three cards leave in about 0.25 seconds
// together.
Routine SeasonPreludeUI::SlideOutAndUp(std::vector<Ref<SeasonMissionCell>> completed) {
  std::vector<Tween> moves;
  for (const auto& cell : completed) {
    const Vec3 away = cell->object()->LocalPosition() + Vec3(-kCardTravel, 0.f, 0.f);
    moves.push_back(tween::MoveLocal(cell->object(), away, kCardMove).Ease(Ease::OutQuad));
  }
  for (const Tween& move : moves) co_await move;
  // Only once the paid cards are out of view may they change mission and order; after this, index
  // i means the new order.
  const bool refilled = Reorder(completed);
  moves.clear();
  for (size_t i = 0; i < missionCells.size() && i < cellPositions.size(); ++i) {
    const auto& cell = missionCells[i];
    if (!cell->object()->IsActive()) continue;
    // A refilled card rises from below the list into the last free place.
    if (std::ranges::find(completed, cell) != completed.end())
      cell->object()->SetLocalPosition(cellPositions[0] + Vec3(0.f, -kCardTravel, 0.f));
    moves.push_back(tween::MoveLocal(cell->object(), cellPositions[i], kCardMove).Ease(Ease::OutQuad));
  }
  for (const Tween& move : moves) co_await move;
  // Waits for the cards to arrive, so the new bars start filling in their places.
  if (refilled) Refresh();
}

// The cards that stay keep their order at the top; the paid ones follow with their next missions, and hide when no
// mission is left for them.
bool SeasonPreludeUI::Reorder(const std::vector<Ref<SeasonMissionCell>>& completed) {
  leaving_.clear();
  const auto paid = [&](const Ref<SeasonMissionCell>& cell) {
    return std::ranges::find(completed, cell) != completed.end();
  };
  std::vector<Ref<SeasonMissionCell>> order, hidden;
  for (const auto& cell : missionCells) {
    if (!paid(cell)) (cell->object()->IsActive() ? order : hidden).push_back(cell);
  }
  bool refilled = false;
  for (const auto& cell : completed) {
    if (unclaimedMissions.empty()) {
      cell->object()->SetActive(false);
      hidden.insert(hidden.begin(), cell);
      continue;
    }
    const auto next = unclaimedMissions.front();
    unclaimedMissions.pop_front();
    next->SetPaused(false);
    next->ResetData();
    cell->Init(next, CurrencyType::Standard, false, {}, true);
    order.push_back(cell);
    refilled = true;
  }
  // Hidden cards go to the end, which keeps the visible ones lined up with cellPositions. The
  // sibling order below follows, so the layout group would place them alike.
  order.insert(order.end(), hidden.begin(), hidden.end());
  missionCells = std::move(order);
  for (size_t i = 0; i < missionCells.size(); ++i) missionCells[i]->object()->SetSiblingIndex(static_cast<int>(i));
  return refilled;
}

// Brings an interrupted claim to its final state at once; without a run it does nothing. Payment
// needs no repeat, since it came before the run's first wait.
void SeasonPreludeUI::Settle() {
  if (!claiming_) return;
  claimRun_.Stop();
  // Moves still running would pull the cards away from the places set below.
  for (const auto& cell : missionCells) tween::Kill(cell->object());
  // The row shows every paid mission, also those whose node had not filled yet.
  preludeProgressSection->Init();
  bool refilled = false;
  // Empty when the run had already reordered its cards; then they only need to be put in place,
  // and no mission is dealt twice.
  if (!leaving_.empty()) {
    for (const auto& cell : leaving_) cell->UpdateView();
    // Passes a copy, because Reorder clears leaving_ before it reads its argument.
    refilled = Reorder(std::vector(leaving_));
  }
  for (size_t i = 0; i < missionCells.size() && i < cellPositions.size(); ++i)
    missionCells[i]->object()->SetLocalPosition(cellPositions[i]);
  if (refilled) Refresh();
  if (preludeProgressSection->isCompleted() && !unlockShown_) {
    unlockShown_ = true;
    GameEventHandler::Invoke(SeasonPassEventCode::ShowSeasonUnlockScreen);
  }
  EndClaim();
}

// Shared by a run that ends by itself and by Settle. The flags are cleared before the button is
// worked out, since it reads them, and listeners hear of the end last.
void SeasonPreludeUI::EndClaim() {
  if (CurrencyCanvas) CurrencyCanvas->SetActive(false);
  if (paidText) paidText->object()->SetActive(false);
  claiming_ = false;
  finishing_ = false;
  // With every card shown they stand where the column puts them, so it lays them out again, also on another screen
  // size. Once a card has hidden, the others keep their places rather than growing into its room.
  if (std::ranges::all_of(missionCells, [](const auto& cell) { return cell->object()->IsActive(); }))
    missionCellVerticalGroup->SetEnabled(true);
  UpdateClaimButton();
  OnCompletedClaiming.Raise();
}

void SeasonPreSeasonUI::OnFrame() {
  const auto manager = SeasonPassManager::Instance();
  if (!isInitialized || !manager) return;
  const std::string left = manager->preSeasonRemainingTime();
  // Runs each frame but writes the text only when it differs, so an unchanged countdown does not
  // touch the label.
  if (cooldownTxt->text() != left) cooldownTxt->SetText(left);
}

}  // namespace qz
