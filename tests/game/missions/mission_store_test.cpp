/*
 * Checks what becomes of missions over a save and a restart, and what the generator hands out. The
 * restart tests save the store, often alter something behind its back, then call Restart and
 * StartGame and look at the lists that were loaded. The wallet is stored apart from the mission
 * record, which lets the tests bring the two out of step. The remaining tests draw missions and
 * compare them with the shipped category rules, scripted rounds and arena scaling.
 */
#include <fstream>
#include <set>

#include "engine/storage/save_file.h"

#include "game/economy/wallet.h"
#include "game/items/parts/qz_part_so.h"
#include "game/match/arenas/pvp_arena_so.h"
#include "game/match/arenas/pvp_tournament_so.h"
#include "game/missions/calculators/mission_target_calculators.h"
#include "game/missions/generator/mission_generator_config_so.h"
#include "game/missions/generator/mission_helper.h"
#include "game/season/model/season_pass_so.h"
#include "mission_test.h"

namespace qz {
namespace {

// Reads the whole file as text; a file that cannot be opened gives an empty string.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), {}};
}
// The stream is a temporary, so it is flushed and closed at the end of the statement and the text
// is on disk before a restart reads it.
void WriteFile(const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; }

using T = MissionTargetType;

TEST_F(MissionTest, MissionsAndTheirProgressSurviveARestartAndGoOnCounting) {
  const auto wins =
      store->CreateMission(MissionScope::Daily, T::MatchWins_Count_Any, MissionDifficulty::Easy, 3, 1, 10);
  manager->AddMission(wins);
  manager->AddMission(wins);  // The same mission twice is stored once.
  EXPECT_EQ(manager->dailyMissions().size(), 1u);
  Finish(std::make_shared<FakeMatch>(Mode::Normal, true));
  // Progress counts in memory as matches finish; the save puts the 1 on disk for the restart to
  // find.
  store->Save();

  Restart();
  StartGame();
  ASSERT_EQ(manager->dailyMissions().size(), 1u);
  const auto loaded = manager->dailyMissions()[0];
  EXPECT_EQ(loaded->progress(), 1);
  EXPECT_EQ(loaded->number(), wins->number());
  // The second win shows that the loaded mission has a working tracker again, not just its old
  // number: progress goes from 1 to 2.
  Finish(std::make_shared<FakeMatch>(Mode::Normal, true));
  EXPECT_EQ(loaded->progress(), 2);
}

TEST_F(MissionTest, ADamagedMissionFileStartsTheDefaultRecordAndKeepsTheWallet) {
  manager->AddMission(
      store->CreateMission(MissionScope::Daily, T::MatchWins_Count_Any, MissionDifficulty::Easy, 3, 1, 10));
  store->Save();
  ASSERT_TRUE(Wallet::Transaction(ResourceLocation::Season, "").Acquire(CurrencyType::Standard, 250).Commit());
  const float coins = Balance(CurrencyType::Standard)->value();
  // The record and its backup are both cut off in the middle of a key, so neither can be read and
  // the store has to fall back to its default record.
  for (const char* file : {"missions", "missions.bak"}) WriteFile(dataDir() / "saves" / file, "{\"Daily");
  Restart();
  StartGame();
  EXPECT_TRUE(manager->dailyMissions().empty());
  EXPECT_TRUE(store->data().DonePreludeMissions.empty());
  EXPECT_EQ(Balance(CurrencyType::Standard)->value(), coins);
  // Missions come and count again over the default record.
  const auto wins =
      store->CreateMission(MissionScope::Daily, T::MatchWins_Count_Any, MissionDifficulty::Easy, 3, 1, 10);
  manager->AddMission(wins);
  Finish(std::make_shared<FakeMatch>(Mode::Normal, true));
  EXPECT_EQ(wins->progress(), 1);
}

TEST_F(MissionTest, AMissionAboutAPartNamesItAgainAfterARestart) {
  const auto gun = Content::Load<QZPartSO>("parts/guns/scattergun");
  // The mission is put together by hand, since a drawn one would not be sure to name this gun. The
  // part goes into the tracker, and it is what must be found again after loading.
  manager->AddMission(std::make_shared<MissionData>(
      2, T::WeaponMastery_Count_Equip, MissionScope::Daily, 10, MissionDifficulty::Easy,
      store->CreateMissionProgressTracker(false, T::WeaponMastery_Count_Equip, {gun}), false, -1));
  store->Save();
  Restart();
  StartGame();
  // The part still exists, so this call must leave the mission as it is.
  manager->ReplaceUnresolvedMissions();
  ASSERT_EQ(manager->dailyMissions().size(), 1u);
  EXPECT_EQ(manager->dailyMissions()[0]->targetType(), T::WeaponMastery_Count_Equip);
  // The part is loaded afresh for the comparison, so it is the asset as it stands after the
  // restart, not the reference taken before it.
  EXPECT_EQ(MissionHelper::TryGetPartSO(*manager->dailyMissions()[0]),
            Content::Load<QZPartSO>("parts/guns/scattergun"));
}

TEST_F(MissionTest, AClaimPaidJustBeforeAKillCountsAlthoughTheRecordOnDiskIsOlder) {
  const auto wins =
      store->CreateMission(MissionScope::Daily, T::MatchWins_Count_Any, MissionDifficulty::Easy, 1, 1, 10);
  manager->AddMission(wins);
  // The record is saved before the claim on purpose: on disk the mission is still unpaid.
  store->Save();
  // The reward and the claim key are committed in one transaction, so the wallet holds either both
  // or neither. After the restart the key is what marks the mission as claimed, although the
  // mission record knows nothing of it.
  ASSERT_TRUE(Wallet::Transaction(ResourceLocation::Season, "")
                  .Acquire(CurrencyType::SeasonToken, 10)
                  .Claim(MissionSavedDataSO::ClaimKey(*wins))
                  .Commit());
  Restart();  // The record was not saved after the claim.
  StartGame();
  ASSERT_EQ(manager->dailyMissions().size(), 1u);
  EXPECT_TRUE(manager->dailyMissions()[0]->isRewardClaimed());
  // A later mission never takes a paid mission's key.
  const auto next =
      store->CreateMission(MissionScope::Daily, T::MatchWins_Count_Any, MissionDifficulty::Easy, 1, 1, 10);
  // If a number were used again, the new mission would have the key of a paid one and look claimed
  // before it was done.
  EXPECT_GT(next->number(), wins->number());
}

TEST_F(MissionTest, AMissionWhosePartLeftTheGameIsReplacedAndSuchAPreludeMissionCountsAsDone) {
  const auto gun = Content::Load<QZPartSO>("parts/guns/scattergun");
  // The order of adding matters below: this mission is at index 0 and must survive, and the one
  // about the gun is at index 1 and must be replaced in its place.
  manager->AddMission(
      store->CreateMission(MissionScope::Daily, T::MatchWins_Count_Any, MissionDifficulty::Easy, 1, 1, 10));
  const auto mastery = std::make_shared<MissionData>(
      2, T::WeaponMastery_Count_Equip, MissionScope::Daily, 10, MissionDifficulty::Easy,
      store->CreateMissionProgressTracker(false, T::WeaponMastery_Count_Equip, {gun}), false, -1);
  manager->AddMission(mastery);
  const auto prelude = manager->GetClonedPreludeMission(store->preludeMissions()[0]);  // Upgrade the pea shooter.
  manager->AddMission(prelude);
  store->Save();
  // What the save names is gone from this build.
  const auto path = SaveFile("missions").path();
  std::string text = ReadFile(path);
  for (const std::string guid : {"gun-scattergun", "gun-pea-shooter"}) {
    // The search starts from the beginning each time and still ends, because the replacement
    // contains neither of the two ids.
    for (size_t at = text.find(guid); at != std::string::npos; at = text.find(guid))
      text.replace(at, guid.size(), "gun-gone");
  }
  WriteFile(path, text);

  Restart();
  StartGame();
  manager->ReplaceUnresolvedMissions();
  ASSERT_EQ(manager->dailyMissions().size(), 2u);
  EXPECT_EQ(manager->dailyMissions()[0]->targetType(), T::MatchWins_Count_Any);
  // The new mission is random, so the test checks that it is of another kind and has a tracker.
  // With the same kind excluded, a mission that was merely kept would fail.
  EXPECT_NE(manager->dailyMissions()[1]->targetType(), T::WeaponMastery_Count_Equip);
  EXPECT_NE(manager->dailyMissions()[1]->progressTracker(), nullptr);
  ASSERT_EQ(manager->preludeMissions().size(), 1u);
  // The prelude mission is not exchanged for another: it stays in its list and counts as
  // completed, so a part that is gone cannot block the prelude.
  EXPECT_TRUE(manager->preludeMissions()[0]->isCompleted());
}

// The shipped rules, over many draws: every main category at its minimum first, none past its maximum, no
// sub-category twice, never all three of winning, playing and killing.
TEST_F(MissionTest, EveryBatchKeepsTheCategoryRulesOfItsScope) {
  const auto config = Content::Load<MissionGeneratorConfigSO>("missions/generator");
  const std::set<MissionSubCategory> theThree{MissionSubCategory::MatchWins, MissionSubCategory::MatchPlay,
                                              MissionSubCategory::KillMaster};
  // A scope and the number of missions drawn for one batch of it.
  struct Scope {
    MissionScope scope;
    int size;
  };
  for (const Scope s :
       {Scope{MissionScope::Daily, 3}, Scope{MissionScope::Weekly, 1}, Scope{MissionScope::Season, 6}}) {
    for (int draw = 0; draw < 40; ++draw) {
      store->ClearAllMissionsByScope(s.scope);
      // Each mission is added before the next is drawn, so the store's list already holds the
      // batch so far at every draw.
      for (int i = 0; i < s.size; ++i) manager->AddMission(manager->GetRandomMission(s.scope, i));
      const MissionList& batch = *store->GetMissionListByScope(s.scope);
      ASSERT_EQ(static_cast<int>(batch.size()), s.size);
      // Indexed by the main category's enum value, so it needs one slot for each category; a
      // fourth category would write past the end.
      int counts[3] = {0, 0, 0};
      std::set<MissionSubCategory> subs;
      int ofTheThree = 0;
      for (const auto& mission : batch) {
        ++counts[static_cast<int>(config->TargetToMainCategory(mission->targetType()))];
        const MissionSubCategory sub = config->TargetToSubCategory(mission->targetType());
        EXPECT_TRUE(subs.insert(sub).second) << EnumName(sub) << " twice in " << EnumName(s.scope);
        // The test for membership adds 1 or 0, and the check below allows two of the three kinds
        // in one batch.
        ofTheThree += theThree.contains(sub);
        EXPECT_TRUE(config->IsTargetTypeEnable(s.scope, mission->targetType())) << EnumName(mission->targetType());
        EXPECT_GE(mission->targetValue(), 1);
        EXPECT_GT(mission->currencyRewardAmount(), 0);
      }
      EXPECT_LE(ofTheThree, 2);
      for (const MissionMainCategory main : EnumValues<MissionMainCategory>()) {
        const RangeIntValue range = config->GetMainCategoryRangeInt(s.scope, main);
        EXPECT_LE(counts[static_cast<int>(main)], range.maxValue()) << EnumName(main) << " in " << EnumName(s.scope);
        // The minimum is checked for batches of three or more. A weekly batch is a single mission
        // and cannot fill several categories at once.
        if (s.size >= 3) EXPECT_GE(counts[static_cast<int>(main)], range.minValue()) << EnumName(main);
      }
    }
  }
}

TEST_F(MissionTest, APreludeCopyNamesItsPart) {
  const auto copy = manager->GetClonedPreludeMission(store->preludeMissions()[0]);
  ASSERT_NE(copy->progressTracker(), nullptr);
  EXPECT_EQ(copy->description(), "Upgrade Pea Shooter to level\u00A02");
}

// The daily scope has two scripted rounds of three missions. The third request returns nothing and
// does not raise the round count, which stays at 2, and the weekly scope has no scripted round at
// all.
TEST_F(MissionTest, ScriptedRoundsComeOnceEachAndThenNoMore) {
  const MissionList first = manager->GetScriptedMissions(MissionScope::Daily);
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(first[0]->targetType(), T::MatchWins_Count_Any);
  EXPECT_EQ(first[0]->targetValue(), 2);
  EXPECT_EQ(first[1]->targetType(), T::MatchPlay_Count_Any);
  EXPECT_EQ(first[2]->targetType(), T::EarnCurrency_Count_Coins);
  EXPECT_EQ(manager->GetScriptedMissions(MissionScope::Daily).size(), 3u);
  EXPECT_TRUE(manager->GetScriptedMissions(MissionScope::Daily).empty());
  EXPECT_EQ(*store->data().ScriptedRoundCount.Find(MissionScope::Daily), 2);
  EXPECT_TRUE(manager->GetScriptedMissions(MissionScope::Weekly).empty());
}

TEST_F(MissionTest, TargetsFollowTheArenaReached) {
  const auto& arenas = Content::Load<PvPTournamentSO>("arenas/ladder/ladder")->arenas();
  // Unlocking without the requirement moves the player up by three arenas without playing for
  // them.
  for (int i = 1; i <= 3; ++i) arenas[i]->TryUnlockIgnoreRequirement();
  // With these three arenas the base of 10 becomes 13.31, which is 10 * 1.1 * 1.1 * 1.1. The
  // calculator returns the raw figure; CreateMission rounds it up to 14, where rounding to the
  // nearest would give 13.
  EXPECT_NEAR(store->GetMissionTargetCalculator(T::EarnCurrency_Count_Gems).CalculateTarget(10, 1), 13.31f, 1e-4);
  EXPECT_EQ(store->CreateMission(MissionScope::Daily, T::EarnCurrency_Count_Gems, MissionDifficulty::Easy, 10, 1, 10)
                ->targetValue(),
            14);
  auto& next = store->GetMissionTargetCalculator(T::ArenaUnlocks_Specific);
  ASSERT_TRUE(next.IsHaveValidTarget());
  // Arenas up to index 3 are open, so the goal names the one at index 4.
  EXPECT_EQ(next.additionalDatas().at(0).As<Ref<PvPArenaSO>>(), arenas[4]);
  for (size_t i = 4; i < arenas.size(); ++i) arenas[i]->TryUnlockIgnoreRequirement();
  EXPECT_FALSE(next.IsHaveValidTarget());  // Nothing beyond the last arena.
}

}  // namespace
}  // namespace qz
