/*
 * Checks how the boss fight manager moves the player along a ladder of chapters and prepares the
 * boss to fight. The place on the ladder lives in saved preferences, one index for the chapter and
 * one for the boss within each chapter, and the tests set or read these directly. The manager
 * writes the prepared and the selected boss into shared variables, and its events are collected in
 * the order they are raised. Anything it does on creation depends on what was saved before, so the
 * order of Make and SetInt matters.
 */
#include "game/boss/boss_fight_manager.h"
#include "engine/storage/preferences.h"
#include "game/boss/boss_events.h"
#include "game/boss/ladder/boss_chapter_so.h"
#include "game/boss/ladder/boss_map_so.h"
#include "game/boss/ladder/boss_so.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/foundation_test.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/items/item_variables.h"
#include "game/items/parts/qz_chassis_so.h"
#include "game/progression/identity/player_info.h"

namespace qz {
namespace {

// Chapter A of three bosses, then chapter B of two or, in `soon`, one still to come.
constexpr std::string_view kLadder = R"(
assets:
  two: {is: BossMapSO, chapterList: [./a, ./b], chapterIndex: ./chapter_index}
  soon: {is: BossMapSO, chapterList: [./a, ./coming], chapterIndex: ./chapter_index}
  single: {is: BossMapSO, chapterList: [./one], chapterIndex: ./chapter_index}
  chapter_index: {is: PPrefIntVariable, m_Key: Chapter}
  a: {is: BossChapterSO, chapterName: C1, bossList: [./a1, ./a2, ./a3], bossIndex: {is: PPrefIntVariable, m_Key: A}}
  b: {is: BossChapterSO, chapterName: C2, bossList: [./b1, ./b2], bossIndex: {is: PPrefIntVariable, m_Key: B}}
  coming: {is: BossChapterSO, chapterName: C3, bossIndex: {is: PPrefIntVariable, m_Key: Soon}}
  one: {is: BossChapterSO, chapterName: C4, bossList: [./b2], bossIndex: {is: PPrefIntVariable, m_Key: One}}
  a1: {is: BossSO, m_Key: a1, botInfo: {AIBotInfo: {m_Name: A1}}, chassisSO: parts/chassis/scrappy}
  a2: {is: BossSO, m_Key: a2, botInfo: {AIBotInfo: {m_Name: A2}}, chassisSO: parts/chassis/pip}
  a3: {is: BossSO, m_Key: a3, botInfo: {AIBotInfo: {m_Name: A3}}, chassisSO: parts/chassis/dozer}
  b1: {is: BossSO, m_Key: b1, botInfo: {AIBotInfo: {m_Name: B1}}, chassisSO: parts/chassis/pip}
  b2: {is: BossSO, m_Key: b2, botInfo: {AIBotInfo: {m_Name: B2}}, chassisSO: parts/chassis/comet}
  in_use: {is: ItemSOVariable}
  stats: {is: QZRobotStatsSO, m_ChassisInUseVariableSO: ./in_use}
  info: {is: PlayerInfoVariable}
  selected: {is: ItemSOVariable}
  selected_stats: {is: QZRobotStatsSO, m_ChassisInUseVariableSO: ./selected}
  selected_info: {is: PlayerInfoVariable}
  mode: {is: ModeVariable, m_Key: Mode}
  lesson_done: {is: PPrefBoolVariable, m_Key: Lesson}
)";

class BossFightManagerTest : public FoundationTest {
 protected:
  // The recorder is attached before a manager exists, so `raised` also holds whatever is sent
  // while one is being made. A test that compares the whole list clears it first.
  void SetUp() override {
    FoundationTest::SetUp();
    WriteContent("data/test/ladder.yaml", kLadder);
    GameEventHandler::OnInvoke().Add(this, [this](EnumValue code, const EventParams&) { raised.push_back(code); });
  }
  // One manager at a time: a second would be a duplicate of the service.
  Ref<BossFightManager> Make(const std::string& ladder) {
    if (made) {
      DestroyNow(made->object());
      RunFrames(1);
    }
    // Doubled braces come out of the formatting as single ones, and only the plain pair takes the
    // ladder's name. `made` remembers the manager so that the next call can destroy it; a Ref kept
    // from an earlier call then belongs to a destroyed object and should not be used again.
    return made =
               Spawn(fmt::format(
                         "components: [{{BossFightManager: {{bossMapSO: test/ladder/{}, bossChassisInUse: "
                         "test/ladder/in_use, bossRobotStatsSO: test/ladder/stats, infoOfBoss: test/ladder/info, "
                         "currentChosenModeVariable: test/ladder/mode, select_bossChassisLock: test/ladder/selected, "
                         "select_QZRobotStatsSO: test/ladder/selected_stats, select_InfoOfBossSelect: "
                         "test/ladder/selected_info, pPrefBoolBattleBossFightingUI: test/ladder/lesson_done}}}}]",
                         ladder))
                   ->Get<BossFightManager>();
  }
  static Ref<BossSO> Boss(const std::string& name) { return Load<BossSO>("ladder/" + name); }
  // Gives the saved chapter, then the boss index of chapter A, then that of B: "1 3 0" is the
  // second chapter with A finished and B at its first boss.
  static std::string Place() {
    return fmt::format("{} {} {}", Preferences::GetInt("Chapter"), Preferences::GetInt("A"), Preferences::GetInt("B"));
  }

