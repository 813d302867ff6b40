/*
 * Walks the members of three enums and checks that each one names a sound clip that can be loaded
 * from content.
 */
#include "game/framework/sound_ids.h"

#include "engine/audio/sound_clip.h"
#include "engine/content/content.h"
#include "support/engine_test.h"

namespace qz {
namespace {

using SoundIdsTest = engine::EngineTest;

TEST_F(SoundIdsTest, EveryKeyHasItsSound) {
  const std::pair<const engine::EnumInfo&, std::string> tables[] = {{engine::EnumInfoOf<GeneralSFX>(), "general/"},
                                                                    {engine::EnumInfoOf<QZSFX>(), "interface/"},
                                                                    {engine::EnumInfoOf<SFX>(), "battle/"}};
  for (const auto& [keys, folder] : tables) {
    for (const auto& key : keys.members()) {
      // The prefix outranks the enum: a BGM_ key is looked up in music/ whichever table holds it,
      // and other keys in their table's folder.
      const std::string path = (key.name.starts_with("BGM_") ? "music/" : folder) + key.name;
      EXPECT_TRUE(engine::Content::TryLoad<engine::SoundClip>(path)) << path;
    }
  }
}

}  // namespace
}  // namespace qz
