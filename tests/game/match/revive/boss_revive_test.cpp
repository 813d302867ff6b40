#include "../../robot/robot_fixture.h"
#include "engine/core/time.h"
#include "engine/render/mesh.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/ui_group.h"
#include "game/analytics/analytics_events.h"
#include "game/economy/balances.h"
#include "game/economy/currency_manager.h"
#include "game/economy/currency_so.h"
#include "game/economy/economy_reports.h"
#include "game/economy/wallet.h"
#include "game/match/match_events.h"
#include "game/match/revive/complex_revive_robot_strategy.h"
#include "game/match/revive/revive_system.h"
#include "game/match/revive/revive_ui.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/driving/car_physics.h"

namespace qz {
namespace {

/// A boss fight's revive as it ships: the player against a boss, the offer above them, and a wallet.
class BossReviveTest : public RobotTest {
 protected:
  void SetUp() override {
    RobotTest::SetUp();
    Spawn("use: economy/currency_services");
    const Ref<SceneObject> revive = Spawn("use: match/boss_revive");
    system = revive->GetInChildren<ReviveSystem>();
    strategy = revive->GetInChildren<ComplexReviveRobotStrategy>();
    offer = revive->GetInChildren<ReviveUI>(Inactive::Include);
    player = Robot("player", true);
    boss = Robot("bot", false, {8, 0, 0}, "EnemyPart");
    StartLevel();
    RunFrames(2);
    GameEventHandler::AddActionEvent(QZPvPEventCode::OnAnyPlayerDied, system.get(),
                                     [this](Ref<QZRobot> robot) { announced.push_back(robot); });
  }
  void TearDown() override {
    engine::Time::SetScale(1.f);
    RobotTest::TearDown();
  }

  static float Gems() { return CurrencyManager::Instance()->GetCurrencySO(CurrencyType::Premium)->value(); }
  Ref<Button> OfferButton(std::string_view path) const { return offer->object()->FindChild(path)->Get<Button>(); }
  bool OfferShown() const { return offer->object()->Get<UiGroup>()->alpha() > 0.5f; }
  /// Wrecks the player and waits, on real time, for the offer to come up over the stilled fight.
  void WreckPlayer() {
    player->SetHealth(0.f);
    ASSERT_TRUE(RunUntil([&] { return offer->IsWaitingForDecision(); }, 3.f));
    RunFrames(20);
  }

