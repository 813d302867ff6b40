#include "game/season/screen/mission_notification.h"
#include "engine/ui/graphics/image.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/framework/framework_events.h"
#include "game/framework/scene_name.h"
#include "game/home/home_events.h"
#include "game/progression/progression_events.h"
#include "game/season/screen/season_mission_cell.h"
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

// Back from a match the road opens by itself, often while a completed mission's card shows: the card goes at once
// rather than stand over the road's header, and comes again, for its whole time, when the road closes.
TEST_F(MissionNotificationTest, ACardShowingWhenTheRoadOpensGoesAndComesAgainWhenItCloses) {
  const auto mission = std::make_shared<MissionData>(1.f, MissionTargetType::MatchWins_Count_Any, MissionScope::Daily,
                                                     10.f, MissionDifficulty::Easy, nullptr, false, -1);
  const Ref<SceneObject> card = notification->object()->FindChild("Card");
  notification->OnMissionProgressUpdated(mission, {0.f, 1.f});
  RunSeconds(1.f);
  ASSERT_TRUE(card->IsActive());
  GameEventHandler::Invoke(TrophyRoadEventCode::OnTrophyRoadOpened);
  RunFrames(2);
  EXPECT_FALSE(card->IsActive()) << "gone as the road opens";
  RunSeconds(5.f);
  EXPECT_FALSE(card->IsActive()) << "waiting while the road shows";
  GameEventHandler::Invoke(TrophyRoadEventCode::OnTrophyRoadClosed);
  RunSeconds(2.5f);
  EXPECT_TRUE(card->IsActive()) << "back, for its whole time";
  RunSeconds(1.f);
  EXPECT_FALSE(card->IsActive()) << "once";
  RunSeconds(5.f);
  EXPECT_FALSE(card->IsActive());
}

// The dim behind a card darkens the top of the screen and fades out below the card, rather than end in a hard line
// across the buttons under it.
TEST_F(MissionNotificationTest, TheDimBehindACardFadesOutAtItsLowerEdge) {
  const Ref<Image> dim = notification->object()->FindChild("Backdrop")->Get<Image>();
  ASSERT_TRUE(dim->shape() && dim->shape()->bottomColor);
  EXPECT_GT(dim->color().a, 0.3f);
  EXPECT_EQ(dim->shape()->bottomColor->a, 0.f);
}

}  // namespace
}  // namespace qz
