#include <gtest/gtest.h>

#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "engine/text/text.h"
#include "engine/ui/graphics/image.h"
#include "game/analytics/analytics_events.h"
#include "game/boosters/booster.h"
#include "game/boosters/coin_reward_pvp.h"
#include "game/economy/currency_manager.h"
#include "game/economy/economy_reports.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/match/hud/health/health_bar_obstacle.h"
#include "game/robot/body/collision_records.h"
#include "game/stage/obstacles/hazard_fixture.h"
#include "game/stage/obstacles/props/hidden_reward.h"
#include "game/stage/obstacles/props/obstacle_break.h"

namespace qz {
namespace {

class BreakableTest : public HazardTest {
 protected:
  void SetUp() override {
    HazardTest::SetUp();
    Spawn("components: [{CurrencyManager: {currencySODictionary: economy/currencies/wallet}}]");
  }

  /// All of the chance on `reward`.
  static std::string Chances(std::string_view reward) {
    std::string table;
    for (const HiddenRewardType type : EnumValues<HiddenRewardType>()) {
      table += fmt::format("{}{}: {}", table.empty() ? "" : ", ", EnumName(type), EnumName(type) == reward ? 100 : 0);
    }
    return table;
  }

  /// The shipped crate at `at`, hiding `reward` for certain.
  Ref<ObstacleBreak> Crate(std::string_view reward, Vec3 at = Vec3(0.f, 0.f, 6.f), std::string_view with = "") {
    return Spawn(fmt::format(R"(
use: stages/props/breakable_crate
position: [{}, {}, {}]
{}
set:
  HiddenReward.m_RewardChances: {{{}}}
)",
                             at.x, at.y, at.z, with, Chances(reward)))
        ->Get<ObstacleBreak>();
  }

  /// A weapon of the robot: one of its parts that deals damage.
  static Ref<QZPart> Weapon(const Ref<QZRobot>& robot) {
    for (const Ref<QZPart>& part : robot->object()->GetAllInChildren<QZPart>()) {
      if (part != robot->ChassisInstance() && part->GetDamage() > 0.f) return part;
    }
    return nullptr;
  }

  /// Hits the crate with the weapon, as contact weapons report their hits, until it breaks.
  void HitUntilBroken(const Ref<ObstacleBreak>& crate, const Ref<QZPart>& weapon) {
    const Ref<RigidBody> body = crate->object()->Get<RigidBody>();
    for (int i = 0; i < 50 && !crate->IsBroken(); ++i) {
      GameEventHandler::Invoke(CollisionEventCode::OnPartCollide, weapon, CollisionInfo(body, kZero, body->Position()),
                               0.f);
    }
  }

  /// Whether an active text reads `words`.
  static bool TextShown(const std::string& words) {
    for (const Ref<Text>& text : FindAllInScenes<Text>()) {
      if (text->text() == words) return true;
    }
    return false;
  }

