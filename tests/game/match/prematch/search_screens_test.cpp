/*
 * Plays the prematch search from the outside: the tests raise game events, let frames or seconds
 * pass, and read the events raised in answer along with the state of the spawned screens. For a
 * duel, two signals matter, the opponent's announcement and the end of the camera's turn, and the
 * match is prepared once both have come, in either order. The later tests cover the arena
 * roulette, which picks a stage and then fades out, and the jumping dots. The saved mode has to be
 * written before anything that depends on it is spawned.
 */
#include <gtest/gtest.h>

#include "engine/render/texture/sprite.h"
#include "engine/storage/preferences.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_rect.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/match/arenas/qz_pvp_arena_so.h"
#include "game/match/match_events.h"
#include "game/match/prematch/search/arena_item.h"
#include "game/match/prematch/search/qz_pvp_looking_for_opponent_ui.h"
#include "game/match/prematch/search/qz_pvp_searching_arena.h"
#include "game/match/record/qz_pvp_match.h"
#include "game/progression/identity/player_info.h"
#include "game/progression/test_personal_info.h"
#include "support/engine_test.h"

namespace qz {
namespace {

using engine::Content;

/// The shipped search screens over a match manager, with every raised code kept.
class SearchScreensTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Writes a content file whose one asset, rival, is then loaded by the path test/duel/rival; it
    // has to exist before that load.
    WriteContent("data/test/duel.yaml", "is: PlayerInfoVariable\nassets: {rival: {}}\n");
    player = Content::Load<PlayerInfoVariable>("match/player_info");
    player->SetValue(std::make_shared<QZPlayerInfo>(std::make_shared<TestPersonalInfo>("me", true, 500.f), nullptr));
    rival = Content::Load<PlayerInfoVariable>("test/duel/rival");
    rival->SetValue(std::make_shared<QZPlayerInfo>(std::make_shared<TestPersonalInfo>("rival", false, 500.f), nullptr));
    arena = Content::Load<QZPvPArenaSO>("arenas/arenas/scrapyard");
    // An empty object that serves as the owner of the listener below, which stores each event's
    // name and parameters in the order they are raised.
    ears = Spawn("{}");
    GameEventHandler::OnInvoke().Add(ears.get(), [this](EnumValue code, const EventParams& parameters) {
      raised.emplace_back(std::string(code.Name()), parameters);
    });
  }

  // Saves the mode first, then spawns the match manager and last the screen, so that both come up
  // with the mode in place and the manager is there to prepare a match. The single frame lets the
  // new objects start.
  void UseMode(Mode mode) {
    engine::Preferences::SetInt("ModeVariable-SaveMode", static_cast<int>(mode));
    Spawn(R"(components:
  - QZPvPMatchManager:
      m_MatchPreparedEventCode: QZPvPEventCode.OnMatchPrepared
      m_MatchStartedEventCode: QZPvPEventCode.OnMatchStarted)");
    screen = Spawn("use: match/prematch/looking_for_opponent")->Get<QZPvPLookingForOpponentUI>();
    RunFrames(1);
  }

  int Count(std::string_view name) const {
    return static_cast<int>(std::ranges::count(raised, name, &std::pair<std::string, EventParams>::first));
  }
  // Searches from the back, so the latest event of that name wins, and gives null if there was
  // none. The pointer leads into raised, so use it before another event is raised: a growing
  // vector may move its elements.
  const EventParams* Last(std::string_view name) const {
    for (auto it = raised.rbegin(); it != raised.rend(); ++it) {
      if (it->first == name) return &it->second;
    }
    return nullptr;
  }
  void Announce() { GameEventHandler::Invoke(QZPvPEventCode::OnOpponentFounded, arena, rival); }

  Ref<PlayerInfoVariable> player, rival;
  Ref<QZPvPArenaSO> arena;
  Ref<QZPvPLookingForOpponentUI> screen;
  Ref<SceneObject> ears;
  std::vector<std::pair<std::string, EventParams>> raised;
};

