/*
 * Runs the boss screens against the shipped ladder: the versus screen before a match, the nodes of
 * the map and the arrows that change chapter. Saved progress is written to preferences first, then
 * the manager is spawned, then the screen that reads from it. The fixture also records the code of
 * each event raised, so that a test can count how often a match was prepared or started.
 */
#include "engine/render/screen.h"
#include "engine/storage/preferences.h"
#include "engine/text/text.h"
#include "engine/ui/ui_rect.h"
#include "game/boss/boss_fight_manager.h"
#include "game/boss/ladder/boss_chapter_so.h"
#include "game/boss/ladder/boss_map_so.h"
#include "game/boss/ladder/boss_so.h"
#include "game/boss/map/boss_info_node.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/foundation_test.h"
#include "game/foundation/variables/basic_variables.h"
#include "game/items/parts/stats/qz_robot_stats_so.h"
#include "game/match/boss/boss_preparing_match_ui.h"
#include "game/match/match_events.h"
#include "game/progression/identity/player_info.h"
#include "game/progression/test_personal_info.h"

namespace qz {
namespace {

/// The shipped ladder behind a boss manager, as the game manager holds it.
class BossScreensTest : public FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    GameEventHandler::OnInvoke().Add(this, [this](EnumValue code, const EventParams&) { raised.push_back(code); });
  }
  Ref<BossFightManager> Manager() {
    return Spawn(
               "components: [{BossFightManager: {bossMapSO: boss/ladder/map, bossChassisInUse: "
               "boss/fight/chassis_in_use, bossRobotStatsSO: boss/fight/stats, infoOfBoss: boss/fight/info, "
               "currentChosenModeVariable: arenas/chosen_mode}}]")
        ->Get<BossFightManager>();
  }
  // Writes the two saved indices, both counted from 0, straight into preferences. The boss index
  // belongs to the first chapter, whatever chapter is given.
  static void Place(int chapter, int boss) {
    Preferences::SetInt("BossMap_ChapterIndex", chapter);
    Preferences::SetInt("BossChapter1_BossIndex", boss);
  }
  int Count(EnumValue code) const { return static_cast<int>(std::ranges::count(raised, code)); }

  std::vector<EnumValue> raised;
};

TEST_F(BossScreensTest, ThePreMatchScreenMakesOneMatchHoweverOftenTheFlyOverEndsAndNamesTheBossFought) {
  // The ladder waits on the chapter still to come: the caption names the last boss, not one past the list.
  Place(1, 5);
  Manager();
  Content::Load<PlayerInfoVariable>("match/player_info")
      ->SetValue(std::make_shared<QZPlayerInfo>(std::make_shared<TestPersonalInfo>("me", true),
                                                Content::Load<QZRobotStatsSO>("parts/loadout/PlayerRobotStats")));
  Spawn(
      "components: [{QZPvPMatchManager: {m_MatchPreparedEventCode: QZPvPEventCode.OnMatchPrepared, "
      "m_MatchStartedEventCode: QZPvPEventCode.OnMatchStarted}}]");
  const Ref<SceneObject> screen = Spawn("use: match/prematch/boss_versus");
  RunFrames(2);
  // The end of the fly-over is raised twice on purpose: the second must not prepare another match,
  // so the count below stays at 1.
  GameEventHandler::Invoke(QZPvPEventCode::OnCompleteCamRotation);
  GameEventHandler::Invoke(QZPvPEventCode::OnCompleteCamRotation);
  EXPECT_EQ(Count(QZPvPEventCode::OnMatchPrepared), 1);
  // The saved boss index 5 is one past the five bosses at 0 to 4, so the caption falls back to
  // index 4 and shows it as number 5.
  EXPECT_EQ(screen->FindChild("Caption")->Get<Text>()->text(), "BOSS 5: Kraken");
  // The countdown of five, then one start.
  for (int i = 0; i < 8 * 60; ++i) RunFrames(1);
  // The 480 frames run well past the countdown, so a second start would have been recorded by now
  // too.
  EXPECT_EQ(Count(QZPvPEventCode::OnMatchStarted), 1);
}

TEST_F(BossScreensTest, NodesAreCurrentBeatenOrLockedByTheirPlaceAndAChapterNotReachedStartsLocked) {
  Place(0, 1);
  const auto manager = Manager();
  // Setup receives the boss but not its chapter, so the chapter is chosen on the manager before
  // the node is set up.
  const auto node = [&](int chapterIndex, Ref<BossSO> boss) {
    manager->selectingChapterIndex = chapterIndex;
    const auto made = Spawn("use: boss/node", nullptr)->Get<BossInfoNode>();
    made->Setup(boss);
    return made;
  };
  const auto chapter = manager->bossMapSO->chapterList[0];
  // The saved boss index is 1, so index 0 lies behind it, index 1 is the one to fight and index 2
  // is still ahead.
  EXPECT_EQ(node(0, chapter->bossList[0])->state(), BossInfoNode::State::Beaten);
  EXPECT_EQ(node(0, chapter->bossList[1])->state(), BossInfoNode::State::Current);
  EXPECT_EQ(node(0, chapter->bossList[2])->state(), BossInfoNode::State::Locked);
  // A node of a chapter the ladder has not reached, at its saved index 0.
  WriteContent("data/test/later.yaml", R"(
is: BossChapterSO
chapterName: Later
bossList: [boss/ladder/kraken]
bossIndex: {is: PPrefIntVariable, m_Key: LaterIndex}
)");
  manager->bossMapSO->chapterList.push_back(Load<BossChapterSO>("later"));
  // The ladder stands at chapter 0 and this is chapter 2. Its own saved index 0 matches its first
  // boss, so a node that compared boss indices alone would show Current here.
  EXPECT_EQ(node(2, manager->bossMapSO->chapterList[2]->bossList[0])->state(), BossInfoNode::State::Locked);
  // Takes the added chapter off again, which leaves the map asset with the list it had before.
  manager->bossMapSO->chapterList.pop_back();
}

// On a tablet's wider layout as on a phone, the chapter's arrows stand at the edges of the nodes' column, not at the
// screen's.
TEST_F(BossScreensTest, TheChapterArrowsStandAtTheNodesEdgesOnAnyScreen) {
  Place(0, 1);
  Manager();
  const Ref<SceneObject> map = Spawn("{canvas: 0, rect: fill, children: [{use: boss/map}]}");
  // A single node on a canvas of its own gives the edges of the column to measure the arrows
  // against.
  const Ref<SceneObject> node = Spawn("{canvas: 0, rect: fill, children: [{use: boss/node}]}")->Child(0);
  for (const auto& [width, height] : {std::pair(540, 960), std::pair(768, 1024), std::pair(1080, 2400)}) {
    Screen::SetSize(width, height);
    // The layout needs a frame to follow the new size before the corners are read.
    RunFrames(1);
    const auto previous = map->FindDescendant("Previous")->Get<UiRect>()->WorldCorners();
    const auto next = map->FindDescendant("Next")->Get<UiRect>()->WorldCorners();
    const auto column = node->Get<UiRect>()->WorldCorners();
    // The tolerance grows with the screen: 4% of the width is 21.6 at 540 and 43.2 at 1080.
    const float slack = 0.04f * static_cast<float>(width);
    // Corner 0 serves as the left edge and corner 2, below, as the right one.
    EXPECT_NEAR(previous[0].x, column[0].x, slack) << width << "x" << height;
    EXPECT_NEAR(next[2].x, column[2].x, slack) << width << "x" << height;
  }
}

}  // namespace
}  // namespace qz
