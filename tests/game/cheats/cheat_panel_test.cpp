/*
 * Checks that the cheat panel appears in developer mode and not otherwise, and that its start and
 * its unlock button take effect. Both tests call AutoInstantiate_Resources themselves and then run
 * one frame.
 */
#include "engine/scene/scene.h"
#include "engine/ui/controls/button.h"
#include "game/cheats/cheat_mode.h"
#include "game/cheats/cheat_unlock_all_parts.h"
#include "game/framework/boot/remote_config_manager.h"
#include "game/items/parts/qz_part_so.h"
#include "support/engine_test.h"

namespace qz {
namespace {

using CheatPanel = engine::EngineTest;

TEST_F(CheatPanel, APlayersGameHasNone) {
  CheatMode::AutoInstantiate_Resources();
  RunFrames(1);
  // Inactive objects are searched too, so a panel that was created but switched off would also
  // fail here.
  EXPECT_FALSE(FindInScenes<CheatUnlockAllParts>(Inactive::Include));
}

TEST_F(CheatPanel, ADevelopersPanelMakesTheConfigurationReadyWhenItStartsAndUnlocksEveryPart) {
  // Written before the panel is asked for, since that call depends on the mode.
  WriteContent("data/boot/game_data.yaml", "is: GameDataSO\nm_IsDevMode: true\n");
  CheatMode::AutoInstantiate_Resources();
  EXPECT_FALSE(QZRemoteConfigManager::IsRemoteConfigReady()) << "not before the panel starts";
  RunFrames(1);
  const Ref<CheatUnlockAllParts> unlock = FindInScenes<CheatUnlockAllParts>();
  ASSERT_TRUE(unlock);
  EXPECT_EQ(unlock->object()->Root()->name(), "Cheat");
  EXPECT_TRUE(QZRemoteConfigManager::IsRemoteConfigReady());

  const auto scattergun = Content::Load<QZPartSO>("parts/guns/scattergun");
  // The part must start locked, or the check after the click would prove nothing.
  ASSERT_FALSE(scattergun->IsUnlocked());
  unlock->object()->Get<Button>()->onClick.Raise();
  EXPECT_TRUE(scattergun->IsUnlocked());
  EXPECT_TRUE(scattergun->IsNew());
}

}  // namespace
}  // namespace qz