TEST_F(SearchScreensTest, AnOpponentFoundBeforeTheViewEndsIsShownAndPreparedOnlyOnceTheViewIsOver) {
  UseMode(Mode::Normal);
  ASSERT_TRUE(screen->object()->IsActive());
  Announce();
  RunSeconds(1.f);
  // The pilots' room hears of the opponent at once; the match waits for the view.
  ASSERT_EQ(Count("OnBuildRobotCharacterSinglePVP"), 1);
  EXPECT_EQ(Last("OnBuildRobotCharacterSinglePVP")->Find<PlayerInfoVariable>(0), rival);
  EXPECT_EQ(Count("OnMatchPrepared"), 0);

  GameEventHandler::Invoke(QZPvPEventCode::OnCompleteCamRotation);
  RunFrames(2);
  ASSERT_EQ(Count("OnMatchPrepared"), 1);
  // A missing or mistyped argument becomes null here, and the cast of null is null again, so the
  // ASSERT below stops the test before duel is used.
  const auto match = Last("OnMatchPrepared")->TryGet<std::shared_ptr<PvPMatch>>(0).value_or(nullptr);
  const auto duel = std::dynamic_pointer_cast<QZPvPMatch>(match);
  ASSERT_TRUE(duel);
  EXPECT_EQ(duel->mode(), Mode::Normal);
  ASSERT_EQ(duel->Contestants().size(), 2u);
  EXPECT_EQ(duel->Contestants()[0], player);  // the player first, unlike a battle
  EXPECT_EQ(duel->Contestants()[1], rival);
  // The cards pop, then the screen gives way to the versus screen.
  const auto container = screen->object()->FindChild("Container");
  EXPECT_TRUE(container->IsActiveSelf());
  RunSeconds(1.f);
  EXPECT_FALSE(container->IsActiveSelf());

  GameEventHandler::Invoke(QZPvPEventCode::OnCompleteCamRotation);  // the pilot room's echo changes nothing
  RunSeconds(0.5f);
  EXPECT_EQ(Count("OnMatchPrepared"), 1);
}

TEST_F(SearchScreensTest, AnOpponentFoundAfterTheViewIsPreparedInTheFrameOfTheAnnouncement) {
  UseMode(Mode::Normal);
  GameEventHandler::Invoke(QZPvPEventCode::OnCompleteCamRotation);
  RunSeconds(0.5f);
  EXPECT_EQ(Count("OnMatchPrepared"), 0);
  GameEventHandler::Invoke(QZPvPEventCode::OnOpponentFounded, nullptr, nullptr);  // an empty announcement is ignored
  EXPECT_EQ(Count("OnBuildRobotCharacterSinglePVP"), 0);
  Announce();
  // No frame runs between the announcement and this check, so the match must be prepared inside
  // the Invoke call itself, not in a later update.
  EXPECT_EQ(Count("OnMatchPrepared"), 1);
}

TEST_F(SearchScreensTest, OutsideADuelTheScreenIsOffAndHearsNothing) {
  for (const Mode mode : {Mode::Battle, Mode::Boss}) {
    UseMode(mode);
    EXPECT_FALSE(screen->object()->IsActiveSelf()) << EnumName(mode);
    // Both signals that would prepare a duel are sent. The record isn't cleared between modes, so
    // the zeros of the second pass cover the first one too.
    Announce();
    GameEventHandler::Invoke(QZPvPEventCode::OnCompleteCamRotation);
    RunFrames(2);
    EXPECT_EQ(Count("OnBuildRobotCharacterSinglePVP"), 0) << EnumName(mode);
    EXPECT_EQ(Count("OnMatchPrepared"), 0) << EnumName(mode);
  }
}

TEST_F(SearchScreensTest, AQuitWhileTheOpponentIsSoughtIsReportedOnce) {
  UseMode(Mode::Normal);
  // Pausing and resuming together must leave one report, so the return to the game may not add a
  // second.
  app().SetPaused(true);
  app().SetPaused(false);
  ASSERT_EQ(Count("QuitCheck"), 1);
  EXPECT_EQ(Last("QuitCheck")->TryGet<std::string>(2).value_or(""), "MatchStarting");
}

/// The roulette on the scrapyard's duel stages, with 40 cells of the default scroll.
TEST_F(SearchScreensTest, TheArenaSearchMakesTheStageAtOnceAndFadesAwayAfterCoveringOneFrame) {
  engine::Preferences::SetInt("ModeVariable-SaveMode", 0);
  const auto panel = Spawn("use: match/prematch/searching_arena")->Get<QZPvPSearchingArena>();
  const auto group = panel->object()->Get<engine::UiGroup>();
  // The spawner must stand before the first frame runs, because the stage is expected among its
  // children right after that frame.
  const auto spawner = Spawn(R"(components:
  - QZPvPStageSpawner: {currentChosenModeVar: arenas/chosen_mode, arenaVariable: arenas/ladder/chosen_arena})");
  RunFrames(1);
  ASSERT_TRUE(panel->ChosenStage());
  EXPECT_FALSE(spawner->Children().empty()) << "the stage is made in the frame of the search";
  EXPECT_FLOAT_EQ(group->alpha(), 1.f) << "the frame in which the previous scene still stands is covered";
  RunSeconds(0.2f);
  EXPECT_FLOAT_EQ(group->alpha(), 0.f);
  // Being invisible isn't enough: the group must also stop blocking.
  EXPECT_FALSE(group->blocks());
}

