// The match emitter's reports of boss fights, box slots and boss energy, popups, real-money purchases and
// interstitials.
#include <cmath>

#include "game/analytics/analytics_events.h"
#include "game/analytics/analytics_support.h"
#include "game/analytics/families/game_moments.h"
#include "game/analytics/families/main_ui.h"
#include "game/analytics/families/resource_ad_iap.h"
#include "game/analytics/match/pvp_analytics_emitter.h"
#include "game/boss/ladder/boss_chapter_so.h"
#include "game/boss/ladder/boss_fight_streak_handle.h"
#include "game/boss/ladder/boss_map_so.h"
#include "game/boss/ladder/boss_so.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/items/parts/qz_chassis_so.h"
#include "game/items/parts/stats/qz_robot_stats_so.h"
#include "game/match/matchmaking/rps_calculator_so.h"
#include "game/shop/iap/iap_product_so.h"
#include "game/shop/shop_events.h"

namespace qz {

namespace {

// A boss fight's comparison: the player's robot against the boss that the ladder has prepared.
std::shared_ptr<RPSCalculatorSO::RPSData> BossComparison(const Ref<RPSCalculatorSO>& calculator,
                                                         const Ref<QZRobotStatsSO>& player,
                                                         const Ref<QZRobotStatsSO>& boss) {
  return calculator->CalcRPSValue(player ? player->value() : 0.f, boss ? boss->value() : 0.f);
}

// Gives the sign that the callers turn into words: above 0 the player is stronger, below 0 the
// boss is. A null comparison, or one that is not a QZRPSData, fails the cast and counts as 0, an
// even fight.
int StrengthStateOf(const std::shared_ptr<RPSCalculatorSO::RPSData>& comparison) {
  const auto data = std::dynamic_pointer_cast<QZRPSCalculatorSO::QZRPSData>(comparison);
  return data ? data->stateLabelInternal() : 0;
}

// Gives an empty name when the box holds something other than a chassis or holds a null one, so
// callers can still send their event.
std::string ChassisName(const Box& slot) {
  const auto chassis = slot.TryAs<Ref<QZChassisSO>>();
  return chassis && *chassis ? (*chassis)->GetDisplayName() : std::string();
}

}  // namespace

// Rounds to the nearest cent, because a float product can land just under the whole number:
// 498.99997 gives 499, where a plain cast would give 498.
int PVPAnalyticsEmitter::PriceInCents(float price) { return static_cast<int>(std::nearbyint(price * 100.f)); }

// The word is from the player's side, so a stronger player gives "easy". Without a calculator
// there is nothing to compare and the fight counts as "even".
std::string PVPAnalyticsEmitter::GetBossDifficulty() const {
  if (!rpsCalculatorSO) return "even";
  const int state = StrengthStateOf(BossComparison(rpsCalculatorSO, playerRobotStatsSO, bossRobotStatsSO));
  return state > 0 ? "easy" : state < 0 ? "hard" : "even";
}

// ---- Boss fights

void PVPAnalyticsEmitter::BossReport(const EventParams& p, const std::string& status, const std::string& word) {
  // Shared by the start, complete and fail handlers. Both reports below are dropped when parameter
  // 0 yields no boss map or no calculator is set.
  const Ref<BossMapSO> map = p.Find<BossMapSO>(0);
  if (!map || !rpsCalculatorSO) return;
  // The boss fought, even while the ladder waits on a chapter still to come, numbered by its place in its chapter.
  const Ref<BossSO> boss = map->currentBossSO();
  const Ref<BossChapterSO> chapter = map->ChapterOf(boss);
  // Places are numbered from 1, so the third boss in the list has offset 2 and is reported as 3.
  // The 0 stays when the boss has no chapter or is not in its list.
  int number = 0;
  if (chapter) {
    const auto found = std::ranges::find(chapter->bossList, boss);
    if (found != chapter->bossList.end()) number = static_cast<int>(found - chapter->bossList.begin()) + 1;
  }
  const auto comparison = BossComparison(rpsCalculatorSO, playerRobotStatsSO, bossRobotStatsSO);
  const int state = StrengthStateOf(comparison);
  const std::string overall = state < 0 ? "Opponent Advantage" : state > 0 ? "Player Advantage" : "Even";
  // The duration comes from the counter that HandleMatchStarted restarts and
  // HandleFinalRoundCompleted stops without clearing, so it can still be read after the last
  // round.
  QZAnalyticsEvents::BossEvent::LogBossFight(AnalyticsManager(), status, ArenaNumber(), number, overall,
                                             static_cast<float>(_timeAfterEndRound));
  const std::string bossName = boss && boss->chassisSO ? boss->chassisSO->GetDisplayName() : std::string();
  RaiseAnalytics(LogFirebaseEventCode::BossFight, word, bossName, GetBossDifficulty(), Driver(),
                 static_cast<int>(comparison->scoreOfPlayer()));
}

// The two texts differ because they go to different reports: the first is the status for
// LogBossFight, the second the word raised with LogFirebaseEventCode::BossFight.
void PVPAnalyticsEmitter::StartBossFight(const EventParams& p) { BossReport(p, "Start", "Started"); }
void PVPAnalyticsEmitter::CompleteBossFight(const EventParams& p) { BossReport(p, "Complete", "Completed"); }
void PVPAnalyticsEmitter::FailBossFight(const EventParams& p) { BossReport(p, "Fail", "Failed"); }

void PVPAnalyticsEmitter::BossFightStreak(const EventParams& p) {
  const Ref<BossChapterSO> chapter = p.Find<BossChapterSO>(0);
  if (!chapter) return;
  // Only a streak above 0 is worth an event; a chapter without one ends here.
  const int streak = bossFightStreakHandle->GetStreakBoss(chapter);
  if (streak <= 0) return;
  // The stored index counts from 0 and the report from 1, so a value of 4 is sent as 5. A chapter
  // without an index variable is reported as boss 1.
  const int boss = chapter->bossIndex ? chapter->bossIndex->value() + 1 : 1;
  QZAnalyticsEvents::BossEvent::LogBossFightStreak(AnalyticsManager(), boss, streak);
}

void PVPAnalyticsEmitter::RevivePopup(const EventParams& p) {
  if (!p.Has(0) || !p.Has(1)) return;
  QZAnalyticsEvents::BossEvent::LogRevivePopup(AnalyticsManager(), p.Get<std::string>(0), p.Get<std::string>(1));
}

// ---- The main screen's moments

void PVPAnalyticsEmitter::FullSlotBoxSlot() { QZAnalyticsEvents::MainUI::LogFullBoxSlot(AnalyticsManager()); }

void PVPAnalyticsEmitter::BossOutEnergy(const EventParams& p) {
  if (!p.Has(0)) return;
  // Only the presence of parameter 0 is required. If it holds no chassis, the event still goes
  // out, with an empty name.
  QZAnalyticsEvents::MainUI::LogBossOutEnergy(AnalyticsManager(), ChassisName(p[0]));
}

void PVPAnalyticsEmitter::BossOutEnergyAlert(const EventParams& p) {
  if (!p.Has(0)) return;
  // The status is optional, unlike the slot in parameter 0: without it the alert is still
  // reported, with an empty status.
  const std::string status = p.TryGet<std::string>(1).value_or("");
  QZAnalyticsEvents::MainUI::LogBossOutEnergyAlert(AnalyticsManager(), ChassisName(p[0]), status);
}

void PVPAnalyticsEmitter::PowerDilemma(const EventParams& p) {
  if (!p.Has(0)) return;
  QZAnalyticsEvents::MainUI::LogPowerDilemma(AnalyticsManager(), "PowerDilemma", p.Get<std::string>(0),
                                             "Automatically");
}

void PVPAnalyticsEmitter::PopupGroup(const EventParams& p) {
  if (!p.Has(0) || !p.Has(1) || !p.Has(2)) return;
  QZAnalyticsEvents::MainUI::LogPopupGroup(AnalyticsManager(), ArenaNumber(), p.Get<std::string>(0),
                                           p.Get<std::string>(1), p.Get<std::string>(2));
}

void PVPAnalyticsEmitter::RVShow(const EventParams& p) {
  if (!p.Has(0) || !p.Has(1)) return;
  QZAnalyticsEvents::MainUI::LogRVShow(AnalyticsManager(), ArenaNumber(), p.Get<std::string>(0), p.Get<std::string>(1));
}

// ---- Purchases

void PVPAnalyticsEmitter::StarterPackIAP(const EventParams& p) {
  const Ref<IAPProductSO> product = p.Find<IAPProductSO>(0);
  if (!product) return;
  // The price is sent as whole cents through PriceInCents, and the place is fixed to "IAP_Popup",
  // as this handler receives no flag for where the purchase was made.
  QZAnalyticsEvents::IAPEvent::IAPPurchaseComplete(AnalyticsManager(), "USD", PriceInCents(product->price),
                                                   EnumName(product->itemType), product->productName, "IAP_Popup",
                                                   MakeAnalyticsParameters());
}

void PVPAnalyticsEmitter::IAPPackPurchased(const EventParams& p) {
  if (!p.Has(0) || !p.Has(1)) return;
  const Ref<IAPProductSO> product = p.Get<Ref<IAPProductSO>>(0);
  if (!product) return;
  const bool fromPopup = p.Get<bool>(1);
  // The group name is joined to the item ID with no separator, so an ID "pack" in group "B" is
  // reported as "packB".
  QZAnalyticsEvents::IAPEvent::IAPPurchaseComplete(AnalyticsManager(), "USD", PriceInCents(product->price),
                                                   EnumName(product->shopPackType), product->itemID + groupName,
                                                   fromPopup ? "Popup" : "Shop", MakeAnalyticsParameters());
  // The same purchase is raised a second time for the Firebase listeners, which get another word
  // for the popup: "Main UI" here against "Popup" above.
  RaiseAnalytics(LogFirebaseEventCode::IAPLocationPuchased, Ref<Object>(product),
                 std::string(fromPopup ? "Main UI" : "Shop"));
}

// ---- Interstitials

void PVPAnalyticsEmitter::InterstitialReport(const EventParams& p, bool shown) {
  // Reads parameter 0 without checking that it is there, so callers must do that first. Other
  // kinds of ads are ignored.
  if (p.Get<AdsType>(0) != AdsType::Interstitial) return;
  const std::string member = p.Has(1) ? EnumName(p.Get<AdsLocation>(1)) : std::string();
  // The name is what follows the first underscore, and later ones are kept: a member "A_B_C" gives
  // "B_C". With group "X" in arena 3 the placement becomes "ISX_A3_B_C". A member without an
  // underscore is used whole.
  const size_t underscore = member.find('_');
  const std::string name = underscore == std::string::npos ? member : member.substr(underscore + 1);
  const std::string placement = fmt::format("IS{}_A{}_{}", groupName, ArenaNumber(), name);
  if (shown) {
    QZAnalyticsEvents::AdEvents::CustomShowInterstitialAdCompleted(AnalyticsManager(), placement);
  } else {
    QZAnalyticsEvents::AdEvents::CustomRewardReceivedInterstitialAdCompleted(AnalyticsManager(), placement);
  }
}

void PVPAnalyticsEmitter::OnShowAdInterstitial(const EventParams& p) {
  if (!p.Has(0)) return;
  InterstitialReport(p, true);
}

void PVPAnalyticsEmitter::OnCloseAdInterstitial(const EventParams& p) {
  // Parameter 2 must be present and true for the close to be reported; a missing flag counts as
  // false. The location is required here, while OnShowAdInterstitial reports without one and
  // leaves the end of the placement empty.
  if (!p.Has(0) || !p.Has(1) || !p.TryGet<bool>(2).value_or(false)) return;
  InterstitialReport(p, false);
}

}  // namespace qz
