/*
 * Checks mission goals about bosses: which targets can be offered, what makes them complete, when
 * they may be drawn, and how they come back from a save. Progress on the ladder lives in shared
 * assets, the chapter's boss index and the claim flags of bosses and chassis, which the tests set
 * directly. Calculators and trackers read that state, so a test has to set it before it finishes a
 * match or raises an event.
 */
#include "game/boss/boss_events.h"
#include "game/boss/boss_fight_manager.h"
#include "game/boss/ladder/boss_chapter_so.h"
#include "game/boss/ladder/boss_map_so.h"
#include "game/boss/ladder/boss_so.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/items/parts/qz_chassis_so.h"
#include "game/missions/calculators/mission_target_calculators.h"
#include "game/missions/generator/mission_generator_config_so.h"
#include "game/missions/trackers/boss_trackers.h"
#include "mission_test.h"

namespace qz {
namespace {

using T = MissionTargetType;

/// The boss goals over the shipped ladder, which they read through the boss fights' service: five bosses in the first
/// chapter, a second still to come.
class BossMissionTest : public MissionTest {
 protected:
  void SetUp() override {
    MissionTest::SetUp();
    fights = Spawn(
                 "components: [{BossFightManager: {bossMapSO: boss/ladder/map, bossChassisInUse: "
                 "boss/fight/chassis_in_use, bossRobotStatsSO: boss/fight/stats, infoOfBoss: boss/fight/info, "
                 "currentChosenModeVariable: arenas/chosen_mode}}]")
                 ->Get<BossFightManager>();
    map = Content::Load<BossMapSO>("boss/ladder/map");
    // The tests index bosses 0 to 4 and rely on an unfinished second chapter. A failed assertion
    // here keeps the test body from running on a ladder of another shape.
    ASSERT_EQ(map->chapterList.size(), 2u);
    chapter = map->chapterList[0];
    ASSERT_EQ(chapter->bossCount(), 5);
  }
  // The index is both the number of bosses beaten and the place of the next one: with 3, bosses 0
  // to 2 are beaten and Boss(3) is next.
  void BeatenInFirstChapter(int count) { chapter->bossIndex->SetValue(count); }
  Ref<BossSO> Boss(int index) const { return chapter->bossList[index]; }

