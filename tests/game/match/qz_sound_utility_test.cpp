/*
 * Checks when combat sounds are allowed, by loading scenes and raising level events around
 * QZSoundUtility. Both the running fight and the scene decide the answer, and a finished scene
 * load must lift a pause of the sound listener.
 */
#include "game/match/qz_sound_utility.h"

#include "engine/audio/sound_listener.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/foundation_test.h"
#include "game/framework/framework_events.h"
#include "game/match/match_events.h"

namespace qz {
namespace {

using QZSoundUtilityTest = FoundationTest;

TEST_F(QZSoundUtilityTest, CombatSoundsPlayOnlyDuringAFightInAFightingScene) {
  // Both scenes hold the same single component, so only their names can make the results differ.
  for (const char* scene : {"PvP", "FTUE_Brindlecove"})
    WriteContent(fmt::format("scenes/{}.yaml", scene), "children: [{components: [QZSoundUtility]}]");
  Scenes::LoadNow("PvP");
  EXPECT_FALSE(QZSoundUtility::IsOnSound());
  GameEventHandler::Invoke(QZLevelEventCode::OnLevelStart);
  EXPECT_TRUE(QZSoundUtility::IsOnSound());
  GameEventHandler::Invoke(QZLevelEventCode::OnLevelEnded, nullptr, nullptr);
  EXPECT_FALSE(QZSoundUtility::IsOnSound());

  Scenes::LoadNow("FTUE_Brindlecove");
  GameEventHandler::Invoke(QZLevelEventCode::OnLevelStart);
  // The fight is on here, yet sound stays off: the level event alone isn't enough.
  EXPECT_TRUE(QZSoundUtility::IsFightingPVP());
  EXPECT_FALSE(QZSoundUtility::IsOnSound());

  SoundListener::SetPaused(true);  // As an advertisement leaves it.
  GameEventHandler::Invoke(SceneManagementEventCode::OnLoadSceneCompleted, std::string("MainScene"), nullptr, nullptr);
  EXPECT_FALSE(SoundListener::IsPaused());
}

}  // namespace
}  // namespace qz
