#include "engine/storage/preferences.h"
#include "engine/text/text.h"
#include "game/foundation/prelude.h"
#include "support/engine_test.h"

namespace qz {
namespace {

using PlayerNameDisplay = EngineTest;

// A name is what the player typed: its tags show as typed, and emoji or broken bytes change nothing else.
TEST_F(PlayerNameDisplay, TheHeaderAndTheRobotsBarShowANameAsTypedWhateverItHolds) {
  const std::string names[] = {"<color=red><size=200>BOSS</size></color>", "ROBO\xF0\x9F\xA4\x96", "BAD\xFF\xFE\xC3",
                               "{0}{value}%s"};
  for (const std::string& name : names) {
    Preferences::SetString("PlayerName", name);
    const auto header = Spawn("{canvas: 0, children: [{use: home/header}]}");
    RunFrames(2);
    const auto shown = header->FindDescendant("Player")->FindChild("Name")->Get<Text>();
    EXPECT_EQ(shown->PlainText(), name);
    DestroyNow(header);

    const auto bar = Spawn("{canvas: 0, children: [{use: match/health_bar}]}");
    const auto label = bar->FindDescendant("Name")->Get<Text>();
    label->SetText(name);
    RunFrames(1);
    EXPECT_EQ(label->PlainText(), name);
    DestroyNow(bar);
  }
}

}  // namespace
}  // namespace qz
