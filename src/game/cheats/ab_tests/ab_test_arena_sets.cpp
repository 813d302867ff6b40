/*
 * Copies the values of one test group over the arena, matchmaking and trophy road assets that the
 * sets refer to. InjectData takes the group's index, finds its entry with the bounds-checked at(),
 * and overwrites the asset in place without keeping the former values. For arenas, ArenaData
 * carries the values both ways: RetrieveDataFromArena fills an entry from an asset, and InjectInto
 * writes it back.
 */
#include "game/cheats/ab_tests/ab_test_arena_sets.h"

#include "game/items/parts/qz_chassis_so.h"
#include "game/items/parts/qz_wheel_so.h"
#include "game/match/arenas/pvp_tournament_so.h"
#include "game/match/arenas/qz_empty_pvp_arena_so.h"
#include "game/match/arenas/qz_pvp_arena_so.h"
#include "game/match/matchmaking/qz_pvp_match_making_so.h"
#include "game/packs/model/qz_scripted_gacha_packs.h"
#include "game/progression/trophy_road/qz_trophy_road_so.h"

namespace qz {

ENGINE_DESCRIBE(ArenaData) {
  FIELD(NumOfRounds);
  FIELD(WonNumOfTrophies);
  FIELD(LostNumOfTrophies);
  FIELD(RequiredNumOfTrophiesToUnlock);
  FIELD(ChassisParts);
  FIELD(UpperParts);
  FIELD(FrontParts);
  FIELD(WheelParts);
  FIELD(SpecialBots);
  FIELD(ScriptedGachaBoxes);
}
ENGINE_DESCRIBE(ArenaDataTierGroup) { FIELD(tiers); }

// The three trophy numbers are read for either kind of arena, the rest by its concrete type. For a
// placeholder arena the part lists, special bots and boxes are left as they were, so start from a
// fresh ArenaData if old contents must not linger.
void ArenaData::RetrieveDataFromArena(const Ref<PvPArenaSO>& arena) {
  WonNumOfTrophies = QZArenaCurrencyValues::WonNumOfTrophies(*arena);
  LostNumOfTrophies = QZArenaCurrencyValues::LostNumOfTrophies(*arena);
  RequiredNumOfTrophiesToUnlock = QZArenaCurrencyValues::RequiredNumOfTrophiesToUnlock(*arena);
  if (const Ref<QZEmptyPvPArenaSO> empty = arena.As<QZEmptyPvPArenaSO>()) {
    NumOfRounds = empty->NumOfRounds();
    return;
  }
  const Ref<QZPvPArenaSO> full = arena.As<QZPvPArenaSO>();
  if (!full) return;
  NumOfRounds = full->NumOfRounds();
  ChassisParts = full->ChassisParts();
  UpperParts = full->UpperParts();
  FrontParts = full->FrontParts();
  WheelParts = full->WheelParts();
  SpecialBots = full->SpecialBots();
  ScriptedGachaBoxes = full->ScriptedGachaBoxes();
}

// Mirrors RetrieveDataFromArena field by field, so a value added to one belongs in the other too.
// The entry is const and can be injected again.
void ArenaData::InjectInto(const Ref<PvPArenaSO>& arena) const {
  QZArenaCurrencyValues::SetWonNumOfTrophies(*arena, WonNumOfTrophies);
  QZArenaCurrencyValues::SetLostNumOfTrophies(*arena, LostNumOfTrophies);
  QZArenaCurrencyValues::SetRequiredNumOfTrophiesToUnlock(*arena, RequiredNumOfTrophiesToUnlock);
  if (const Ref<QZEmptyPvPArenaSO> empty = arena.As<QZEmptyPvPArenaSO>()) {
    empty->SetNumOfRounds(NumOfRounds);
    return;
  }
  const Ref<QZPvPArenaSO> full = arena.As<QZPvPArenaSO>();
  if (!full) return;
  full->SetNumOfRounds(NumOfRounds);
  full->SetChassisParts(ChassisParts);
  full->SetUpperParts(UpperParts);
  full->SetFrontParts(FrontParts);
  full->SetWheelParts(WheelParts);
  full->SetSpecialBots(SpecialBots);
  full->SetScriptedGachaBoxes(ScriptedGachaBoxes);
}

ENGINE_DESCRIBE(ABTestArenaSO) {
  REQUIRED(tournamentSO);
  FIELD(emptyArenaSO);
  FIELD(arenaDataTierGroups);
}

void ABTestArenaSO::InjectData(int groupIndex) {
  // Every entry is found before any is written, so that a missing one changes nothing.
  const std::vector<Ref<PvPArenaSO>>& arenas = tournamentSO->arenas();
  // Pointers avoid copying the part lists. They stay valid because neither arenaDataTierGroups nor
  // its tiers change before the writes below.
  std::vector<const ArenaData*> chosen;
  // A null arena still needs an entry at its index, since the lookup goes by position and the null
  // check comes only when writing.
  for (size_t i = 0; i < arenas.size(); ++i) chosen.push_back(&arenaDataTierGroups.at(i).tiers.at(groupIndex));
  // With five arenas, entries 0 to 4 belong to them and entry 5 to the placeholder. An empty list
  // makes size() - 1 wrap to a huge index, which at() rejects by throwing.
  const ArenaData* beyond =
      emptyArenaSO ? &arenaDataTierGroups.at(arenaDataTierGroups.size() - 1).tiers.at(groupIndex) : nullptr;
  for (size_t i = 0; i < arenas.size(); ++i) {
    if (arenas[i]) chosen[i]->InjectInto(arenas[i]);
  }
  if (beyond) beyond->InjectInto(emptyArenaSO);
}

ENGINE_DESCRIBE(OverallScoreClampGroup) { FIELD(overallScoreClamps); }
ENGINE_DESCRIBE(ABTestMatchmakingSO) {
  REQUIRED(matchmakingSO);
  FIELD(overallScoreClampGroups);
}

void ABTestMatchmakingSO::InjectData(int groupIndex) {
  matchmakingSO->SetOverallScoreClamps(overallScoreClampGroups.at(groupIndex).overallScoreClamps);
}

// Changes only the stored group. The matchmaking asset gets the new clamps at the next InjectData
// for that group.
void ABTestMatchmakingSO::SetOverallScoreClampOfGroup(int groupIndex, std::vector<OverallScoreClamp> clamps) {
  overallScoreClampGroups.at(groupIndex).overallScoreClamps = std::move(clamps);
}

ENGINE_DESCRIBE(ABTestTrophyRoadData) { FIELD(arenaSections); }
ENGINE_DESCRIBE(ABTestTrophyRoadSO) {
  REQUIRED(trophyRoadSO);
  FIELD(groups);
}

// The groups start empty here, unlike the four default clamp groups, so they must be filled first.
// A bad index throws before the road is touched.
void ABTestTrophyRoadSO::InjectData(int groupIndex) {
  trophyRoadSO->SetArenaSections(groups.at(groupIndex).arenaSections);
}

}  // namespace qz
