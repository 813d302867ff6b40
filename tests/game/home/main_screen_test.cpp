#include "game/foundation/events/game_event_handler.h"
#include "game/home/home_events.h"
#include "game/home/shell/main_screen_ui.h"
#include "game/match/match_events.h"
#include "game/packs/packs_events.h"
#include "game/progression/progression_events.h"
#include "support/engine_test.h"

namespace qz {
namespace {

class MainScreen : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    screen = Spawn(R"(
      group: {}
      components: [{CanvasGroupVisibility: {_CanvasGroup: ., _ShowByDefault: true, _AnimationTime: 0}}, {MainScreenUI: {visibility: .}}]
      children: [{name: Header, components: [HeaderCanvas]}])");
    header = screen->FindChild("Header");
    RunFrames(1);
  }
  /// With every slot that the code needs left empty.
  void Raise(EnumValue code) {
    GameEventHandler::Invoke(code, EventParams(std::vector<Box>(payload::Find(code)->required)));
    RunFrames(1);
  }
  Ref<SceneObject> screen, header;
};

TEST_F(MainScreen, StaysAwayUntilEveryCoveringPopupHasClosedAndTheHeaderOnlyForItsOwn) {
  Raise(TrophyRoadEventCode::OnTrophyRoadOpened);
  Raise(UnpackEventCode::OnUnpackStart);
  EXPECT_FALSE(MainScreenUI::IsShowing());
  EXPECT_FALSE(header->IsActiveSelf());
  Raise(UnpackEventCode::OnUnpackDone);
  EXPECT_FALSE(MainScreenUI::IsShowing());
  EXPECT_TRUE(header->IsActiveSelf());
  Raise(TrophyRoadEventCode::OnTrophyRoadClosed);
  EXPECT_TRUE(MainScreenUI::IsShowing());
}

TEST_F(MainScreen, TheSeasonTabHidesTheHeaderUntilAnotherTabButTheLeaderboardOpens) {
  Raise(MainSceneEventCode::OnClickButtonBattlePass);
  EXPECT_FALSE(header->IsActiveSelf());
  Raise(MainSceneEventCode::OnClickButtonLeaderBoard);
  EXPECT_FALSE(header->IsActiveSelf());
  Raise(MainSceneEventCode::OnClickButtonMain);
  EXPECT_TRUE(header->IsActiveSelf());
  Raise(QZPvPEventCode::OnStartSearchingOpponent);
  EXPECT_FALSE(header->IsActiveSelf());
}

}  // namespace
}  // namespace qz
