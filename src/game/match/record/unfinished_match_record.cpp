#include "game/match/record/unfinished_match_record.h"

#include "engine/storage/preferences.h"
#include "game/economy/currency_manager.h"
#include "game/economy/wallet.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/framework/scenes/object_find_cache.h"
#include "game/items/modules/reward_modules.h"
#include "game/match/arenas/pvp_arena_so.h"
#include "game/match/match_events.h"
#include "game/match/record/qz_pvp_match.h"
#include "game/match/record/qz_pvp_match_manager.h"
#include "game/progression/trophy_road/arena_variables.h"

namespace qz {

ENGINE_DESCRIBE(UnfinishedMatchRecord) { FIELD(highestArena); }

namespace {
// The record is a handful of preferences, written when the fight starts and removed when it ends.
constexpr std::string_view kArenaKey = "UnfinishedMatch_Arena";
constexpr std::string_view kMedalsKey = "UnfinishedMatch_Medals";
constexpr std::string_view kNumberKey = "UnfinishedMatch_Number";
constexpr std::string_view kCountKey = "UnfinishedMatch_Count";  ///< Fights started ever, for the claim keys.

void Forget() {
  Preferences::DeleteKey(kArenaKey);
  Preferences::DeleteKey(kMedalsKey);
  Preferences::DeleteKey(kNumberKey);
}
}  // namespace

bool UnfinishedMatchRecord::HasRecord() { return Preferences::GetInt(kNumberKey) > 0; }

bool UnfinishedMatchRecord::SettleLeftMatch() {
  if (!HasRecord()) {
    Forget();
    return false;
  }
  const int number = Preferences::GetInt(kNumberKey);
  const float loss = std::max(0.f, Preferences::GetFloat(kMedalsKey));
  const std::string arenaPath = Preferences::GetString(kArenaKey);
  const Ref<PvPArenaSO> arena = arenaPath.empty() ? nullptr : Content::TryLoad<PvPArenaSO>(arenaPath);
  const Ref<CurrencyManager> wallet = CurrencyManager::Instance();
  const float balance =
      wallet && wallet->GetCurrencySO(CurrencyType::Medal) ? wallet->GetCurrencySO(CurrencyType::Medal)->value() : 0.f;
  const float taken = std::min(balance, loss);  // As the end screen: never more than there is.
  Wallet::Transaction left(ResourceLocation::BattlePvP, fmt::format("Arena {} Left", (arena ? arena->index() : 0) + 1));
  if (taken > 0.f) left.Spend(CurrencyType::Medal, taken);
  left.Then([arena] {
    if (arena) arena->SetTotalNumOfAbandonedMatches(arena->totalNumOfAbandonedMatches() + 1);
    Forget();
  });
  left.Claim(fmt::format("left_match/{}", number));
  if (!left.Commit()) Forget();  // Already settled before a kill took the rest: nothing is paid twice.
  return true;
}

void UnfinishedMatchRecord::OnCreate() {
  GameEventHandler::AddActionEvent(QZLevelEventCode::OnLevelStart, this, &UnfinishedMatchRecord::OnLevelStart);
  // Once the fight is over, or left with the button, the end screen books the result itself.
  GameEventHandler::AddActionEvent(QZLevelEventCode::OnLevelEnded, this, &UnfinishedMatchRecord::OnFightOver);
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnLeaveInMiddleOfMatch, this, &UnfinishedMatchRecord::OnFightOver);
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnFinalRoundCompleted, this, &UnfinishedMatchRecord::OnFightOver);
}

void UnfinishedMatchRecord::OnStart() { SettleLeftMatch(); }

void UnfinishedMatchRecord::OnDestroy() {
  GameEventHandler::RemoveActionEvent(QZLevelEventCode::OnLevelStart, this);
  GameEventHandler::RemoveActionEvent(QZLevelEventCode::OnLevelEnded, this);
  GameEventHandler::RemoveActionEvent(QZPvPEventCode::OnLeaveInMiddleOfMatch, this);
  GameEventHandler::RemoveActionEvent(QZPvPEventCode::OnFinalRoundCompleted, this);
}

void UnfinishedMatchRecord::OnLevelStart() {
  const Ref<QZPvPMatchManager> manager = ObjectFindCache<QZPvPMatchManager>::Get();
  const auto match = manager ? std::dynamic_pointer_cast<QZPvPMatch>(manager->GetCurrentMatchOfPlayer()) : nullptr;
  if (!match || match->isCompleted()) return;
  // What the end screen of a loss takes: a duel's from its arena, a battle's from the highest arena reached.
  Ref<PvPArenaSO> arena;
  if (match->mode() == Mode::Normal) arena = match->arenaSO();
  if (match->mode() == Mode::Battle) arena = highestArena ? highestArena->value() : nullptr;
  if (!arena) return;
  const auto punishment = arena->GetPunishment<CurrencyPunishmentModule>(
      [](const CurrencyPunishmentModule& each) { return each.currencyType == CurrencyType::Medal; });
  const int number = Preferences::GetInt(kCountKey) + 1;
  Preferences::SetInt(kCountKey, number);
  Preferences::SetInt(kNumberKey, number);
  Preferences::SetString(kArenaKey, match->arenaSO() ? match->arenaSO()->path() : "");
  Preferences::SetFloat(kMedalsKey, punishment ? punishment->amount : 0.f);
}

void UnfinishedMatchRecord::OnFightOver() { Forget(); }

}  // namespace qz
