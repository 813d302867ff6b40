#include "engine/audio/sound_source.h"
#include "engine/effects/particle_effect.h"
#include "engine/ui/controls/button.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/framework/framework_events.h"
#include "game/framework/game_loop/state_based_effects.h"
#include "game/framework/game_loop/state_based_game_loop_manager.h"
#include "support/engine_test.h"

namespace qz {
namespace {

class TemplateGameLoop : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    WriteContent("data/levels.yaml", R"(
      is: LevelStorage
      levelAssets:
        - {is: TemplateBasedLevelAsset, levelTemplate: {name: A, components: [BaseLevelController]}}
        - {is: TemplateBasedLevelAsset, levelTemplate: {name: B, components: [BaseLevelController]}})");
    root = Spawn(R"(
      components:
        - StateGameController: {levelStorage: levels}
        - StateBasedGameLoopManager: {stateUI: ./UI}
        - StateBasedLevelEndSoundFX: {winSound: ./Win, loseSound: ./Lose}
        - StateBasedWinParticleController: {particle: ./Burst}
      children:
        - {name: UI, components: [{StateUIController: {gameOverUI: $Screen}}]}
        - name: Screen
          components: [{GameOverUI: {replayButton: ./Replay, nextButton: ./Next}}]
          children: [{name: Replay, components: [Button]}, {name: Next, components: [Button]}]
        - {name: Win, components: [{SoundSource: {clip: general/UIDropBox}}]}
        - {name: Lose, components: [{SoundSource: {clip: general/UIBoxShaking}}]}
        - {name: Burst, components: [{ParticleEffect: {looping: true, duration: 1}}]})");
    loop = root->Get<StateGameController>();
    RunFrames(4);
  }

  std::string Level() const { return loop->CurrentSession()->levelController->name(); }
  bool Shown(std::string_view path) const { return root->FindChild(path)->IsActive(); }
  bool Bursting() const { return root->FindChild("Burst")->Get<ParticleEffect>()->IsPlaying(); }
  bool Heard(std::string_view name) const { return root->FindChild(name)->Get<SoundSource>()->IsPlaying(); }
  void Press(std::string_view button) {
    root->FindChild(fmt::format("Screen/{}", button))->Get<Button>()->Click();
    RunFrames(4);
  }

  Ref<SceneObject> root;
  Ref<StateGameController> loop;
};

TEST_F(TemplateGameLoop, TheEndScreenOffersReplayAfterALossAndNextAfterAWin) {
  EXPECT_EQ(Level(), "A(Clone)") << "the scene starts the first level";
  EXPECT_FALSE(Shown("Screen"));

  GameEventHandler::Invoke(LevelEventCode::OnLoseLevel);
  RunFrames();
  EXPECT_TRUE(Shown("Screen"));
  EXPECT_TRUE(Shown("Screen/Replay"));
  EXPECT_FALSE(Shown("Screen/Next"));
  EXPECT_TRUE(Heard("Lose"));
  EXPECT_FALSE(Heard("Win"));
  EXPECT_FALSE(Bursting());

  Press("Replay");
  EXPECT_EQ(Level(), "A(Clone)");
  EXPECT_FALSE(Shown("Screen"));
  loop->Pause();
  EXPECT_FALSE(Shown("Screen"));

  GameEventHandler::Invoke(LevelEventCode::OnWinLevel);
  RunFrames();
  EXPECT_TRUE(Shown("Screen/Next"));
  EXPECT_FALSE(Shown("Screen/Replay"));
  EXPECT_TRUE(Heard("Win"));
  EXPECT_TRUE(Bursting());

  Press("Next");
  EXPECT_EQ(Level(), "B(Clone)");
  EXPECT_EQ(FindAllInScenes<LevelController>().size(), 1u);
}

}  // namespace
}  // namespace qz