  Ref<ReviveSystem> system;
  Ref<ComplexReviveRobotStrategy> strategy;
  Ref<ReviveUI> offer;
  Ref<QZRobot> player, boss;
  std::vector<Ref<QZRobot>> announced;
};

TEST_F(BossReviveTest, GemsReviveThePlayerOnceAndTheSecondWreckIsFinal) {
  SetBalance(CurrencyType::Premium, 45.f);
  std::string shown;
  GameEventHandler::AddActionEvent(DesignEvent::RVShow, system.get(),
                                   [&](std::string name, std::string) { shown = name; });
  WreckPlayer();
  EXPECT_EQ(shown, "Revive_Boss1");  // the ladder's first boss
  EXPECT_TRUE(OfferShown());
  EXPECT_EQ(engine::Time::Scale(), 0.f);  // the fight stands still
  EXPECT_TRUE(announced.empty());         // the player waits for the decision
  EXPECT_EQ(offer->object()->FindDescendant("Price")->Get<Text>()->text(), "30");
  EXPECT_FALSE(offer->object()->FindDescendant("NoThanks")->IsActiveSelf());  // not in the first three seconds

  const EconomyReports reports;
  OfferButton("Panel/Buttons/ByGems")->Click();
  OfferButton("Panel/Buttons/ByGems")->Click();  // one decision for each offer
  EXPECT_EQ(Gems(), 15.f);
  EXPECT_EQ(reports.lines, std::vector<std::string>{"-30 Premium at BossFight Revive"});  // the price is reported
  EXPECT_FALSE(offer->IsWaitingForDecision());
  // Rebuilt on screen, then ready, set, fight, and the fight goes on.
  ASSERT_TRUE(RunUntil([&] { return engine::Time::Scale() == 1.f; }, 20.f));
  EXPECT_FALSE(player->IsDead());
  EXPECT_FLOAT_EQ(player->Health(), player->MaxHealth() * 0.5f);
  EXPECT_TRUE(player->ChassisInstance()->CarPhysics()->IsEnabled());
  EXPECT_TRUE(announced.empty());
  RunSeconds(0.5f);
  EXPECT_FALSE(OfferShown());

  // No revive is left: the second wreck is told at once, and no offer comes.
  player->SetHealth(0.f);
  RunSeconds(2.f);
  EXPECT_EQ(announced, std::vector<Ref<QZRobot>>{player});
  EXPECT_FALSE(offer->IsWaitingForDecision());
  EXPECT_EQ(engine::Time::Scale(), 1.f);
}

TEST_F(BossReviveTest, ShortOfGemsNothingIsPaidAndTheCountdownDeclines) {
  SetBalance(CurrencyType::Premium, 29.f);
  WreckPlayer();
  EXPECT_FALSE(OfferButton("Panel/Buttons/ByGems")->interactable());
  OfferButton("Panel/Buttons/ByGems")->Click();
  EXPECT_EQ(Gems(), 29.f);
  EXPECT_TRUE(offer->IsWaitingForDecision());
  // After three seconds the decline shows; after ten the offer declines by itself.
  ASSERT_TRUE(RunUntil([&] { return offer->object()->FindDescendant("NoThanks")->IsActiveSelf(); }, 4.f));
  EXPECT_TRUE(offer->IsWaitingForDecision());
  ASSERT_TRUE(RunUntil([&] { return !offer->IsWaitingForDecision(); }, 9.f));
  EXPECT_EQ(announced, std::vector<Ref<QZRobot>>{player});
  EXPECT_TRUE(player->IsDead());
  EXPECT_EQ(engine::Time::Scale(), 1.f);
  EXPECT_EQ(Gems(), 29.f);
}

TEST_F(BossReviveTest, ADeclineLeavesThePlayerDownAndABossWreckIsToldAtOnce) {
  boss->SetHealth(0.f);
  EXPECT_EQ(announced, std::vector<Ref<QZRobot>>{boss});  // no boss waits for the player's decision
  EXPECT_FALSE(system->IsOffering());

  WreckPlayer();
  ASSERT_TRUE(RunUntil([&] { return offer->object()->FindDescendant("NoThanks")->IsActiveSelf(); }, 4.f));
  OfferButton("Panel/NoThanks")->Click();
  EXPECT_EQ((std::vector<Ref<QZRobot>>{boss, player}), announced);
  EXPECT_TRUE(player->IsDead());
  EXPECT_EQ(engine::Time::Scale(), 1.f);
}

TEST_F(BossReviveTest, AVideoRevivesAndEachRobotKeepsItsOwnWreck) {
  SetBalance(CurrencyType::RVTicket, 1.f);  // pays for the video without an ad service
  WreckPlayer();
  // The boss falls while the player's offer is open: the player's wreck is still the one rebuilt.
  const size_t playerSlots = strategy->FragmentsOf(player).size();
  ASSERT_GT(playerSlots, 1u);
  boss->SetHealth(0.f);
  EXPECT_EQ(strategy->FragmentsOf(player).size(), playerSlots);
  EXPECT_FALSE(strategy->FragmentsOf(boss).empty());

  OfferButton("Panel/Buttons/ByVideo")->Click();
  ASSERT_TRUE(RunUntil([&] { return !offer->IsWaitingForDecision(); }, 2.f));
  // The copies of the wreck fly in while the real body hides, and are gone once it shows.
  RunFrames(3);
  EXPECT_GT(strategy->AnimatedRobot()->ChildCount(), 0);
  const Ref<Mesh> body = player->ChassisInstance()->object()->GetInChildren<Mesh>();
  ASSERT_TRUE(body);
  EXPECT_FALSE(body->IsEnabled());
  ASSERT_TRUE(RunUntil([&] { return engine::Time::Scale() == 1.f; }, 20.f));
  EXPECT_TRUE(body->IsEnabled());
  EXPECT_FALSE(player->IsDead());
  EXPECT_TRUE(strategy->FragmentsOf(player).empty());
  RunSeconds(2.5f);  // the landing sparks last two seconds
  EXPECT_EQ(strategy->AnimatedRobot()->ChildCount(), 0);
}

}  // namespace
}  // namespace qz
