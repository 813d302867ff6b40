#include "engine/storage/preferences.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/framework/framework_events.h"
#include "game/framework/game_loop/state_game_controller.h"
#include "support/engine_test.h"

namespace qz {
namespace {

using GameLoop = EngineTest;

TEST_F(GameLoop, RepeatsALostLevelAndLoopsBackAfterTheLast) {
  WriteContent("data/levels.yaml", R"(
    is: LoopBackLevelStorage
    loopBackStartLevel: 1
    levelAssets:
      - {is: TemplateBasedLevelAsset, levelTemplate: {name: A, components: [BaseLevelController]}}
      - {is: TemplateBasedLevelAsset, levelTemplate: {name: B, components: [BaseLevelController]}}
      - {is: TemplateBasedLevelAsset, levelTemplate: {name: C, components: [BaseLevelController]}})");
  const auto loop = Spawn("components: [{StateGameController: {levelStorage: levels}}]")->Get<StateGameController>();
  std::string played;
  for (const bool won : {true, false, true, true, true}) {
    loop->StartNextLevel();
    loop->StartNextLevel();
    RunFrames(4);
    ASSERT_EQ(FindAllInScenes<LevelController>().size(), 1u);
    played += loop->CurrentSession()->levelController->name().front();
    loop->Pause();
    GameEventHandler::Invoke(EnumValue(won ? LevelEventCode::OnWinLevel : LevelEventCode::OnLoseLevel));
    RunFrames();
    EXPECT_EQ(loop->CurrentState(), StateGameController::State::GameEnded);
  }
  EXPECT_EQ(played, "ABBCB");
}

TEST_F(GameLoop, AnnouncesEachRealChangeBeforeAWinIsStored) {
  WriteContent("data/levels.yaml", R"(
    is: LevelStorage
    levelAssets: [{is: TemplateBasedLevelAsset, levelTemplate: {name: A, components: [BaseLevelController]}}])");
  const auto loop = Spawn("components: [{StateGameController: {levelStorage: levels}}]")->Get<StateGameController>();
  Object listener;
  std::string trace;
  loop->StateChanged.Add(&listener, [&] {
    trace +=
        fmt::format("{}:{} ", static_cast<int>(loop->CurrentState()), Preferences::GetInt("PLAYER_ACHIEVED_LEVEL", -1));
  });
  loop->Resume();
  loop->Prepare();
  loop->Prepare();
  loop->StartNextLevel();
  RunFrames(4);
  const auto level = loop->CurrentSession()->levelController;
  level->LevelPaused.Add(&listener, [&] { trace += "paused "; });
  level->LevelResumed.Add(&listener, [&] { trace += "resumed "; });
  loop->Resume();
  loop->Pause();
  loop->Pause();
  loop->Resume();
  GameEventHandler::Invoke(LevelEventCode::OnWinLevel);
  RunFrames();
  EXPECT_EQ(trace, "0:-1 1:-1 paused 2:-1 resumed 1:-1 3:-1 ");
  EXPECT_EQ(Preferences::GetInt("PLAYER_ACHIEVED_LEVEL", -1), 0);
}

TEST_F(GameLoop, LevelListsStayAtTheEndsOrLoopBackToTheirStart) {
  WriteContent("data/lists.yaml", R"(
    assets:
      level: {is: TemplateBasedLevelAsset, levelTemplate: {components: [LevelController]}}
      other: {is: TemplateBasedLevelAsset, levelTemplate: {components: [LevelController]}}
      plain: {is: LevelStorage, levelAssets: [./level, ./other, ./level]}
      three: {is: LoopBackLevelStorage, levelAssets: [./level, ./level, ./level, ./level, ./level]}
      past: {is: LoopBackLevelStorage, loopBackStartLevel: 9, levelAssets: [./level, ./level, ./level, ./level, ./level]}
      below: {is: LoopBackLevelStorage, loopBackStartLevel: -2, levelAssets: [./level, ./level, ./level, ./level, ./level]})");
  struct Case {
    const char* storage;
    int index, expected;
  };
  for (const Case& each :
       {Case{"plain", 3, 0}, Case{"plain", 7, 1}, Case{"three", 4, 4}, Case{"three", 5, 3}, Case{"three", 6, 4},
        Case{"three", 7, 3}, Case{"past", 5, 4}, Case{"past", 8, 4}, Case{"below", 7, 2}}) {
    EXPECT_EQ(Content::Load<LevelStorage>(fmt::format("lists/{}", each.storage))->GetLevelIndex(each.index),
              each.expected)
        << each.storage << " " << each.index;
  }
  using enum LevelStorage::EndOfLevelBehaviour;
  const auto plain = Content::Load<LevelStorage>("lists/plain");
  const auto level = Content::Load<LevelAsset>("lists/level"), other = Content::Load<LevelAsset>("lists/other");
  EXPECT_EQ(plain->GetLevel(-1), level);
  EXPECT_EQ(plain->GetLevel(1), other);
  EXPECT_EQ(plain->GetLevel(4), level) << "one past the end stays at the last";
  EXPECT_EQ(plain->GetLevel(4, LoopBack), other);
  EXPECT_EQ(plain->GetLevelIndex(other), 1);
  EXPECT_EQ(plain->GetLevelIndex(nullptr), -1);
}

}  // namespace
}  // namespace qz