  Ref<BossFightManager> fights;
  Ref<BossMapSO> map;
  Ref<BossChapterSO> chapter;
};

TEST_F(BossMissionTest, TargetsCountTheBossesLeftAndPickTheNextOrAnUnclaimedOne) {
  // The calculators are fetched once and asked again after each change, so their answers have to
  // follow the ladder's present state.
  MissionTargetCalculator& defeats = store->GetMissionTargetCalculator(T::BossDefeats_Count);
  MissionTargetCalculator& next = store->GetMissionTargetCalculator(T::BossDefeats_Specific);
  BeatenInFirstChapter(3);
  ASSERT_TRUE(defeats.IsHaveValidTarget());
  EXPECT_EQ(defeats.CalculateTarget(5, 1), 2.f);  // Two bosses are left: a factor of five asks for both.
  EXPECT_EQ(defeats.CalculateTarget(1, 3), 1.f);  // The multiplier is not used.
  ASSERT_TRUE(next.IsHaveValidTarget());
  ASSERT_EQ(next.additionalDatas().size(), 1u);
  EXPECT_EQ(next.additionalDatas()[0].As<Ref<BossSO>>(), Boss(3));
  // Every boss beaten and the next chapter still to come: no boss goal can be given.
  BeatenInFirstChapter(5);
  EXPECT_FALSE(defeats.IsHaveValidTarget());
  EXPECT_FALSE(next.IsHaveValidTarget());
  EXPECT_TRUE(next.additionalDatas().empty());

  MissionTargetCalculator& claims = store->GetMissionTargetCalculator(T::BossClaim_Count);
  MissionTargetCalculator& claim = store->GetMissionTargetCalculator(T::BossClaim_Specific);
  // Claiming is counted apart from beating. All five bosses are beaten at this point, and with
  // four chassis claimed one claim is left, so a factor of three still gives a target of 1.
  for (int i = 0; i < 4; ++i) Boss(i)->chassisSO->SetIsClaimedRV(true);
  ASSERT_TRUE(claims.IsHaveValidTarget());
  EXPECT_EQ(claims.CalculateTarget(3, 1), 1.f);
  ASSERT_TRUE(claim.IsHaveValidTarget());
  EXPECT_EQ(claim.additionalDatas()[0].As<Ref<BossSO>>(), Boss(4));  // The one robot left.
  Boss(4)->chassisSO->SetIsClaimedRV(true);
  EXPECT_FALSE(claims.IsHaveValidTarget());
  EXPECT_FALSE(claim.IsHaveValidTarget());

  // Without the boss fights there is no ladder to give a goal from.
  BeatenInFirstChapter(0);
  // A boss is made open again and the defeat goal is seen to be valid first, so that its refusal
  // below comes from the missing fight manager and not from a finished ladder.
  Boss(0)->chassisSO->SetIsClaimedRV(false);
  ASSERT_TRUE(defeats.IsHaveValidTarget());
  DestroyNow(fights->object());
  for (MissionTargetCalculator* each : {&defeats, &next, &claims, &claim}) EXPECT_FALSE(each->IsHaveValidTarget());
}

TEST_F(BossMissionTest, ABossIsBeatenOnlyInAWonFightAgainstItWhileItIsTheCurrentBoss) {
  BeatenInFirstChapter(1);
  const auto mission = Mission(T::BossDefeats_Specific, 1, {Boss(1)});
  EXPECT_EQ(mission->description(), "Defeat " + Boss(1)->chassisSO->GetDisplayName());
  // Another boss's fight, a duel and a lost fight count nothing.
  BeatenInFirstChapter(0);
  Finish(std::make_shared<FakeMatch>(Mode::Boss, true));
  BeatenInFirstChapter(1);
  Finish(std::make_shared<FakeMatch>(Mode::Normal, true));
  Finish(std::make_shared<FakeMatch>(Mode::Boss, false, 2));
  Finish(std::make_shared<FakeMatch>(Mode::Boss, true, 1, false));  // Left before its end.
  EXPECT_FALSE(mission->isCompleted());
  Finish(std::make_shared<FakeMatch>(Mode::Boss, true));
  EXPECT_TRUE(mission->isCompleted());
  // A boss whose map reward was already claimed is beaten from the start.
  Boss(2)->SetIsClaimed(true);
  EXPECT_TRUE(Mission(T::BossDefeats_Specific, 1, {Boss(2)})->isCompleted());
}

TEST_F(BossMissionTest, ARobotClaimCompletesTheGoalOfItsOwnBossOnly) {
  const auto mission = Mission(T::BossClaim_Specific, 1, {Boss(2)});
  const auto count = Mission(T::BossClaim_Count, 2);
  Boss(0)->chassisSO->SetIsClaimedRV(true);
  // The event names no boss, so the flag has to be set before it is raised. The tracker of a
  // specific claim then looks at its own boss: the first event leaves the goal for Boss(2) open,
  // while the counting goal takes one step for each of the two events.
  GameEventHandler::Invoke(BossFightEventCode::OnClaimBossComplete);
  EXPECT_FALSE(mission->isCompleted());
  Boss(2)->chassisSO->SetIsClaimedRV(true);
  GameEventHandler::Invoke(BossFightEventCode::OnClaimBossComplete);
  EXPECT_TRUE(mission->isCompleted());
  EXPECT_EQ(count->progress(), 2.f);
  EXPECT_TRUE(Mission(T::BossClaim_Specific, 1, {Boss(0)})->isCompleted());  // Claimed before it was given.
}

TEST_F(BossMissionTest, BossGoalsAreDrawnOnlyOnceTheBossModeIsOpen) {
  const auto best = Content::Load<PPrefFloatVariable>("trophy_road/best_medals");
  const auto config = Content::Load<MissionGeneratorConfigSO>("missions/generator");
  // Draws are random, so one boss goal in 60 draws is enough for a yes, while a no needs 60 draws
  // without one. The weekly list is emptied before each draw, so an earlier mission cannot affect
  // the next.
  const auto drawsBoss = [&] {
    for (int draw = 0; draw < 60; ++draw) {
      store->ClearAllMissionsByScope(MissionScope::Weekly);
      const MissionSubCategory sub =
          config->TargetToSubCategory(manager->GetRandomMission(MissionScope::Weekly, 0)->targetType());
      if (sub == MissionSubCategory::BossDefeats || sub == MissionSubCategory::BossClaim) return true;
    }
    return false;
  };
  // The best medal count decides whether the mode is open, and the bound lies somewhere above 200
  // and no higher than 260.
  best->SetValue(200);
  EXPECT_FALSE(drawsBoss());
  best->SetValue(260);
  EXPECT_TRUE(drawsBoss());
}

TEST_F(BossMissionTest, ABossGoalNamesItsBossAgainAfterARestartAndOneWhoseBossLeftIsReplaced) {
  BeatenInFirstChapter(3);
  const auto given =
      store->CreateMission(MissionScope::Weekly, T::BossDefeats_Specific, MissionDifficulty::Medium, 1, 1, 40);
  manager->AddMission(given);
  // The text contains the boss's name, so comparing it after the restart shows that the boss was
  // found again from the save.
  const std::string description = given->description();
  store->Save();
  Restart();
  StartGame();
  ASSERT_EQ(manager->weeklyMissions().size(), 1u);
  EXPECT_EQ(manager->weeklyMissions()[0]->description(), description);
  // The boss is given here by a string id, not by its asset. An id that matches no boss yields no
  // tracker instead of one that could never complete.
  const auto tracker = store->CreateMissionProgressTracker(true, T::BossClaim_Specific, {std::string("boss_gone")});
  EXPECT_EQ(tracker, nullptr);
}

}  // namespace
}  // namespace qz
