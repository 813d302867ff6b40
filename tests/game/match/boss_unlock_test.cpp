#include "engine/storage/preferences.h"
#include "engine/text/text.h"
#include "engine/ui/ui_rect.h"
#include "game/boss/boss_events.h"
#include "game/boss/boss_fight_manager.h"
#include "game/boss/ladder/boss_so.h"
#include "game/economy/balances.h"
#include "game/economy/currency_manager.h"
#include "game/economy/currency_so.h"
#include "game/economy/wallet.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/items/parts/qz_chassis_so.h"
#include "game/match/boss/unlock/chain_controller.h"
#include "game/match/boss/unlock/unlock_boss_scene.h"
#include "game/match/record/qz_pvp_match.h"
#include "support/engine_test.h"

namespace qz {
namespace {

TEST(BossVerdict, AFightThatEndsLevelIsNoWinOverABoss) {
  // No robot has a kill: 0 to 0.
  EXPECT_TRUE(QZPvPMatch::IsTeamKillVictory(Mode::Normal));
  EXPECT_FALSE(QZPvPMatch::IsTeamKillVictory(Mode::Boss));
}

/// The shipped unlock scene over the shipped ladder, its first boss just beaten.
class BossUnlock : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Spawn("use: economy/currency_services");
    Spawn("components: [AddressableAssetManager]");  // The boss's robot wears its skins.
    manager = Spawn(R"(
components:
  - BossFightManager:
      bossMapSO: boss/ladder/map
      bossChassisInUse: boss/fight/chassis_in_use
      bossRobotStatsSO: boss/fight/stats
      infoOfBoss: boss/fight/info
      select_bossChassisLock: boss/fight/selected_chassis
      select_QZRobotStatsSO: boss/fight/selected_stats
      select_InfoOfBossSelect: boss/fight/selected_info
      currentChosenModeVariable: arenas/chosen_mode
      pPrefBoolBattleBossFightingUI: home/play_modes/ftue_boss_fighting)")
                  ->Get<BossFightManager>();
    boss = Content::Load<BossSO>("boss/ladder/rust_king");
    manager->lastDefeatedBossSO = boss;
    scene = Spawn("use: match/boss_unlock")->Get<UnlockBossScene>();
    RunFrames(2);
  }
  static float Gems() { return CurrencyManager::Instance()->GetCurrencySO(CurrencyType::Premium)->value(); }
  static void SetGems(float amount) { SetBalance(CurrencyType::Premium, amount); }

  Ref<BossFightManager> manager;
  Ref<BossSO> boss;
  Ref<UnlockBossScene> scene;
};

TEST_F(BossUnlock, ARobotAlreadyClaimedClosesTheSceneAtOnceAfterAWin) {
  boss->chassisSO->SetIsClaimedRV(true);
  int closed = 0;
  GameEventHandler::AddActionEvent(BossFightEventCode::OnDisableUnlockBoss, scene.get(), [&] { ++closed; });
  GameEventHandler::Invoke(BossFightEventCode::OnUnlockBoss);
  EXPECT_FALSE(scene->IsOpen());
  EXPECT_EQ(closed, 1);
}

TEST_F(BossUnlock, GemsShortOfThePriceClaimNothingAndEnoughClaimOnce) {
  GameEventHandler::Invoke(BossFightEventCode::OnUnlockBoss);
  ASSERT_TRUE(scene->IsOpen());
  EXPECT_EQ(scene->bossSO(), boss);
  const float price = UnlockBossScene::CalculateRVToGemExchange(boss->claimByRVAmount);
  ASSERT_GT(price, 0.f);
  SetGems(price - 1.f);
  scene->OnClaimByPremiumButton();
  EXPECT_FALSE(boss->chassisSO->IsClaimedRV());
  EXPECT_EQ(Gems(), price - 1.f);
  SetGems(price);
  scene->OnClaimByPremiumButton();
  EXPECT_TRUE(boss->chassisSO->IsClaimedRV());
  EXPECT_TRUE(Wallet::IsClaimed(UnlockBossScene::ClaimKey(boss)));
  EXPECT_EQ(Gems(), 0.f);
  EXPECT_EQ(UnlockBossScene::GetClaimType(boss), "Gem");
}

