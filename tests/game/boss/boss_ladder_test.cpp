/*
 * Checks the ladder's data assets without a manager: which boss and chapter a saved place stands
 * for, what chapters and bosses report about themselves, and how fight streaks are counted. Place
 * writes the saved indices, and the maps loaded once in SetUp answer from whatever is saved at
 * that moment, so one map can be tried at many places. The later tests read the flags and streaks
 * back through their preference keys, which makes the spelling of those keys part of what is
 * checked.
 */
#include "engine/storage/preferences.h"
#include "game/boss/ladder/boss_chapter_so.h"
#include "game/boss/ladder/boss_claim_by_rv_so.h"
#include "game/boss/ladder/boss_fight_streak_handle.h"
#include "game/boss/ladder/boss_map_so.h"
#include "game/boss/ladder/boss_so.h"
#include "game/foundation/foundation_test.h"
#include "game/foundation/variables/ppref_variables.h"

namespace qz {
namespace {

// Chapter A of three bosses and chapter B of two; `soon` puts a chapter without bosses after A instead.
constexpr std::string_view kLadder = R"(
assets:
  two: {is: BossMapSO, chapterList: [./a, ./b], chapterIndex: ./chapter_index}
  soon: {is: BossMapSO, chapterList: [./a, ./coming], chapterIndex: ./chapter_index}
  chapter_index: {is: PPrefIntVariable, m_Key: Chapter}
  a: {is: BossChapterSO, chapterName: C1, bossList: [./a1, ./a2, ./a3], bossIndex: {is: PPrefIntVariable, m_Key: A}}
  b: {is: BossChapterSO, chapterName: C2, bossList: [./b1, ./b2], bossIndex: {is: PPrefIntVariable, m_Key: B}}
  coming: {is: BossChapterSO, chapterName: C3, bossIndex: {is: PPrefIntVariable, m_Key: Soon}}
  a1: {is: BossSO, m_Key: a1, botInfo: {AIBotInfo: {m_Name: A1}}, chassisSO: parts/chassis/scrappy}
  a2: {is: BossSO, m_Key: a2, botInfo: {AIBotInfo: {m_Name: A2}}, chassisSO: parts/chassis/pip, unlockedTrophyAmount: 100}
  a3: {is: BossSO, m_Key: a3, botInfo: {AIBotInfo: {m_Name: A3}}, chassisSO: parts/chassis/dozer}
  b1: {is: BossSO, m_Key: b1, botInfo: {AIBotInfo: {m_Name: B1}}, chassisSO: parts/chassis/ladybug}
  b2: {is: BossSO, m_Key: b2, botInfo: {AIBotInfo: {m_Name: B2}}, chassisSO: parts/chassis/comet}
  streak: {is: BossFightStreakHandle, m_Key: Streak, m_InitialValue: -1, bossMapSO: ./two}
)";

class BossLadderTest : public FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    WriteContent("data/test/ladder.yaml", kLadder);
    two = Load<BossMapSO>("ladder/two");
    soon = Load<BossMapSO>("ladder/soon");
  }
  static Ref<BossSO> Boss(const std::string& name) { return Load<BossSO>("ladder/" + name); }
  // Writes all three indices each time, so a call that leaves out `b` puts chapter B back at its
  // first boss.
  static void Place(int chapter, int a, int b = 0) {
    Preferences::SetInt("Chapter", chapter);
    Preferences::SetInt("A", a);
    Preferences::SetInt("B", b);
  }

  Ref<BossMapSO> two, soon;
};

// The previous boss is looked for within the current chapter only. At index 2 of A it is a2, but
// at the start of B it is b1 itself and not a3, just as a new player's is a1. When the current
// chapter has no bosses, both answers fall back to the last boss of the chapter before it.
TEST_F(BossLadderTest, CurrentAndPreviousBossFollowTheSavedPlace) {
  struct Case {
    std::string_view ladder;
    int chapter, a, b;
    std::string current, previous;
  };
  // A new player; inside a chapter; a chapter done with the next one waiting at its start; a chapter done with only
  // a coming-soon chapter after it.
  for (const Case& c :
       {Case{"two", 0, 0, 0, "a1", "a1"}, Case{"two", 0, 2, 0, "a3", "a2"}, Case{"two", 1, 3, 0, "b1", "b1"},
        Case{"two", 1, 3, 1, "b2", "b1"}, Case{"soon", 1, 3, 0, "a3", "a3"}}) {
    SCOPED_TRACE(fmt::format("{} {} {} {}", c.ladder, c.chapter, c.a, c.b));
    Place(c.chapter, c.a, c.b);
    const Ref<BossMapSO> map = c.ladder == "two" ? two : soon;
    EXPECT_EQ(map->currentBossSO(), Boss(c.current));
    EXPECT_EQ(map->previousBossSO(), Boss(c.previous));
  }
  Place(0, 0);
  // The first chapter has none before it, and the answer is null; the previous boss in the same
  // place is the boss itself.
  EXPECT_FALSE(two->previousChapterSO());
  Place(1, 3);
  EXPECT_TRUE(soon->currentChapterSO()->isComingSoonChapter());
  EXPECT_EQ(soon->previousChapterSO(), Load<BossChapterSO>("ladder/a"));
}