TEST_F(SearchScreensTest, TheRouletteStopsOnItsThirtyFifthCellThenMarksItAndGoes) {
  engine::Preferences::SetInt("ModeVariable-SaveMode", 0);
  // Fixing the offset at 725 and the avatar to one known sprite lets the test work out the resting
  // place and recognise the chosen cell.
  const auto panel = Spawn(R"(use: match/prematch/searching_arena
set: {QZPvPSearchingArena._offsetIndex: 725, QZPvPSearchingArena._spriteAvatars: stages/desert})")
                         ->Get<QZPvPSearchingArena>();
  Spawn(R"(components:
  - QZPvPStageSpawner: {currentChosenModeVar: arenas/chosen_mode, arenaVariable: arenas/ladder/chosen_arena})");
  RunFrames(1);
  ASSERT_TRUE(panel->ChosenStage());

  panel->SetupSearchingArena();
  ASSERT_EQ(panel->Cells().size(), 40u);
  // Index 35 counts from 0, and its neighbours are 34 and 36; neither may show the chosen sprite,
  // or the result would not stand out.
  EXPECT_EQ(panel->SelectedCell(), panel->Cells()[35]);
  const auto desert = Content::Load<engine::Sprite>("stages/desert");
  EXPECT_EQ(panel->SelectedCell()->GetAvatar(), desert);
  EXPECT_EQ(panel->NeighbourPlaces(), (std::vector<int>{34, 36}));
  EXPECT_NE(panel->Cells()[34]->GetAvatar(), desert);
  EXPECT_NE(panel->Cells()[36]->GetAvatar(), desert);

  const auto column = panel->object()->FindChild("Roulette/Column")->Get<engine::UiRect>();
  RunSeconds(2.1f);
  // The column rests after 34 offsets of 725, at 24650, while the selected cell has index 35. It
  // is already still here, yet the end event has not been raised, so the marking and fading come
  // between the two.
  EXPECT_FLOAT_EQ(column->anchoredPosition().y, 725.f * 34.f);
  EXPECT_EQ(Count("OnEndSearchingArena"), 0);
  ASSERT_TRUE(RunUntil([&] { return Count("OnEndSearchingArena") == 1; }, 3.f));
  // The chosen cell is marked, and the panel has gone.
  EXPECT_TRUE(panel->SelectedCell()->object()->FindChild("Outline")->Get<engine::Image>()->IsEnabled());
  EXPECT_FLOAT_EQ(panel->object()->Get<engine::UiGroup>()->alpha(), 0.f);
}

TEST_F(SearchScreensTest, TheDotsJumpOneAfterAnotherAndComeBackForEver) {
  const auto root = Spawn(R"(canvas: 0
components: [{SearchingAnimation: {m_Points: [./A, ./B], jumpHeight: 50, duration: 0.5, delayBetweenJumps: 0.2}}]
children: [{name: A, rect: {size: 10}}, {name: B, rect: {size: 10}}])");
  const auto y = [&](const char* dot) { return root->FindChild(dot)->Get<engine::UiRect>()->anchoredPosition().y; };
  // With a duration of 0.5, A is at its peak of 50 after half a second. B starts 0.2 later and has
  // had 0.3 of its 0.5, about 30 if it rose evenly; the wide bounds of 20 and 48 leave room for
  // easing.
  RunSeconds(0.5f);
  EXPECT_NEAR(y("A"), 50.f, 3.f);  // up
  EXPECT_GT(y("B"), 20.f);         // a fifth of a second behind
  EXPECT_LT(y("B"), 48.f);
  RunSeconds(0.5f);
  EXPECT_NEAR(y("A"), 0.f, 3.f);  // and back down
  RunSeconds(0.5f);
  EXPECT_NEAR(y("A"), 50.f, 3.f);  // again
}

}  // namespace
}  // namespace qz