// The last boss of the ladder stays current, so it can be beaten again: its robot and its cards are paid once, in
// the commit that claims the robot, before the chains break and the cards are shown.
TEST_F(BossUnlock, TheFinalBossBeatenTwicePaysOnce) {
  Spawn("components: [QZGachaCardGenerator]");
  const Ref<BossSO> kraken = Content::Load<BossSO>("boss/ladder/kraken");
  manager->lastDefeatedBossSO = kraken;
  const Ref<CurrencySO> coins = CurrencyManager::Instance()->GetCurrencySO(CurrencyType::Standard);
  const float before = coins->value();
  GameEventHandler::Invoke(BossFightEventCode::OnUnlockBoss);
  ASSERT_TRUE(scene->IsOpen());
  scene->ActionClaimBoss();
  EXPECT_TRUE(Wallet::IsClaimed(UnlockBossScene::ClaimKey(kraken)));
  EXPECT_TRUE(Wallet::IsClaimed(UnlockBossScene::RewardClaimKey(kraken)));
  const float paid = coins->value() - before;
  EXPECT_EQ(paid, 1800.f);
  RunSeconds(5.f);  // the cards shown pay nothing more
  EXPECT_EQ(coins->value() - before, paid);
  scene->OnNextButton();
  EXPECT_FALSE(scene->IsOpen());

  GameEventHandler::Invoke(BossFightEventCode::OnUnlockBoss);
  EXPECT_FALSE(scene->IsOpen());  // already the player's: nothing to claim again
  RunSeconds(5.f);
  EXPECT_EQ(coins->value() - before, paid);
}

// Once the chains break, the line that asks for the claim goes, and each card shown holds its picture at the card's
// own size; the next robot to claim asks again.
TEST_F(BossUnlock, TheRevealDropsTheClaimLineAndShowsEachCardsPictureAtItsSize) {
  Spawn("components: [QZGachaCardGenerator]");
  GameEventHandler::Invoke(BossFightEventCode::OnUnlockBoss);
  ASSERT_TRUE(scene->IsOpen());
  const auto line = scene->object()->FindChild("Scene/UI/Title/Line");
  EXPECT_TRUE(line->IsActive());
  scene->ActionClaimBoss();
  RunSeconds(5.f);
  EXPECT_FALSE(line->IsActive());
  const auto grid = scene->object()->FindChild("Scene/UI/Cards/Grid");
  int shown = 0;
  for (int i = 0; i < grid->ChildCount(); ++i) {
    const auto card = grid->Child(i);
    if (!card->IsActive()) continue;
    ++shown;
    const Rect face = card->FindChild("Face")->Get<UiRect>()->ScreenBounds();
    const Rect picture = card->FindChild("Face/Picture")->Get<UiRect>()->ScreenBounds();
    EXPECT_GE(picture.width, 0.7f * face.width) << card->name();
    EXPECT_GE(picture.height, 0.4f * face.height) << card->name();
  }
  EXPECT_EQ(shown, 3) << "coins and the two parts' cards";
  scene->OnNextButton();
  manager->lastDefeatedBossSO = Content::Load<BossSO>("boss/ladder/dune_tyrant");
  GameEventHandler::Invoke(BossFightEventCode::OnUnlockBoss);
  ASSERT_TRUE(scene->IsOpen());
  EXPECT_TRUE(line->IsActive());
}

class ChainLinks : public EngineTest {};

TEST_F(ChainLinks, SitAtEvenStepsAlongTheCurveAndRestAtItsEnd) {
  // A straight curve 5 long: links a unit apart, the seventh at the end too, each turned along the line.
  const Ref<SceneObject> root = Spawn(R"(
components:
  - ChainController: {spacing: 1, startHandlePoint: ./A, midHandlePoint: ./B, endHandlePoint: ./C,
                      chainNodes: [./L0, ./L1, ./L2, ./L3, ./L4, ./L5, ./L6]}
children:
  - {name: A, position: [0, 0, 0]}
  - {name: B, position: [2.5, 0, 0]}
  - {name: C, position: [5, 0, 0]}
  - {name: L$(i), repeat: 7})");
  const Ref<ChainController> chain = root->Get<ChainController>();
  EXPECT_NEAR(chain->CalculateCurveLength(100), 5.f, 1e-3f);
  chain->PlaceChainNodes();
  for (int i = 0; i < 7; ++i) {
    EXPECT_NEAR(chain->chainNodes[i]->Position().x, std::min(i, 5), 0.02f) << i;
    EXPECT_NEAR(chain->chainNodes[i]->Position().y, 0.f, 1e-4f) << i;
  }
  // Up across the line, forward the chain's own.
  EXPECT_NEAR(std::abs(chain->chainNodes[0]->Up().y), 1.f, 1e-3f);
  EXPECT_NEAR(chain->chainNodes[0]->Forward().z, 1.f, 1e-3f);
}

}  // namespace
}  // namespace qz
