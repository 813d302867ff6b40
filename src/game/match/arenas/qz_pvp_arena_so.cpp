/*
 * Reads and writes an arena's coin and medal amounts, match counters, mode settings and stages,
 * looking values up at call time instead of caching them. The amounts live in the arena's reward,
 * punishment and requirement modules, so the static helpers find the matching module and change it
 * in place. Match counts are kept per mode under keys from CounterKey(), and totals are summed
 * from them. matchTime() and numOfContestant() take the mode from m_ChosenModeVariable and its
 * entry from ModeConfig(), so both must be set up before they are called.
 */
#include "game/match/arenas/qz_pvp_arena_so.h"

#include <cmath>

#include "engine/render/materials/material.h"
#include "engine/render/texture/sprite.h"
#include "game/home/mode_variable.h"
#include "game/items/parts/qz_chassis_so.h"
#include "game/items/parts/qz_wheel_so.h"
#include "game/items/requirements.h"
#include "game/packs/model/qz_scripted_gacha_packs.h"

namespace qz {

namespace {

// The arena is const, yet the module comes back through a pointer to a mutable object, so the
// getters and SetLostNumOfTrophies() can share this lookup. Punishments in any other currency are
// passed over, and callers must handle a null result.
std::shared_ptr<CurrencyPunishmentModule> MedalPunishment(const PvPArenaSO& arena) {
  return arena.GetPunishment<CurrencyPunishmentModule>(
      [](const CurrencyPunishmentModule& punishment) { return punishment.currencyType == CurrencyType::Medal; });
}

std::shared_ptr<Requirement_Currency> MedalsToUnlock(const PvPArenaSO& arena) {
  return arena.GetUnlockRequirement<Requirement_Currency>(
      [](const Requirement_Currency& requirement) { return requirement.currencyType == CurrencyType::Medal; });
}

// By default nearbyint sends ties to the even neighbour: 2.5 gives 2 and 3.5 gives 4. A bare cast
// would cut 2.9 down to 2.
int RoundHalfToEven(float value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

int QZArenaCurrencyValues::WonNumOfCoins(const PvPArenaSO& arena) {
  const auto reward = arena.CurrencyReward(CurrencyType::Standard);
  return reward ? reward->amount : 0;
}

void QZArenaCurrencyValues::SetWonNumOfCoins(PvPArenaSO& arena, int coins) {
  if (const auto reward = arena.CurrencyReward(CurrencyType::Standard)) reward->amount = coins;
}

int QZArenaCurrencyValues::WonNumOfTrophies(const PvPArenaSO& arena) {
  const auto reward = arena.CurrencyReward(CurrencyType::Medal);
  return reward ? reward->amount : 0;
}

void QZArenaCurrencyValues::SetWonNumOfTrophies(PvPArenaSO& arena, int medals) {
  if (const auto reward = arena.CurrencyReward(CurrencyType::Medal)) reward->amount = medals;
}

int QZArenaCurrencyValues::LostNumOfTrophies(const PvPArenaSO& arena) {
  const auto punishment = MedalPunishment(arena);
  return punishment ? RoundHalfToEven(punishment->amount) : 0;
}

void QZArenaCurrencyValues::SetLostNumOfTrophies(PvPArenaSO& arena, int medals) {
  if (const auto punishment = MedalPunishment(arena)) punishment->amount = static_cast<float>(medals);
}

// Keeps the fraction that LostNumOfTrophies() rounds away: an amount of 2.5 gives 2.5 here and 2
// there.
float QZArenaCurrencyValues::LostNumOfPoints(const PvPArenaSO& arena) {
  const auto punishment = MedalPunishment(arena);
  return punishment ? punishment->amount : 0.f;
}

int QZArenaCurrencyValues::RequiredNumOfTrophiesToUnlock(const PvPArenaSO& arena) {
  const auto requirement = MedalsToUnlock(arena);
  return requirement ? RoundHalfToEven(requirement->requiredAmountOfCurrency) : 0;
}

void QZArenaCurrencyValues::SetRequiredNumOfTrophiesToUnlock(PvPArenaSO& arena, int medals) {
  if (const auto requirement = MedalsToUnlock(arena))
    requirement->requiredAmountOfCurrency = static_cast<float>(medals);
}

ENGINE_DESCRIBE(QZPvPArenaSO) {
  FIELD(m_PricePoolDistribute);
  FIELD(m_BattleBetArenaBG);
  FIELD(m_BattleBetArenaLogo);
  FIELD_AS(m_Stages, "stages");
  FIELD(m_BattleBetPatternColor);
  // Required because chosenMode() dereferences it without a null check.
  REQUIRED(m_ChosenModeVariable);
  FIELD(m_LogoArena);
  FIELD(m_boardSpriteArena);
  FIELD(m_ModeConfigs);
  FIELD(m_ProfileTable_Normal);
  FIELD(m_ProfileTable_PlayerBias);
  FIELD(m_ProfileTable_OpponentBias);
  FIELD(m_ProfileTable_Normal_Battle);
  FIELD(m_ProfileTable_PlayerBias_Battle);
  FIELD(m_ProfileTable_OpponentBias_Battle);
  FIELD_AS(m_BattleBuffInfo, "battleBuffInfo");
  FIELD(chassisParts);
  FIELD(upperParts);
  FIELD(frontParts);
  FIELD(wheelParts);
  FIELD(specialBots);
  FIELD(transformBots);
  FIELD(thresholdNumOfLostMatchesInColumn_Normal);
  FIELD(thresholdNumOfWonMatchesInColumn_Normal);
  FIELD(thresholdNumOfLostMatchesInColumn_Battle);
  FIELD(thresholdNumOfWonMatchesInColumn_Battle);
  FIELD(numOfHardCodedMatches);
  FIELD(numOfHardCodedMatchesBattle);
  FIELD(scriptedBots);
  FIELD(battleScriptedBots);
  FIELD(insideColor);
  FIELD(outsideColor);
  FIELD(patternSprite);
  FIELD(patternTintColor);
  FIELD(scriptedGachaBoxes);
}

void QZPvPArenaSO::OnEnable() {
  Base::OnEnable();
  // The arena itself serves as the provider, through GetItemId() and GetLocation(). An arena
  // without a random pack reward skips this.
  if (const auto packs = GetReward<RandomGachaPackRewardModule>()) packs->resourceLocationProvider.emplace(*this);
}

// Battle wins, for example, live under "_TotalNumOfWonMatches_Battle". Boss has no suffix of its
// own and falls into "_Others", as would any further mode, so those would share one count.
// Changing a suffix cuts the code off from counts written under the old key.
std::string QZPvPArenaSO::CounterKey(std::string_view counter, Mode mode) {
  const char* suffix = mode == Mode::Normal ? "_Normal" : mode == Mode::Battle ? "_Battle" : "_Others";
  return std::string(counter) + suffix;
}

Mode QZPvPArenaSO::chosenMode() const { return m_ChosenModeVariable->value(); }

// Returns a reference into m_ModeConfigs, so it must not outlive the entry. The exception names
// both the arena and the mode to make a missing entry easy to find.
const MatchConfig& QZPvPArenaSO::ModeConfig(Mode mode) const {
  const MatchConfig* config = m_ModeConfigs.Find(mode);
  if (!config) throw std::runtime_error(fmt::format("{} has no match configuration for {}", name(), EnumName(mode)));
  return *config;
}

int QZPvPArenaSO::totalNumOfWonMatches() const {
  return totalNumOfWonMatches(Mode::Normal) + totalNumOfWonMatches(Mode::Battle) + totalNumOfWonMatches(Mode::Boss);
}

// Only the chosen mode's counter moves, by the gap between the new and the old total. With Normal
// 5, Battle 3 and Boss 2, setting 12 while Battle is chosen writes 3 + 12 - 10 = 5, and the sum
// becomes 12. This relies on the chosen mode being one of the three that the total adds up.
void QZPvPArenaSO::SetTotalNumOfWonMatches(int value) {
  const Mode mode = chosenMode();
  SetTotalNumOfWonMatches(mode, totalNumOfWonMatches(mode) + value - totalNumOfWonMatches());
}

int QZPvPArenaSO::totalNumOfLostMatches() const {
  return totalNumOfLostMatches(Mode::Normal) + totalNumOfLostMatches(Mode::Battle) + totalNumOfLostMatches(Mode::Boss);
}

void QZPvPArenaSO::SetTotalNumOfLostMatches(int value) {
  const Mode mode = chosenMode();
  SetTotalNumOfLostMatches(mode, totalNumOfLostMatches(mode) + value - totalNumOfLostMatches());
}

int QZPvPArenaSO::totalNumOfAbandonedMatches() const {
  return totalNumOfAbandonedMatches(Mode::Normal) + totalNumOfAbandonedMatches(Mode::Battle) +
         totalNumOfAbandonedMatches(Mode::Boss);
}

void QZPvPArenaSO::SetTotalNumOfAbandonedMatches(int value) {
  const Mode mode = chosenMode();
  SetTotalNumOfAbandonedMatches(mode, totalNumOfAbandonedMatches(mode) + value - totalNumOfAbandonedMatches());
}

// Abandoned matches count as played, so 4 won, 3 lost and 1 abandoned give 8.
int QZPvPArenaSO::totalNumOfPlayedMatches_Normal() const {
  return totalNumOfWonMatches(Mode::Normal) + totalNumOfLostMatches(Mode::Normal) +
         totalNumOfAbandonedMatches(Mode::Normal);
}

int QZPvPArenaSO::totalNumOfPlayedMatches_Battle() const {
  return totalNumOfWonMatches(Mode::Battle) + totalNumOfLostMatches(Mode::Battle) +
         totalNumOfAbandonedMatches(Mode::Battle);
}

float QZPvPArenaSO::BattleRoyaleEntryFee() const {
  const auto fee = CurrencyEntryFee(CurrencyType::Standard);
  return fee ? fee->requiredAmountOfCurrency : 0.f;
}

void QZPvPArenaSO::SetBattleRoyaleEntryFee(float coins) {
  if (const auto fee = CurrencyEntryFee(CurrencyType::Standard)) fee->requiredAmountOfCurrency = coins;
}

// Uses the Battle entry whichever mode is chosen: a fee of 100 with 6 contestants gives 600.
// Without an entry for Battle this throws, even when the fee is 0.
float QZPvPArenaSO::BattleRoyaleCoinBetPool() const {
  return BattleRoyaleEntryFee() * static_cast<float>(ModeConfig(Mode::Battle).numOfContestant());
}

float QZPvPArenaSO::GetBattleRoyaleCoinReward(int rank) const {
  // With a split of 300, 200 and 100, rank 3 reads index 2 and gives 100, while ranks 0 and 4 fail
  // the check and give 0.
  const bool inSplit = rank >= 1 && rank <= static_cast<int>(m_PricePoolDistribute.size());
  return inSplit ? m_PricePoolDistribute[rank - 1] : 0.f;
}

StageContainer* QZPvPArenaSO::FindStageContainer(Mode mode) {
  for (StageContainer& container : m_Stages) {
    if (container.mode != mode) continue;
    // Filled in only when empty, so a container that already names an arena keeps it. The loop
    // walks by reference, which makes the change stay in m_Stages.
    if (!container.arenaSO) container.arenaSO = Ref<PvPArenaSO>(this);
    // Points into the vector, so adding or removing stages can invalidate it.
    return &container;
  }
  return nullptr;
}

}  // namespace qz