TEST_F(BossLadderTest, StoredPlacesPastTheLadderReadAsItsLastChapterAndBoss) {
  // A chapter index past the end stands on the last chapter; a boss index past a chapter counts it as finished.
  Place(7, 3, 9);
  EXPECT_EQ(two->currentChapterSO(), Load<BossChapterSO>("ladder/b"));
  EXPECT_EQ(two->currentBossSO(), Boss("b2"));
  EXPECT_EQ(two->previousBossSO(), Boss("b2"));
  // Index 7 lands on the last chapter of `soon`, which has no bosses, so the answer steps back to
  // a3.
  Place(7, 3);
  EXPECT_EQ(soon->currentBossSO(), Boss("a3"));
  // The first chapter marked finished while the ladder still stands on it, and a negative index.
  Place(0, 12);
  EXPECT_EQ(two->currentBossSO(), Boss("a3"));
  // Negative indices read as 0, for the chapter and for the boss.
  Place(-4, -2);
  EXPECT_EQ(two->currentChapterSO(), Load<BossChapterSO>("ladder/a"));
  EXPECT_EQ(two->currentBossSO(), Boss("a1"));
}

TEST_F(BossLadderTest, ChaptersKnowTheirRequirementsAndReportNumbersComeFromTheFirstChapter) {
  // One boss with a trophy amount is enough: in chapter A only a2 has one. A chapter without
  // bosses has no requirement.
  EXPECT_TRUE(Load<BossChapterSO>("ladder/a")->isUnlockedTrophyRequirement());
  EXPECT_FALSE(Load<BossChapterSO>("ladder/b")->isUnlockedTrophyRequirement());
  EXPECT_FALSE(Load<BossChapterSO>("ladder/coming")->isUnlockedTrophyRequirement());
  EXPECT_EQ(two->BossNumber(Boss("a1")), 1);
  EXPECT_EQ(two->BossNumber(Boss("a3")), 3);
  // Numbers count from 1 within the first chapter, which leaves 0 free to mean a boss of a later
  // one.
  EXPECT_EQ(two->BossNumber(Boss("b1")), 0);
  EXPECT_EQ(two->ChapterOf(Boss("b2")), Load<BossChapterSO>("ladder/b"));
}

TEST_F(BossLadderTest, FlagsAreClaimedOnlyWhenStoredAsOne) {
  const Ref<BossSO> boss = Boss("a2");
  EXPECT_FALSE(boss->IsClaimed());
  // The key is the boss's own key followed by the flag's name. A stored 2 is not a claim, though
  // it is not zero; claiming then replaces it with 1.
  Preferences::SetInt("a2_IsClaimed", 2);
  EXPECT_FALSE(boss->IsClaimed());
  boss->SetIsClaimed(true);
  EXPECT_EQ(Preferences::GetInt("a2_IsClaimed"), 1);
  EXPECT_TRUE(boss->IsClaimed());
  boss->SetIsFirstTimeFighting(true);
  EXPECT_EQ(Preferences::GetInt("a2_IsFirstTimeFighting"), 1);
}

TEST_F(BossLadderTest, VideoCountsReadZeroWhenAbsentOrDamaged) {
  BossClaimByRVData data;
  EXPECT_EQ(data["a1_ClaimByRVAmount"], 0);
  data.Set("a1_ClaimByRVAmount", 2);
  EXPECT_EQ(data["a1_ClaimByRVAmount"], 2);
  data.Set("a2_ClaimByRVAmount", -5);
  // A negative count reads as 0, the same as a key that was never set.
  EXPECT_EQ(data["a2_ClaimByRVAmount"], 0);
}

// GetStreakBoss is no plain read: each call counts one more fight against the current boss and
// saves the count. A change of boss zeroes the saved counts and starts again at 1.
TEST_F(BossLadderTest, StreakCountsFightsAgainstOneBossAndRestartsWhenItChanges) {
  const auto streak = Load<BossFightStreakHandle>("ladder/streak");
  const auto a = Load<BossChapterSO>("ladder/a");
  const std::string key = streak->GetKey(1, "C1");
  // The key joins a fixed prefix, the asset's path, the boss index and the chapter name, so each
  // boss has its own count.
  EXPECT_EQ(key, "BossFightStreakdata/test/ladder/streak-1-C1");
  Place(0, 1);
  EXPECT_EQ(streak->GetStreakBoss(a), 1);
  EXPECT_EQ(streak->GetStreakBoss(a), 2);
  EXPECT_EQ(streak->GetStreakBoss(a), 3);
  EXPECT_EQ(Preferences::GetInt(key), 3);
  Place(0, 2);
  EXPECT_EQ(streak->GetStreakBoss(a), 1);
  // This is the key of the boss left behind, whose count had reached 3.
  EXPECT_EQ(Preferences::GetInt(key), 0);
  EXPECT_TRUE(Preferences::HasKey(streak->GetKey(1, "C2")));  // every boss of every chapter is zeroed

  EXPECT_EQ(streak->GetStreakBoss(a), 2);
  streak->ResetAllStreak();
  EXPECT_EQ(Preferences::GetInt(streak->GetKey(2, "C1")), 0);
  // Counting resumes at 1 although the boss is the same, because the reset cleared its 2.
  EXPECT_EQ(streak->GetStreakBoss(a), 1);
}

}  // namespace
}  // namespace qz