  static float Coins() { return CurrencyManager::Instance()->GetCurrencySO(CurrencyType::Standard)->value(); }
};

// The player's robot that smashes a crate hiding coins is paid at once, sees the gain over itself, and the coins fly
// up, one for every three, then shrink away with the prize. The pay is reported as a booster's.
TEST_F(BreakableTest, ACoinPrizePaysThePlayerWhoBrokeTheCrate) {
  const Ref<QZRobot> player = Robot("player", true, Vec3(0.f, 0.f, 2.f), "PlayerPart");
  Hold(player);
  RunFrames(2);
  const Ref<ObstacleBreak> crate = Crate("Coin");
  const float before = Coins();
  const EconomyReports reports;
  HitUntilBroken(crate, Weapon(player));
  ASSERT_TRUE(crate->IsBroken());
  RunFrames(2);
  const auto prizes = FindAllInScenes<CoinRewardPVP>();
  ASSERT_EQ(prizes.size(), 1u);
  const int paid = static_cast<int>(Coins() - before);
  EXPECT_GE(paid, 5);
  EXPECT_LE(paid, 15);
  EXPECT_EQ(reports.lines, std::vector<std::string>{fmt::format("+{} Standard at BoosterPack Coin", paid)});
  EXPECT_EQ(static_cast<int>(prizes[0]->Coins().size()), CoinRewardPVP::CoinModelCount(paid));
  EXPECT_TRUE(TextShown(fmt::format("+{} Coin", paid)));
  const Ref<RigidBody> coin = prizes[0]->Coins()[0]->GetInChildren<RigidBody>();
  const Vec3 start = coin->Position();
  RunSeconds(0.4f);
  EXPECT_GT(Distance(coin->Position(), start), 0.5f) << "the coins are thrown out";
  RunSeconds(1.f);
  EXPECT_FALSE(TextShown(fmt::format("+{} Coin", paid)));
  RunSeconds(1.f);
  EXPECT_TRUE(FindAllInScenes<CoinRewardPVP>().empty()) << "the prize goes once its coins have shrunk";
}

// The robot may be gone, with the battle or its wreck, while its gain still shows over it.
TEST_F(BreakableTest, APrizeOutlivesTheRobotThatWonIt) {
  const Ref<QZRobot> player = Robot("player", true, Vec3(0.f, 0.f, 2.f), "PlayerPart");
  Hold(player);
  RunFrames(2);
  const Ref<ObstacleBreak> crate = Crate("Coin");
  HitUntilBroken(crate, Weapon(player));
  RunFrames(2);
  ASSERT_EQ(FindAllInScenes<CoinRewardPVP>().size(), 1u);
  Destroy(player->object());
  RunSeconds(3.f);
  EXPECT_TRUE(FindAllInScenes<CoinRewardPVP>().empty());
}

// A computer robot's break shows the spray but pays nothing; a break that no part caused throws no coins at all.
TEST_F(BreakableTest, OnlyThePlayersBreakPaysAndAForcedBreakThrowsNoCoins) {
  const Ref<ObstacleBreak> crate = Crate("Coin");
  const float before = Coins();
  HitUntilBroken(crate, Weapon(victim));
  RunFrames(2);
  EXPECT_EQ(FindAllInScenes<CoinRewardPVP>().size(), 1u);
  EXPECT_FALSE(FindAllInScenes<CoinRewardPVP>()[0]->Coins().empty());
  EXPECT_EQ(Coins(), before);

  const Ref<ObstacleBreak> forced = Crate("Coin", Vec3(6.f, 0.f, 6.f));
  forced->ForceBreak();
  RunFrames(2);
  EXPECT_TRUE(forced->IsBroken());
  const auto prizes = FindAllInScenes<CoinRewardPVP>();
  ASSERT_EQ(prizes.size(), 2u);
  for (const auto& prize : prizes) {
    if (Distance(prize->object()->Position(), forced->object()->Position()) < 0.1f) EXPECT_TRUE(prize->Coins().empty());
  }
  EXPECT_EQ(Coins(), before);
}

// A crate hiding a repair kit drops it where it stood; the kit falls to the floor and repairs the robot driven into it.
TEST_F(BreakableTest, AHiddenRepairKitFallsAndRepairsTheRobotThatTakesIt) {
  const Ref<ObstacleBreak> crate = Crate("Health", Vec3(0.f, 1.5f, 6.f));
  HitUntilBroken(crate, Weapon(victim));
  RunSeconds(1.5f);
  const auto boosters = FindAllInScenes<Booster>();
  ASSERT_EQ(boosters.size(), 1u);
  EXPECT_LT(boosters[0]->object()->Position().y, 0.3f) << "it fell to the floor";
  victim->SetHealth(2000.f);
  Place(victim, Vec3(0.f, 0.3f, 2.f));
  Drive(victim, kForward, 1.5f);
  RunSeconds(3.f);
  EXPECT_GT(victim->Health(), 2000.f);
}

// Hits wear the crate down by the weapon's damage; a message without its hit, or one about another body, leaves it
// alone; its bar follows the hits and goes at the break; the planks show and go one by one after two seconds, bodies
// and all.
TEST_F(BreakableTest, HitsWearItDownAndMalformedMessagesAreIgnored) {
  const Ref<ObstacleBreak> crate = Crate("Empty");
  const Ref<QZPart> weapon = Weapon(victim);
  GameEventHandler::Invoke(CollisionEventCode::OnPartCollide, weapon, nullptr, nullptr);
  GameEventHandler::Invoke(EnumValue(CollisionEventCode::OnPartCollide), victim->ChassisInstance()->object(),
                           crate->object(), 0.f);
  GameEventHandler::Invoke(CollisionEventCode::OnPartCollide, weapon,
                           CollisionInfo(BodyOf(victim), kZero, BodyOf(victim)->Position()), 0.f);
  EXPECT_EQ(crate->Health(), 100.f);
  const Ref<RigidBody> body = crate->object()->Get<RigidBody>();
  const Ref<Image> fill =
      crate->object()->GetInChildren<HealthBarObstacle>(Inactive::Include)->object()->FindChild("Fill")->Get<Image>();
  GameEventHandler::Invoke(CollisionEventCode::OnPartCollide, weapon, CollisionInfo(body, kZero, body->Position()),
                           0.f);
  EXPECT_FLOAT_EQ(crate->Health(), 100.f - weapon->GetDamage());
  EXPECT_FLOAT_EQ(fill->fillAmount(), crate->Health() / 100.f) << "its bar shows what is left";
  HitUntilBroken(crate, weapon);
  ASSERT_TRUE(crate->IsBroken());
  const float broken = crate->Health();
  crate->ReceiveDamage(*weapon, 0.f);
  EXPECT_LT(crate->Health(), broken) << "only the health keeps falling";
  RunFrames(1);
  EXPECT_FALSE(crate->object()->GetInChildren<HealthBarObstacle>(Inactive::Include)) << "the bar goes with the break";
  const Ref<SceneObject> planks = crate->object()->FindChild("Broken");
  EXPECT_TRUE(planks->IsActive());
  EXPECT_FALSE(crate->object()->FindChild("Model")->Get<Renderer>()->IsEnabled());
  EXPECT_TRUE(FindAllInScenes<Booster>().empty() && FindAllInScenes<CoinRewardPVP>().empty()) << "Empty drops nothing";
  RunSeconds(1.9f);
  EXPECT_TRUE(planks->FindChild("Plank6")->IsActive());
  RunSeconds(1.f);
  EXPECT_FALSE(planks->FindChild("Plank6")->IsActive());
}

// A crate set to break at a touch gives way to the first robot driven into it; one that cannot be hurt ignores
// damage and still breaks when forced.
TEST_F(BreakableTest, ATouchBreaksAFragileCrateAndAnImmuneOneOnlyBreaksWhenForced) {
  const Ref<ObstacleBreak> fragile = Crate("Empty", Vec3(0.f, 0.f, 5.f), "with: {touch: true}");
  EXPECT_EQ(fragile->Health(), 0.f);
  Place(victim, Vec3(0.f, 0.3f, 0.f));
  Drive(victim, kForward, 2.f);
  EXPECT_TRUE(fragile->IsBroken());

  const Ref<ObstacleBreak> immune = Crate("Empty", Vec3(8.f, 0.f, 5.f), "with: {health: -1}");
  immune->ReceiveDamage(*Weapon(victim), 0.f);
  EXPECT_FALSE(immune->IsBroken());
  immune->ForceBreak();
  EXPECT_TRUE(immune->IsBroken());
}

// A stage interaction is reported when the player's robot breaks a crate, once, under the stage's name; a computer
// robot's break and a forced one are not reported.
TEST_F(BreakableTest, OnlyThePlayersBreakIsReportedOnce) {
  Spawn("{name: DesertStage Variant(Clone), components: [QZFightingStage]}");
  std::vector<std::string> reports;
  Object listener;
  GameEventHandler::OnInvoke().Add(&listener, [&](EnumValue code, const EventParams& params) {
    if (code == EnumValue(DesignEvent::StageInteraction)) {
      reports.push_back(params.Get<std::string>(0) + "/" + params.Get<std::string>(1));
    }
  });
  const Ref<QZRobot> player = Robot("player", true, Vec3(0.f, 0.f, -20.f), "PlayerPart");
  Hold(player);
  RunFrames(2);
  HitUntilBroken(Crate("Empty", Vec3(-6.f, 0.f, 6.f)), Weapon(victim));
  Crate("Empty", Vec3(6.f, 0.f, 6.f))->ForceBreak();
  const Ref<ObstacleBreak> mine = Crate("Empty");
  HitUntilBroken(mine, Weapon(player));
  mine->BreakObject(Weapon(player).get());
  EXPECT_EQ(reports, std::vector<std::string>{"DesertStage/BreakableObject"});
}

struct ChanceCase {
  const char* authored;
  std::vector<float> normalised;  ///< Empty, Health, Speed, Coin, Value.
};

class HiddenRewardChances : public engine::PhysicsTest, public testing::WithParamInterface<ChanceCase> {};

// Every type gets an entry, and the chances add up to 100: shares kept when they do already, even ones when all are 0.
TEST_P(HiddenRewardChances, AddUpToAHundred) {
  const Ref<HiddenReward> reward =
      Spawn(fmt::format("components: [{{HiddenReward: {{m_RewardChances: {}}}}}]", GetParam().authored))
          ->Get<HiddenReward>();
  for (const HiddenRewardType type : EnumValues<HiddenRewardType>()) {
    EXPECT_NEAR(reward->RewardChances().TryGetValue(type).value_or(-1.f),
                GetParam().normalised.at(static_cast<size_t>(type)), 1e-4f)
        << EnumName(type);
  }
}

INSTANTIATE_TEST_SUITE_P(Tables, HiddenRewardChances,
                         testing::Values(ChanceCase{"{}", {20, 20, 20, 20, 20}},
                                         ChanceCase{"{Empty: 10, Health: 30, Speed: 0, Coin: 60, Value: 0}",
                                                    {10, 30, 0, 60, 0}},
                                         ChanceCase{"{Health: 1, Coin: 3}", {0, 25, 0, 75, 0}}));

}  // namespace
}  // namespace qz
