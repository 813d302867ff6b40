#include "game/season/screen/mission_notification.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/framework/framework_events.h"
#include "game/framework/scene_name.h"
#include "game/home/home_events.h"
#include "support/engine_test.h"

namespace qz {
namespace {

class MissionNotificationTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    notification = Spawn("use: season/notification")->Get<MissionNotification>();
  }
  static void LoadScene(SceneName scene) {
    GameEventHandler::Invoke(SceneManagementEventCode::OnLoadSceneCompleted, std::string(EnumName(scene)),
                             std::string("MainScene"), nullptr);
  }

  Ref<MissionNotification> notification;
};

TEST_F(MissionNotificationTest, CardsWaitWhileTheSeasonTabOrAMatchIsOpenAndNeverStayOffForGood) {
  GameEventHandler::Invoke(MainSceneEventCode::OnClickButtonBattlePass);
  EXPECT_TRUE(notification->isDisable());
  GameEventHandler::Invoke(MainSceneEventCode::OnClickButtonBattlePass);  // Tapped again: still one reason.
  GameEventHandler::Invoke(MainSceneEventCode::OnClickButtonShop);
  EXPECT_FALSE(notification->isDisable());
  GameEventHandler::Invoke(MainSceneEventCode::OnClickButtonMain);  // Leaving another tab undoes nothing more.
  EXPECT_FALSE(notification->isDisable());
  // A match taken from the season tab: off for the match, on again with the main scene.
  GameEventHandler::Invoke(MainSceneEventCode::OnClickButtonBattlePass);
  LoadScene(SceneName::PvP);
  EXPECT_TRUE(notification->isDisable());
  LoadScene(SceneName::MainScene);
  EXPECT_FALSE(notification->isDisable());
  notification->OnEnableMissionNotification();  // Never below nothing.
  notification->OnDisableMissionNotification();
  EXPECT_TRUE(notification->isDisable());
}

}  // namespace
}  // namespace qz
