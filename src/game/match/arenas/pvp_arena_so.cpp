/*
 * Works out an arena's place, mode, entry terms and rewards from its ladder and its own lists, and
 * carries out the entry payment, the rewards and the punishments. The match counters are not held
 * in the object but read from and written to the preference store on each call. Entering, winning
 * and losing are separate calls, so the caller decides when each takes effect.
 */
#include "game/match/arenas/pvp_arena_so.h"

#include "engine/storage/preferences.h"
#include "game/items/requirements.h"
#include "game/match/arenas/pvp_tournament_so.h"

namespace qz {

ENGINE_DESCRIBE(PvPArenaSO) {
  FIELD(m_NumOfRounds);
  FIELD(m_Tournament);
  FIELD(m_EntryRequirementTree);
  FIELD(m_RewardItems);
  FIELD(m_Punishments);
}

void PvPArenaSO::AfterRead() {
  Base::AfterRead();
  // Modules are tied to this arena only after the base has finished reading.
  for (const auto& reward : m_RewardItems) reward->BindTo(this);
  for (const auto& punishment : m_Punishments) punishment->BindTo(this);
}

int PvPArenaSO::index() const {
  if (!m_Tournament) return -1;
  const auto& arenas = m_Tournament->arenas();
  // The cast only serves to build a Ref for the comparison; the arena is not changed. The third
  // arena in the list gives 2.
  const auto found = std::ranges::find(arenas, Ref<PvPArenaSO>(const_cast<PvPArenaSO*>(this)));
  return found == arenas.end() ? -1 : static_cast<int>(found - arenas.begin());
}

int PvPArenaSO::totalNumOfPlayedMatches() const {
  return totalNumOfWonMatches() + totalNumOfLostMatches() + totalNumOfAbandonedMatches();
}

Ref<GachaPacksCollection> PvPArenaSO::gachaPackCollection() const {
  const auto packs = GetReward<RandomGachaPackRewardModule>();
  return packs ? packs->gachaPackCollection() : nullptr;
}

bool PvPArenaSO::isTournament() const { return m_Tournament && m_Tournament->isTournament(); }

PvPTournamentMode PvPArenaSO::mode() const {
  // An arena without a ladder counts as a single match, in line with isTournament, which is false
  // then.
  return m_Tournament ? m_Tournament->mode() : PvPTournamentMode::SingleMatch;
}

Requirements PvPArenaSO::entryRequirements() const {
  return Requirement::GetAvailableLeafRequirements(m_EntryRequirementTree);
}

// Gathers the prices of the requirements into one transaction and commits it once. It does not
// check that they are met; IsMeetEntryRequirements answers that.
void PvPArenaSO::ExecuteEntryRequirements() {
  Wallet::Transaction entry(ResourceLocation::None, "");
  AddPricesTo(entryRequirements(), entry);
  entry.Commit();
}

std::shared_ptr<CurrencyRewardModule> PvPArenaSO::CurrencyReward(CurrencyType currency) const {
  return GetReward<CurrencyRewardModule>(
      [currency](const CurrencyRewardModule& reward) { return reward.currencyType == currency; });
}

std::shared_ptr<Requirement_Currency> PvPArenaSO::CurrencyEntryFee(CurrencyType currency) const {
  return GetEntryRequirement<Requirement_Currency>(
      [currency](const Requirement_Currency& requirement) { return requirement.currencyType == currency; });
}

void PvPArenaSO::TakePunishments() {
  for (const auto& punishment : m_Punishments) punishment->TakePunishment();
}

void PvPArenaSO::GrantRewards(const std::function<bool(const RewardModule&)>& accepts) {
  for (const auto& reward : m_RewardItems) {
    if (!accepts || accepts(*reward)) reward->GrantReward();
  }
}

// The key is the guid followed by the suffix, so arenas count apart from each other. WriteCounter
// must build the same key, and changing a guid or suffix would leave the saved totals behind.
int PvPArenaSO::ReadCounter(std::string_view suffix) const { return Preferences::GetInt(guid() + std::string(suffix)); }

void PvPArenaSO::WriteCounter(std::string_view suffix, int value) const {
  Preferences::SetInt(guid() + std::string(suffix), value);
}

}  // namespace qz
