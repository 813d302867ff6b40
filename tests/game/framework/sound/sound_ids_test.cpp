/*
 * Checks that each member of the three sound enums has a clip in the content and an entry in the
 * general library, and that a library finds clips by enum member as well as by key text. A key is
 * the enum's name, a dot and the member's name. The first two tests walk the enums' own member
 * lists, so a member added later is checked without a change here.
 */
#include "game/framework/sound_ids.h"

#include "engine/audio/sound_clip.h"
#include "engine/content/content.h"
#include "game/framework/sound/sound_library_so.h"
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
      // Music is kept in one folder whichever enum names it: BGM_MainScene of SFX is looked for
      // under "music/", but TFM_LaserGunExplosion under "battle/".
      const std::string path = (key.name.starts_with("BGM_") ? "music/" : folder) + key.name;
      EXPECT_TRUE(engine::Content::TryLoad<engine::SoundClip>(path)) << path;
    }
  }
}

TEST_F(SoundIdsTest, TheGeneralLibraryHoldsEveryKeyAndBothPiecesOfMusic) {
  const auto library = engine::Content::Load<SoundLibrarySO>("sound/general_sfx_library");
  size_t keys = 0;
  for (const engine::EnumInfo* info :
       {&engine::EnumInfoOf<GeneralSFX>(), &engine::EnumInfoOf<QZSFX>(), &engine::EnumInfoOf<SFX>()}) {
    for (const auto& member : info->members()) {
      const std::string key = info->name() + "." + member.name;
      ++keys;
      ASSERT_TRUE(library->Contains(key)) << key;
      // The slash makes the whole file name count, so a longer name with the same ending does not
      // pass.
      EXPECT_TRUE(library->Find(key)->path().ends_with("/" + member.name)) << key;
      EXPECT_EQ(library->Find(engine::EnumValue(*info, member.value)), library->Find(key)) << key;
    }
  }
  // Together with the loop above, equal counts mean that the library holds no key beyond those of
  // the enums.
  EXPECT_EQ(library->Library.size(), keys);
  const auto music = engine::Content::Load<SoundLibrarySO>("sound/general_bgm_library");
  EXPECT_EQ(music->Find("SFX.BGM_MainScene"), library->Find("SFX.BGM_MainScene"));
  EXPECT_EQ(music->Find("SFX.BGM_BattleScene"), library->Find("SFX.BGM_BattleScene"));
}

// By member it finds what its key's text finds: a key that names no member, as a number, and one added later too.
TEST_F(SoundIdsTest, ALibraryFindsByMemberAsByItsKey) {
  const auto clip = engine::Content::Load<engine::SoundClip>("battle/TFM_LaserGunExplosion");
  const auto other = engine::Content::Load<engine::SoundClip>("general/UITapButton");
  const auto library = engine::CreateAsset<SoundLibrarySO>();
  library->Library = {{"SFX.TFM_LaserGunExplosion", clip}, {"SFX.9999", other}};
  EXPECT_EQ(library->Find(SFX::TFM_LaserGunExplosion), clip);
  EXPECT_EQ(library->Find(engine::EnumValue(engine::EnumInfoOf<SFX>(), 9999)), other);
  EXPECT_FALSE(library->Contains(GeneralSFX::UITapButton));
  EXPECT_EQ(library->Find(GeneralSFX::UITapButton), nullptr);
  // The same member was just looked up without success, and that miss must not be remembered once
  // the entry exists.
  library->Library.emplace("GeneralSFX.UITapButton", other);
  EXPECT_EQ(library->Find(GeneralSFX::UITapButton), other);
}

}  // namespace
}  // namespace qz