  std::vector<EnumValue> raised;
  Ref<BossFightManager> made;
};

// Starting on a2, the first win moves to a3. The second finishes A, leaving its index at 3, one
// past its last boss, and steps to chapter B. The third moves to b2, where further wins change
// nothing, so B never reaches 2.
TEST_F(BossFightManagerTest, AWinMovesTheLadderOnThroughItsChaptersAndStopsAtTheLast) {
  const auto manager = Make("two");
  // Saved after the manager was made, yet the first win counts from it: the place is read when the
  // win is reported.
  Preferences::SetInt("A", 1);
  std::vector<std::string> places;
  for (int i = 0; i < 5; ++i) {
    manager->DefeatCurrentBoss();
    places.push_back(Place());
  }
  EXPECT_EQ(places, (std::vector<std::string>{"0 2 0", "1 3 0", "1 3 1", "1 3 1", "1 3 1"}));
  EXPECT_EQ(manager->bossMapSO->currentBossSO(), Boss("b2"));
}

TEST_F(BossFightManagerTest, TheFinalBossCountsAsBeatenOnlyOnceAChapterStillToComeFollows) {
  const auto manager = Make("soon");
  Preferences::SetInt("A", 2);
  manager->DefeatCurrentBoss();
  EXPECT_EQ(Place(), "1 3 0");
  EXPECT_TRUE(manager->bossMapSO->currentChapterSO()->isComingSoonChapter());
  // The chapter now current has no bosses, so this win has nothing to move past, and a3 remains
  // the boss to fight.
  manager->DefeatCurrentBoss();
  EXPECT_EQ(Place(), "1 3 0");
  EXPECT_EQ(manager->bossMapSO->currentBossSO(), Boss("a3"));

  // A single chapter of one boss: every win leaves the ladder where it is.
  const auto single = Make("single");
  single->DefeatCurrentBoss();
  EXPECT_EQ(Preferences::GetInt("One"), 0);
  // All three ladders share the chapter index, so this 1 was left by the `soon` ladder; the win on
  // `single` did not write it.
  EXPECT_EQ(Preferences::GetInt("Chapter"), 1);
}

TEST_F(BossFightManagerTest, TheBossToFightIsPreparedAndALossMovesNothing) {
  // Saved before Make, because the boss is prepared when the manager is made; the other way round
  // it would prepare a1.
  Preferences::SetInt("A", 1);
  const auto manager = Make("two");
  // Made without a prepared boss, the manager prepares the current one.
  EXPECT_EQ(Load<ItemSOVariable>("ladder/in_use")->value(), Boss("a2")->chassisSO);
  const auto info = std::dynamic_pointer_cast<QZBotInfo>(Load<PlayerInfoVariable>("ladder/info")->value());
  ASSERT_TRUE(info);
  EXPECT_EQ(info->personalInfo->name(), "A2");
  // Drops the events of the setup, since the next check allows exactly one event for a loss.
  raised.clear();
  manager->LogBossFightOutcome(false);
  EXPECT_EQ(raised, std::vector<EnumValue>{EnumValue(BossEventCode::FailBossFight)});
  EXPECT_EQ(Place(), "0 1 0");
  manager->OnSelectCurrentBoss();
  EXPECT_EQ(raised.back(), EnumValue(BossEventCode::StartBossFight));
}

TEST_F(BossFightManagerTest, APlayerPastTheFirstBossIsNeverShownTheLesson) {
  Make("two");
  EXPECT_FALSE(Load<PPrefBoolVariable>("ladder/lesson_done")->value());
  // The first manager was made with the ladder at its start and left the flag unset. The flag is
  // brought up to date on creation, so the new place needs a new manager.
  Preferences::SetInt("A", 1);
  Make("two");
  EXPECT_TRUE(Load<PPrefBoolVariable>("ladder/lesson_done")->value());
}

// The selection event carries a chassis, and the manager looks for its boss along the ladder. It
// fills the same kinds of variables as for the current boss, but in a separate set, so browsing
// does not replace the boss prepared for the fight.
TEST_F(BossFightManagerTest, AGarageSelectionFindsTheEarliestBossOfItsChassisAndKeysFindTheirBoss) {
  const auto manager = Make("two");
  GameEventHandler::Invoke(BossFightEventCode::OnSelectBossLockInventory, Boss("b1")->chassisSO);
  EXPECT_EQ(manager->bossSOSelected, Boss("a2"));  // pip drives a2 and b1: the earlier chapter wins
  EXPECT_EQ(Load<ItemSOVariable>("ladder/selected")->value(), Boss("a2")->chassisSO);
  EXPECT_EQ(Load<PlayerInfoVariable>("ladder/selected_info")->value()->personalInfo->name(), "A2");
  // A chassis of no boss is kept, and selects none.
  const auto rhino = Content::Load<QZChassisSO>("parts/chassis/rhino");
  GameEventHandler::Invoke(BossFightEventCode::OnSelectBossLockInventory, rhino);
  EXPECT_FALSE(manager->bossSOSelected);
  EXPECT_EQ(Load<ItemSOVariable>("ladder/selected")->value(), rhino);
  // A null selection is ignored: the variable keeps the chassis chosen before it.
  GameEventHandler::Invoke(BossFightEventCode::OnSelectBossLockInventory, nullptr);
  EXPECT_EQ(Load<ItemSOVariable>("ladder/selected")->value(), rhino);

  // The search covers the whole ladder, not just the chapter the player stands in; an unknown key
  // gives null.
  EXPECT_EQ(manager->GetBossSOByKey("b2"), Boss("b2"));
  EXPECT_FALSE(manager->GetBossSOByKey("nobody"));
}

}  // namespace
}  // namespace qz
