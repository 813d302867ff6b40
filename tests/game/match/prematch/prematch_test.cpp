/*
 * Drives the ready countdown, the preparing screen and the preview rigs through spawned scene
 * objects, then checks the events, texts and pictures that come out after simulated time. The
 * preparing tests share one fixture: rivals are announced by event, the end of the camera rotation
 * is raised by hand, and the screen's reveal and match start follow from those. The rig tests
 * build on the same fixture but call a spawner of their own directly.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/texture/render_texture.h"
#include "engine/text/text.h"
#include "engine/ui/ui_group.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/garage/pilots/character_so.h"
#include "game/garage/pilots/character_system.h"
#include "game/home/mode_variable.h"
#include "game/items/parts/stats/qz_robot_stats_so.h"
#include "game/match/arenas/qz_pvp_arena_so.h"
#include "game/match/match_events.h"
#include "game/match/match_fixture.h"
#include "game/match/prematch/preview/qz_model_renderer.h"
#include "game/match/prematch/preview/qz_model_renderer_spawner.h"
#include "game/match/prematch/qz_pvp_preparing_battle_mode_match_ui.h"
#include "game/match/prematch/ready_match_countdown.h"
#include "game/progression/identity/player_info.h"
#include "game/robot/body/qz_chassis.h"
#include "support/engine_test.h"

namespace qz {
namespace {

using engine::Content;

class ReadyCountdownTest : public engine::EngineTest {};

TEST_F(ReadyCountdownTest, ThreeWordsThenTheLevelStartsUnlessItIsTheFirstFight) {
  for (const bool ftue : {false, true}) {
    std::map<std::string, float> raised;
    const auto ears = Spawn("{}");
    // try_emplace keeps the time of the first raise only, so a repeated event cannot move the
    // moment that is checked.
    GameEventHandler::OnInvoke().Add(
        ears.get(), [&](EnumValue code, const EventParams&) { raised.try_emplace(code.Name(), engine::Time::Now()); });
    const float start = engine::Time::Now();
    // Doubled braces come out of the formatter as single ones; the lone pair takes the flag,
    // giving isFTUE: false on the first pass and true on the second.
    const auto root = Spawn(fmt::format(R"(canvas: 0
components: [{{ReadyMatchCountdown: {{readyLabel: ./Word:Text, isFTUE: {}}}}}]
children: [{{name: Word, text: {{text: ""}}}}])",
                                        ftue));
    const auto word = root->FindChild("Word")->Get<engine::Text>();
    RunSeconds(0.1f);
    EXPECT_TRUE(word->IsEnabled());
    // Brings the total to about 2.3 seconds, just past the two-second mark at which the word goes
    // and the fight sound is raised.
    RunSeconds(2.2f);
    EXPECT_FALSE(word->IsEnabled()) << ftue;
    ASSERT_TRUE(raised.contains("OnSwitchFromReadyCamToFightCam")) << ftue;
    // The camera switches after a third of the two-second countdown, at about 0.67 seconds.
    EXPECT_NEAR(raised["OnSwitchFromReadyCamToFightCam"] - start, 2.f / 3.f, 0.05f);
    ASSERT_TRUE(raised.contains("OnCountToFightSFX")) << ftue;
    EXPECT_NEAR(raised["OnCountToFightSFX"] - start, 2.f, 0.05f);
    EXPECT_EQ(raised.contains("OnLevelStart"), !ftue);
    // Guarded because operator[] would insert a zero time for an event that was not raised, as in
    // the first fight.
    if (!ftue) EXPECT_NEAR(raised["OnLevelStart"] - start, 2.f, 0.05f);
    // The handler is registered under this object and writes to this pass's map by reference, so
    // the object goes before the map does.
    DestroyNow(ears);
    DestroyNow(root);
  }
}

/// The battle's preparing screen with the shipped preview rigs, a match manager and seats for eight.
class PreparingBattleTest : public engine::EngineTest {
 protected:
  // Order matters here: the mode preference and the seat content are written before the objects
  // that depend on them are spawned. MakeSpawner below overwrites the same preference when a test
  // needs another mode.
  void SetUp() override {
    EngineTest::SetUp();
    Preferences::SetInt("ModeVariable-SaveMode", 1);
    WriteContent("data/test/seats.yaml", kEightSeats);
    seats = EightSeats("test/seats");
    arena = Content::Load<QZPvPArenaSO>("arenas/arenas/scrapyard");
    Spawn("components: [AddressableAssetManager]");
    Spawn(R"(components:
  - QZPvPMatchManager:
      m_MatchPreparedEventCode: QZPvPEventCode.OnMatchPrepared
      m_MatchStartedEventCode: QZPvPEventCode.OnMatchStarted)");
    Spawn(R"(position: [0, -400, 0]
components:
  - QZModelRendererSpawner:
      playerModelPrefab: match/prematch/preview_rig
      opponentModelPrefab: match/prematch/opponent_preview_rig
      m_CharacterManagerSO: pilots/pilots/roster
      m_PlayMode: arenas/chosen_mode)");
    screen = Spawn(R"(use: match/prematch/preparing_battle
set: {QZPvPPreparingBattleModeMatchUI.infoOfPlayer: test/seats/me})")
                 ->Get<QZPvPPreparingBattleModeMatchUI>();
    // Spawned after the screen, so the counts cover only what is raised from here on. Codes of
    // other enum types are left out.
    ears = Spawn("{}");
    GameEventHandler::OnInvoke().Add(ears.get(), [this](EnumValue code, const EventParams&) {
      if (code.Is<QZPvPEventCode>()) ++count[code.Name()];
    });
    RunFrames(1);
  }

  // Both ends are included: Announce(1, 3) reports three rivals. The tests start at 1 and end at
  // 7, because the eighth contestant is the player, whom the screen gets through infoOfPlayer.
  void Announce(int first, int last) {
    for (int i = first; i <= last; ++i) GameEventHandler::Invoke(QZPvPEventCode::OnOpponentFounded, arena, seats[i]);
  }

  std::vector<Ref<PlayerInfoVariable>> seats;
  Ref<QZPvPArenaSO> arena;
  Ref<QZPvPPreparingBattleModeMatchUI> screen;
  // Raises per event name. Reading a name that was never raised inserts it with 0, so comparisons
  // need no check for presence.
  std::map<std::string, int> count;
  Ref<SceneObject> ears;
};

TEST_F(PreparingBattleTest, TheRevealWaitsForEveryContestantAndHappensOnceHoweverOftenTheViewEnds) {
  Announce(1, 3);
  // The view ends with only three of seven rivals found, so the three seconds that follow must
  // reveal nobody.
  GameEventHandler::Invoke(QZPvPEventCode::OnCompleteCamRotation);
  RunSeconds(3.f);
  EXPECT_TRUE(screen->OpponentInfoVariables().empty());
  Announce(4, 7);
  EXPECT_EQ(count["OnEndSearchingArena"], 1);
  GameEventHandler::Invoke(QZPvPEventCode::OnCompleteCamRotation);  // The pilot room's echo.
  RunSeconds(4.5f);
  // Fatal on a wrong size, since the next line indexes the last entry. The player is not in this
  // list, so entry 6 is seats[7].
  ASSERT_EQ(screen->OpponentInfoVariables().size(), 7u);
  EXPECT_EQ(screen->OpponentInfoVariables()[6], seats[7]);
  EXPECT_EQ(count["OnMatchPrepared"], 1);
  // A further end of the view after the reveal must leave seven entries, not add seven more.
  GameEventHandler::Invoke(QZPvPEventCode::OnCompleteCamRotation);
  RunSeconds(1.f);
  EXPECT_EQ(screen->OpponentInfoVariables().size(), 7u);
}

TEST_F(PreparingBattleTest, OnceAllAreFoundTheSearchClockGoesAndAnEmptyPrizePoolIsNotShown) {
  const Ref<SceneObject> panel = screen->object()->FindChild("Panel");
  Announce(1, 7);
  GameEventHandler::Invoke(QZPvPEventCode::OnCompleteCamRotation);
  RunSeconds(4.5f);
  EXPECT_FALSE(panel->FindChild("Timer")->IsActive()) << "the seconds of searching went with the searching text";
  // No currency services are spawned here, unlike in the next test, and the prize group is hidden
  // by its alpha rather than looked up as inactive.
  EXPECT_EQ(panel->FindChild("Prize")->Get<UiGroup>()->alpha(), 0.f);
}

TEST_F(PreparingBattleTest, EachContestantsStakeFliesIntoThePrizePoolAsItsCardIsShown) {
  Spawn("use: economy/currency_services");
  const Ref<SceneObject> prize = screen->object()->FindChild("Panel/Prize");
  Announce(1, 7);
  GameEventHandler::Invoke(QZPvPEventCode::OnCompleteCamRotation);
  // Samples the amount partway through the reveal, when it must lie between nothing and the full
  // pool of 8 x 50 = 400.
  RunSeconds(2.f);
  const std::string early = prize->FindChild("Amount")->Get<engine::Text>()->text();
  EXPECT_NE(early, "0") << "the player's stake and the first contestants' have landed";
  EXPECT_NE(early, "400");
  RunSeconds(4.f);
  EXPECT_EQ(prize->FindChild("Amount")->Get<engine::Text>()->text(), "400") << "eight stakes of the scrapyard's 50";
  EXPECT_EQ(prize->Get<UiGroup>()->alpha(), 1.f);
}

TEST_F(PreparingBattleTest, TheEightPreviewPicturesAreGivenBackAfterTheStart) {
  Announce(1, 7);
  GameEventHandler::Invoke(QZPvPEventCode::OnCompleteCamRotation);
  RunSeconds(4.5f);
  ASSERT_EQ(screen->PreviewTextures().size(), 8u);
  // A copy of the list, because the screen empties its own after the start and the textures could
  // not be checked through it any more.
  const std::vector<Ref<engine::RenderTexture>> given = screen->PreviewTextures();
  ASSERT_TRUE(RunUntil([&] { return count["OnMatchStarted"] == 1; }, 12.f));
  RunSeconds(2.5f);
  EXPECT_TRUE(screen->PreviewTextures().empty());
  // The references held here do not keep the textures alive: each turns false once its texture is
  // destroyed.
  for (const auto& texture : given) EXPECT_FALSE(texture);
}

/// The shipped rigs and pilots, for each mode and without one.
class PreviewRigsTest : public PreparingBattleTest {
 protected:
  // The preference is stored before the spawn so that the new spawner meets the chosen mode.
  // Without a mode, m_PlayMode is left out and the stored preference stays as it was. The position
  // is 400 below the fixture's spawner, which keeps the two sets of rigs apart.
  Ref<QZModelRendererSpawner> MakeSpawner(std::optional<Mode> mode) {
    if (mode) Preferences::SetInt("ModeVariable-SaveMode", static_cast<int>(*mode));
    return Spawn(fmt::format(R"(position: [0, -800, 0]
components:
  - QZModelRendererSpawner:
      playerModelPrefab: match/prematch/preview_rig
      opponentModelPrefab: match/prematch/opponent_preview_rig
      m_CharacterManagerSO: pilots/pilots/roster
      {})",
                             mode ? "m_PlayMode: arenas/chosen_mode" : ""))
        ->Get<QZModelRendererSpawner>();
  }
};

TEST_F(PreviewRigsTest, ABattleMakesSmallPicturesAndHidesThePilotsBehindCloseShots) {
  const auto spawner = MakeSpawner(Mode::Battle);
  const auto mine = spawner->SpawnPlayerModelRenderer();
  std::vector<Ref<engine::RenderTexture>> theirs;
  // Spawn order fixes the indices used below: theirs[0] belongs to seats[1], and in the list of
  // rigs the player is 0 and the rivals are 1 to 3.
  for (int i = 1; i <= 3; ++i) theirs.push_back(spawner->SpawnOpponentModelRenderer(seats[i]));
  RunFrames(2);
  EXPECT_EQ(mine->width(), 256);
  EXPECT_EQ(theirs[2]->height(), 256);
  ASSERT_TRUE(spawner->PlayerCharacter());
  EXPECT_FALSE(spawner->PlayerCharacter()->object()->IsActiveSelf());
  ASSERT_EQ(spawner->OpponentsCharacter().size(), 3u);
  for (const auto& pilot : spawner->OpponentsCharacter()) {
    EXPECT_FALSE(pilot->object()->IsActiveSelf());
    EXPECT_EQ(pilot->object()->LocalScale(), Vec3(4.f));
    EXPECT_EQ(pilot->CurrentState(), CharacterState::ReadyFight);
    EXPECT_NE(pilot->object()->layer(), engine::LayerOf("EnemyPart"));
  }
  const auto& rigs = spawner->ModelRenderers();
  ASSERT_EQ(rigs.size(), 4u);
  for (const auto& rig : rigs) EXPECT_EQ(rig->RenderCamera()->object()->LocalPosition(), Vec3(0.7f, 2.4f, 5.45f));
  // The third rival stands 20 to the left of the first; the player's rig stays where it was made.
  EXPECT_NEAR(rigs[3]->object()->Position().x - rigs[1]->object()->Position().x, -20.f, 1e-4f);
  // The rival's robot is set a unit lower than the player's, on a floor of its own.
  const Vec3 robot = rigs[1]->ChassisInstance()->object()->LocalPosition();
  EXPECT_NEAR(glm::distance(robot, Vec3(-1.f, -4.5f, -9.5f)), 0.f, 0.05f);
  const Vec3 own = rigs[0]->ChassisInstance()->object()->LocalPosition();
  EXPECT_NEAR(glm::distance(own, Vec3(-1.f, -3.5f, -9.5f)), 0.f, 0.05f);
  // The pilots' room finds the rivals' pilots in the seats, none of them a teaser.
  const auto roster = Content::Load<CharacterManagerSO>("pilots/pilots/roster");
  for (int seat = 0; seat < 3; ++seat) {
    const auto pilot = roster->OpponentCharacterSOs()[seat]->value().As<CharacterSO>();
    // The seat's value is cast to CharacterSO, so this stops the test before the flag is read if
    // the seat is empty or holds another type.
    ASSERT_TRUE(pilot);
    EXPECT_FALSE(pilot->IsFakeLock);
  }
}

TEST_F(PreviewRigsTest, ADuelShowsLargePicturesWithPilotsAndABossAlwaysBringsItsOwn) {
  const auto duel = MakeSpawner(Mode::Normal);
  EXPECT_EQ(duel->SpawnPlayerModelRenderer()->width(), 1024);
  duel->SpawnOpponentModelRenderer(seats[1]);
  ASSERT_EQ(duel->OpponentsCharacter().size(), 1u);
  EXPECT_TRUE(duel->OpponentsCharacter()[0]->object()->IsActiveSelf());
  EXPECT_TRUE(duel->PlayerCharacter()->object()->IsActiveSelf());
  // Clears the duel's models before the boss spawner, which stands at the same position, makes its
  // own.
  duel->DestroyAllInstances(0.f);

  const auto boss = MakeSpawner(Mode::Boss);
  boss->SpawnPlayerModelRenderer();
  boss->SpawnOpponentModelRenderer(seats[1]);
  const auto roster = Content::Load<CharacterManagerSO>("pilots/pilots/roster");
  // The rival passed in was seats[1], yet the first roster seat must hold the boss's pilot.
  EXPECT_EQ(roster->OpponentCharacterSOs()[0]->value(), roster->BossCharacterSO());
  ASSERT_EQ(boss->OpponentsCharacter().size(), 1u);
  EXPECT_NEAR(boss->OpponentsCharacter()[0]->object()->Euler().y, 55.f, 0.01f);

  // The stored preference still says Boss from the spawner above, but this one has no m_PlayMode,
  // so it must give the large picture and an unscaled pilot.
  const auto bare = MakeSpawner(std::nullopt);
  EXPECT_EQ(bare->SpawnPlayerModelRenderer()->width(), 1024);
  EXPECT_EQ(bare->PlayerCharacter()->object()->LocalScale(), Vec3(1.f));
}

}  // namespace
}  // namespace qz
