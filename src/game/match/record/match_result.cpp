/*
 * Decides a match's result as a plain value first and moves currency later. OfDuel and OfBattle
 * take a fresh key, copy the robots' scores and fix the signed medals, the coins and the places
 * they are booked under. Pay then commits those amounts under the key, and PayVideoMultiplier
 * commits its extra under a second key derived from it. OpenBox depends on Pay having run, since
 * it looks for the preference that Pay writes.
 */
#include "game/match/record/match_result.h"

#include <algorithm>

#include "engine/storage/preferences.h"
#include "game/economy/currency_manager.h"
#include "game/economy/wallet.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/helpers/number_helpers.h"
#include "game/items/modules/reward_modules.h"
#include "game/match/arenas/qz_pvp_arena_so.h"
#include "game/packs/dock/pack_dock_manager.h"
#include "game/packs/model/gacha_pack.h"
#include "game/packs/packs_events.h"
#include "game/progression/identity/personal_info.h"
#include "game/robot/health/player_kda.h"
#include "game/robot/qz_robot.h"

namespace qz {
namespace {

// Numbers the matches whose results were decided, so that each has a claim of its own. A number taken by a run that
// was killed before it paid is taken again: nothing was paid under it.
std::string NextKey() {
  constexpr std::string_view kCounter = "MatchResult_Number";
  const int number = Preferences::GetInt(kCounter) + 1;
  // Stored before anything is paid, so two results decided in a row never share a key: a stored 7
  // gives "match/8", then "match/9".
  Preferences::SetInt(kCounter, number);
  return fmt::format("match/{}", number);
}

// Null robots are skipped, so the list can be shorter than `robots`. Without personal info the
// object's name stands in and the contestant cannot be local; without a KDA the scores stay 0.
std::vector<MatchResult::Contestant> ContestantsOf(const std::vector<Ref<QZRobot>>& robots) {
  std::vector<MatchResult::Contestant> contestants;
  for (const Ref<QZRobot>& robot : robots) {
    if (!robot) continue;
    MatchResult::Contestant each;
    const auto info = robot->PersonalInfo();
    each.name = info ? info->name() : robot->object()->name();
    each.isLocal = info && info->isLocal();
    each.team = robot->TeamId();
    if (const auto& kda = robot->GetPlayerKDA()) {
      each.kills = kda->Kills;
      each.assists = kda->Assists;
      each.deaths = kda->Deaths;
    }
    contestants.push_back(std::move(each));
  }
  return contestants;
}

int KillsOfLocal(const std::vector<MatchResult::Contestant>& contestants) {
  const auto local = std::ranges::find_if(contestants, &MatchResult::Contestant::isLocal);
  return local == contestants.end() ? 0 : local->kills;
}

// Gives 0 without a wallet or a medal currency, and MedalLoss then takes nothing.
float MedalBalance() {
  const Ref<CurrencyManager> wallet = CurrencyManager::Instance();
  const Ref<CurrencySO> medals = wallet ? wallet->GetCurrencySO(CurrencyType::Medal) : nullptr;
  return medals ? medals->value() : 0.f;
}

// A loss above the balance would be refused whole; the player loses, and sees, what there is.
float MedalLoss(float loss) { return -std::clamp(MedalBalance(), 0.f, RoundHalfEven(loss)); }

// Arenas are numbered from 1 here, so a missing arena reads the same as the one with index 0.
std::string ArenaNumber(const Ref<PvPArenaSO>& arena) { return fmt::format("{}", (arena ? arena->index() : 0) + 1); }

}  // namespace

// Outside Normal mode a prize of 100 coins becomes 200, 100, 50 and 0 for ranks 1 to 4. Third
// place still earns coins but no medals.
float MatchResult::RewardMultiplier(Mode mode, CurrencyType currency, int rank) {
  if (mode == Mode::Normal) return 1.f;
  switch (rank) {
    case 1:
      return 2.f;
    case 2:
      return 1.f;
    case 3:
      return currency == CurrencyType::Medal ? 0.f : 0.5f;
    default:
      return 0.f;
  }
}

// Outside Normal mode ranks 1 to 3 lose nothing, and neither does a rank beyond 6, which falls to
// the default.
float MatchResult::LoseMedalMultiplier(Mode mode, int rank) {
  if (mode == Mode::Normal) return 1.f;
  switch (rank) {
    case 4:
      return 0.5f;
    case 5:
    case 6:
      return 1.f;
    default:
      return 0.f;
  }
}

MatchResult MatchResult::OfDuel(Ref<PvPArenaSO> arena, Mode mode, bool victory, int rank,
                                const std::vector<Ref<QZRobot>>& robots) {
  MatchResult result;
  result.key = NextKey();
  result.mode = mode;
  result.victory = victory;
  result.rank = rank;
  result.contestants = ContestantsOf(robots);
  result.kills = KillsOfLocal(result.contestants);
  const ResourceLocation location = mode == Mode::Normal ? ResourceLocation::SinglePvP : ResourceLocation::BattlePvP;
  result.medalPlace = ResourceLocationProvider(location, "Arena " + ArenaNumber(arena) + " Lose");
  result.coinPlace = ResourceLocationProvider(location, "A" + ArenaNumber(arena));
  // The key, scores and places are set by now, so a result without an arena can still be claimed,
  // with no medals or coins.
  if (!arena) return result;
  if (victory) {
    result.medalMultiplier = RewardMultiplier(mode, CurrencyType::Medal, rank);
    if (const auto medals = arena->CurrencyReward(CurrencyType::Medal))
      result.medals = RoundHalfEven(medals->amount * result.medalMultiplier);
  } else {
    result.medalMultiplier = LoseMedalMultiplier(mode, rank);
    // A loss of 50 at rank 4 outside Normal mode is halved to 25; a player holding 10 medals then
    // gets -10.
    if (const auto loss = arena->GetPunishment<CurrencyPunishmentModule>())
      result.medals = MedalLoss(loss->amount * result.medalMultiplier);
  }
  if (!victory) return result;
  if (mode == Mode::Battle) {
    // The pool's reward already depends on the rank, so no factor is applied and coinMultiplier
    // stays 1. An arena of another type pays 0 coins.
    const Ref<QZPvPArenaSO> pool = arena.As<QZPvPArenaSO>();
    result.coins = pool ? RoundHalfEven(pool->GetBattleRoyaleCoinReward(rank)) : 0.f;
  } else {
    result.coinMultiplier = RewardMultiplier(mode, CurrencyType::Standard, rank);
    if (const auto coins = arena->CurrencyReward(CurrencyType::Standard))
      result.coins = RoundHalfEven(coins->amount * result.coinMultiplier);
  }
  return result;
}

MatchResult MatchResult::OfBattle(Ref<PvPArenaSO> medalArena, Ref<PvPArenaSO> coinArena, bool victory,
                                  const std::vector<Ref<QZRobot>>& robots) {
  MatchResult result;
  result.key = NextKey();
  result.mode = Mode::Battle;
  result.victory = victory;
  result.contestants = ContestantsOf(robots);
  result.kills = KillsOfLocal(result.contestants);
  // Everybody comes back in a battle, so the order of dropping out says nothing; the place is the one the board
  // shows, by KDA among all robots, sharing a place with those level.
  const auto kdaOf = [](const Ref<QZRobot>& robot) {
    return robot && robot->GetPlayerKDA() ? robot->GetPlayerKDA()->GetKDA() : 0.f;
  };
  const auto mine = std::ranges::find_if(robots, [](const Ref<QZRobot>& robot) {
    const auto info = robot ? robot->PersonalInfo() : nullptr;
    return info && info->isLocal();
  });
  // Only strictly better scores count, so KDAs of 5, 3, 3 and 1 give places 1, 2, 2 and 4. Without
  // a local robot the rank keeps its default of 1.
  if (mine != robots.end()) {
    const float own = kdaOf(*mine);
    result.rank = 1 + static_cast<int>(std::ranges::count_if(
                          robots, [&](const Ref<QZRobot>& robot) { return robot && kdaOf(robot) > own; }));
  }
  result.medalPlace = ResourceLocationProvider(ResourceLocation::BattlePvP, "ID");
  result.coinPlace = ResourceLocationProvider(ResourceLocation::BattlePvP, "A" + ArenaNumber(coinArena));
  if (victory) {
    if (const auto medals = medalArena ? medalArena->CurrencyReward(CurrencyType::Medal) : nullptr)
      result.medals = RoundHalfEven(static_cast<float>(medals->amount));
    // A battle pays the share of its own arena's prize pool that the player's place earns.
    const Ref<QZPvPArenaSO> pool = coinArena.As<QZPvPArenaSO>();
    result.coins = pool ? RoundHalfEven(pool->GetBattleRoyaleCoinReward(result.rank)) : 0.f;
  } else if (medalArena) {
    // Picks the medal punishment by its currency, where OfDuel asks for the module without a
    // filter.
    const auto loss = medalArena->GetPunishment<CurrencyPunishmentModule>(
        [](const CurrencyPunishmentModule& each) { return each.currencyType == CurrencyType::Medal; });
    if (loss) result.medals = MedalLoss(loss->amount);
  }
  return result;
}

// Looks up the bare key, so a paid video extra, claimed under its own key, does not count.
bool MatchResult::IsPaid() const { return Wallet::IsClaimed(key); }

// The sign of the medals picks the operation: -10 becomes a Spend of 10, and 0 adds no step.
// Currency, the caller's gifts and the box marker share one Commit, so a repeated claim must not
// hand out any of them again.
bool MatchResult::Pay(std::function<void()> alsoGive) const {
  Wallet::Transaction payment(coinPlace.GetLocation(), coinPlace.GetItemId());
  if (medals > 0) payment.Acquire(CurrencyType::Medal, medals, &medalPlace);
  if (medals < 0) payment.Spend(CurrencyType::Medal, -medals, &medalPlace);
  if (coins > 0) payment.Acquire(CurrencyType::Standard, coins, &coinPlace);
  payment.Then(std::move(alsoGive));
  // A box to be opened on the spot is paid now too: until it is opened, it waits, and the next start docks it.
  if (box) payment.Then([guid = box->guid()] { Preferences::SetString(PackDockManager::kUnopenedBoxKey, guid); });
  return payment.Claim(key).Commit();
}

// The stored guid is the guard: Pay writes it and the opening step deletes it, so a call before
// Pay or after a successful opening finds no match and returns false.
bool MatchResult::OpenBox() const {
  if (!box || Preferences::GetString(PackDockManager::kUnopenedBoxKey) != box->guid()) return false;
  Wallet::Transaction open(ResourceLocation::Box, box->GetDisplayName());
  open.Then([pack = box] {
    Preferences::DeleteKey(PackDockManager::kUnopenedBoxKey);
    GameEventHandler::Invoke(UnpackEventCode::OnUnpackStart, nullptr, GachaPackList{pack}, nullptr, false);
  });
  return open.Commit();
}

float MatchResult::CoinsTimes(float factor) const { return RoundHalfEven(coins * factor); }

// Pays just the difference, as Pay covers the base: 20 coins at a factor of 1.5 make 30, so 10 are
// added. The "/video" suffix keeps this claim apart from the match's own.
bool MatchResult::PayVideoMultiplier(float factor, const std::string& kind) const {
  const float extra = RoundHalfEven(CoinsTimes(factor) - coins);
  Wallet::Transaction payment(ResourceLocation::RV, "Multiplier" + kind);
  if (extra > 0) payment.Acquire(CurrencyType::Standard, extra);
  return payment.Claim(key + "/video").Commit();
}

}  // namespace qz
