/*
 * Checks which stage a match gets, first from a StageContainer alone and then through a
 * QZPvPStageSpawner. The fixture's Spawner() builds that component from YAML and keeps the same
 * variable assets the component reads, so a test steers it by setting arena, battle arena and
 * mode, then asks for a prefab. Two pieces of state reach beyond a single object: the stored
 * scripted index, kept per arena and mode, and the static name typed into the cheat panel.
 */
#include <gtest/gtest.h>

#include "engine/physics/physics_test.h"
#include "engine/storage/preferences.h"
#include "engine/text/text_field.h"
#include "game/cheats/cheat_test_stage_input_field.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/home/mode_variable.h"
#include "game/match/arenas/qz_pvp_arena_so.h"
#include "game/match/match_events.h"
#include "game/progression/trophy_road/arena_variables.h"
#include "game/stage/qz_fighting_stage.h"
#include "game/stage/qz_pvp_stage_spawner.h"
#include "game/stage/stage_container.h"

namespace qz {

/// The arena of a battle, as the battle-bet screen keeps it.
class TestBattleArenaVariable final : public Variable<Ref<QZPvPArenaSO>> {
  // Spawner() names this type in its YAML, as `is: TestBattleArenaVariable`, to create the asset.
  ENGINE_TYPE(TestBattleArenaVariable, Variable<Ref<QZPvPArenaSO>>);
};
ENGINE_DESCRIBE(TestBattleArenaVariable) {}

namespace {

class StageSpawnerTest : public engine::PhysicsTest {
 protected:
  static Ref<QZPvPArenaSO> Arena(std::string_view name) {
    return Content::Load<QZPvPArenaSO>(fmt::format("arenas/arenas/{}", name));
  }
  static Ref<SceneObject> StageTemplate(std::string_view name) {
    return Content::Load<SceneObject>(fmt::format("stages/{}", name));
  }
  // Gives the template's object name, not its content path: stages/desert reads "DesertStage". An
  // empty ref becomes "none", so a missing stage shows up as a failed comparison instead of a null
  // dereference.
  static std::string NameOf(const Ref<QZFightingStage>& stage) { return stage ? stage->object()->name() : "none"; }

  // Pastes `extra` in as further fields of the component. Its first line lands on the
  // placeholder's six-space indent; every line after that must bring six spaces of its own, or the
  // YAML nests wrongly.
  void Spawner(std::string_view extra = "") {
    WriteContent("data/test/stage_vars.yaml", R"(
assets:
  arena: {is: PvPArenaVariable}
  battle: {is: TestBattleArenaVariable}
)");
    // Loaded by the same paths the component is given below, so a value set here is the one the
    // spawner sees.
    arenaVar = Content::Load<PvPArenaVariable>("test/stage_vars/arena");
    battleVar = Content::Load<TestBattleArenaVariable>("test/stage_vars/battle");
    mode = Content::Load<ModeVariable>("arenas/chosen_mode");
    const Ref<SceneObject> listener = SceneObject::Create("Listener");
    // Must be registered before the spawn: the event comes once, as the spawner starts, and a
    // later listener would leave `announced` empty.
    GameEventHandler::AddActionEvent(
        QZPvPEventCode::OnStartSearchingArena, listener.get(),
        [this](const EventParams& params) { announced = params.Get<Ref<QZPvPStageSpawner>>(0); });
    spawner = Spawn(fmt::format(R"(
components:
  - QZPvPStageSpawner:
      currentChosenModeVar: arenas/chosen_mode
      arenaVariable: test/stage_vars/arena
      batleBetArenaVariable: test/stage_vars/battle
      {}
)",
                                extra))
                  ->Get<QZPvPStageSpawner>();
    RunFrames(1);
  }

  // Empty until Spawner() has run, so a test calls it before setting any of them.
  Ref<PvPArenaVariable> arenaVar;
  Ref<TestBattleArenaVariable> battleVar;
  Ref<ModeVariable> mode;
  Ref<QZPvPStageSpawner> spawner;
  Ref<QZPvPStageSpawner> announced;
};

TEST_F(StageSpawnerTest, ScriptedStagesComeOnceEachInOrderThenRandomOnesPerArenaAndMode) {
  StageContainer normal{Mode::Normal,
                        {{StageTemplate("desert"), nullptr}, {StageTemplate("ice"), nullptr}},
                        {{StageTemplate("harbour"), nullptr}},
                        Arena("scrapyard")};
  // Same arena and lists, with only the mode changed, so any difference in progress comes from the
  // mode's part of the key.
  StageContainer battle = normal;
  battle.mode = Mode::Battle;
  EXPECT_EQ(normal.ScriptedStageIndexKey(), "arena-scrapyard_ScriptedStageIndex_Normal");

  // The index goes 0, 1, 2 over the two scripted stages. At 2 the list is used up and the random
  // list takes over; it holds one stage, which makes the draw predictable, and the index stays at
  // 2.
  EXPECT_EQ(NameOf(normal.GetCurrentFightingStagePrefab()), "DesertStage");
  EXPECT_EQ(NameOf(normal.GetCurrentFightingStagePrefab()), "IceStage");
  EXPECT_EQ(NameOf(normal.GetCurrentFightingStagePrefab()), "HarbourStage");
  EXPECT_EQ(NameOf(normal.GetCurrentFightingStagePrefab()), "HarbourStage");
  EXPECT_EQ(normal.ScriptedStageIndex(), 2);
  EXPECT_EQ(NameOf(battle.GetCurrentFightingStagePrefab()), "DesertStage") << "each mode keeps its own place";

  // The place outlasts a restart.
  Restart();
  // With both lists empty, the 2 can only come from storage, and it is not cut down to the list's
  // size.
  StageContainer again{Mode::Normal, {}, {}, Arena("scrapyard")};
  EXPECT_EQ(again.ScriptedStageIndex(), 2);
  EXPECT_FALSE(again.GetCurrentFightingStagePrefab()) << "nothing left to give";
}

TEST_F(StageSpawnerTest, ABattleIsFoughtOnTheBattleArenasStageADuelOnTheCurrentArenas) {
  Spawner();
  EXPECT_TRUE(announced == spawner) << "the search screen hears of the spawner when it starts";

  arenaVar->SetValue(Arena("scrapyard"));
  battleVar->SetValue(Arena("neon_roof"));
  mode->SetValue(Mode::Battle);
  const Ref<QZFightingStage> stage = spawner->GetCurrentFightingStagePrefab();
  EXPECT_EQ(NameOf(stage), "NeonRoofStage");
  ASSERT_EQ(spawner->CurrentStageAvatars().size(), 2u) << "one picture for each random stage";
  EXPECT_TRUE(spawner->CurrentStageAvatars()[0] == stage->GetThumbnail());
  EXPECT_TRUE(stage->GetThumbnail());

  mode->SetValue(Mode::Normal);
  // The duel is drawn at random from the arena's list, so either name is right.
  const std::string duel = NameOf(spawner->GetCurrentFightingStagePrefab());
  EXPECT_TRUE(duel == "ScrapyardDuelStage" || duel == "ScrapyardLanesDuelStage") << duel;

  const Ref<QZFightingStage> made = spawner->SpawnStage(stage);
  ASSERT_TRUE(made);
  EXPECT_TRUE(made->object()->Parent() == spawner->object());
  EXPECT_TRUE(QZFightingStage::Instance() == made);
  EXPECT_FALSE(spawner->SpawnStage(Ref<PvPArenaSO>(Arena("ice"))));

  // Every shipped arena fights both modes on its own stage.
  for (const char* name : {"scrapyard", "desert", "ice", "foundry", "harbour", "neon_roof"}) {
    for (Mode each : {Mode::Battle, Mode::Normal}) {
      StageContainer* container = Arena(name)->FindStageContainer(each);
      ASSERT_TRUE(container) << name;
      // The link back matters because the arena is part of the key under which the scripted place
      // is stored.
      EXPECT_TRUE(container->arenaSO == Arena(name));
      EXPECT_TRUE(container->GetCurrentFightingStagePrefab()) << name;
    }
  }
}

TEST_F(StageSpawnerTest, ADevelopersTestingStageTakesOverWithoutSpendingTheScriptedPlace) {
  WriteContent("data/boot/game_data.yaml", "is: GameDataSO\nm_IsDevMode: true\n");
  Spawner("testingStage: stages/ice");
  arenaVar->SetValue(Arena("desert"));
  mode->SetValue(Mode::Normal);
  EXPECT_EQ(NameOf(spawner->GetCurrentFightingStagePrefab()), "IceStage");
  // Still 0 after a stage was handed out: the override leaves the stored index alone.
  EXPECT_EQ(Arena("desert")->FindStageContainer(Mode::Normal)->ScriptedStageIndex(), 0);
}

// A stage named in the cheat panel, in any case, from the list of the chosen mode; an unknown name plays on as usual.
TEST_F(StageSpawnerTest, InDeveloperModeTheStageTypedIntoTheCheatPanelIsFoughtOn) {
  // Sets the typed name and the mode afresh for each pick, so one spawner serves all the cases.
  const auto fight = [&](Mode chosen, std::string typed) {
    CheatTestStageInputField::stageName() = std::move(typed);
    mode->SetValue(chosen);
    return NameOf(spawner->GetCurrentFightingStagePrefab());
  };
  WriteContent("data/boot/game_data.yaml", "is: GameDataSO\nm_IsDevMode: true\n");
  Spawner("dualStageList: [stages/duel/ice, stages/duel/harbour]\n      battleStageList: [stages/ice, stages/harbour]");
  arenaVar->SetValue(Arena("desert"));
  battleVar->SetValue(Arena("desert"));
  EXPECT_EQ(fight(Mode::Normal, "iceduelstage"), "IceDuelStage");
  EXPECT_EQ(fight(Mode::Battle, "HARBOURSTAGE"), "HarbourStage");
  EXPECT_EQ(fight(Mode::Battle, "IceDuelStage"), "DesertStage") << "a duel's stage is no battle's";
  // The name is static and would otherwise carry over into later tests in the same process.
  CheatTestStageInputField::stageName().clear();
}

// The panel's field: what is typed is what the spawner reads, and a new panel shows it again. A player's game reads
// nothing of it.
TEST_F(StageSpawnerTest, TheCheatPanelsStageFieldKeepsWhatWasTypedForTheRun) {
  // Builds a whole new panel on each call, so the second call below shows that the text comes from
  // the static name and not from the first field.
  const auto field = [&] {
    const Ref<SceneObject> made =
        Spawn("{canvas: 0, children: [{use: ui/text_field, components: [CheatTestStageInputField]}]}");
    RunFrames(1);
    return made->GetInChildren<TextField>();
  };
  field()->SetText("IceStage");
  EXPECT_EQ(CheatTestStageInputField::stageName(), "IceStage");
  EXPECT_EQ(field()->text(), "IceStage");
  Spawner("dualStageList: [stages/duel/ice]");
  arenaVar->SetValue(Arena("desert"));
  mode->SetValue(Mode::Normal);
  CheatTestStageInputField::stageName() = "IceDuelStage";
  // Only the typed stage is ruled out; which of the arena's own duel stages comes up is left open.
  EXPECT_NE(NameOf(spawner->GetCurrentFightingStagePrefab()), "IceDuelStage");
  CheatTestStageInputField::stageName().clear();
}

TEST_F(StageSpawnerTest, AnArenaWithoutStagesForTheModeIsReported) {
  Spawner();
  arenaVar->SetValue(Arena("scrapyard"));
  mode->SetValue(Mode::Boss);
  // Declared ahead of the call that reports the error; that call must also return an empty ref.
  ExpectError("lists no stages for Boss");
  EXPECT_FALSE(spawner->GetCurrentFightingStagePrefab());
}

}  // namespace
}  // namespace qz
