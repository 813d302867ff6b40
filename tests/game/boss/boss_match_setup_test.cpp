/*
 * Checks two things that happen to bosses around a match: the nerf that weakens the early ones as
 * they are built, and the energy cell a boss chassis pays when a match starts. Each fixture spawns
 * the component under test first, then the tests build robots or raise events for it to react to.
 */
#include "engine/storage/preferences.h"
#include "game/foundation/variables/basic_variables.h"
#include "game/garage/gear_saver.h"
#include "game/items/modules/energy_item_module.h"
#include "game/match/boss/nerf_boss.h"
#include "game/match/boss/qz_energy_boss_ui.h"
#include "game/robot/robot_fixture.h"

namespace qz {
namespace {

class BossMatchSetupTest : public RobotTest {
 protected:
  void SetUp() override {
    RobotTest::SetUp();
    // The variable is written as content before the nerf component is spawned, because that
    // component refers to it by the same key.
    WriteContent("data/test/boss_index.yaml", "{is: IntVariable, m_InitialValue: 0}");
    index = Content::Load<IntVariable>("test/boss_index");
    Spawn("components: [{NerfBoss: {currentBossIndexVar: test/boss_index, numOfBossesToNerf: 2}}]");
  }

  Ref<IntVariable> index;
};

TEST_F(BossMatchSetupTest, TheFirstBossesAreBuiltWeakerAndOnlyOnTheirFirstBuild) {
  struct Case {
    int bossIndex;
    bool weakened;
  };
  for (const Case c : {Case{0, true}, Case{1, true}, Case{2, false}}) {
    SCOPED_TRACE(c.bossIndex);
    index->SetValue(c.bossIndex);
    // Both robots are built from the same loadout: only the nerf tells them apart, and never on the player's side.
    const Ref<QZRobot> player = Robot("player", true);
    const Ref<QZRobot> boss = Robot("bot", false, {6, 0, 0});
    EXPECT_FLOAT_EQ(player->AtkMultiplier(), 1.f);
    // With two bosses to nerf, indices 0 and 1 fall below the limit and get 0.6 of health and
    // attack, while index 2 is the first at full strength.
    const float factor = c.weakened ? 0.6f : 1.f;
    EXPECT_NEAR(boss->MaxHealth(), player->MaxHealth() * factor, 0.01f);
    EXPECT_NEAR(boss->Health(), boss->MaxHealth(), 0.01f);
    EXPECT_FLOAT_EQ(boss->AtkMultiplier(), factor);
    const float weakened = boss->MaxHealth();
    // A second spawn event for the same boss must not nerf it again: another factor of 0.6 would
    // leave it at 0.36 of the player's health.
    GameEventHandler::Invoke(RobotStatusEventCode::OnModelSpawned, boss, nullptr, false);
    EXPECT_FLOAT_EQ(boss->MaxHealth(), weakened);
    DestroyNow(player->object());
    DestroyNow(boss->object());
    RunFrames(2);
  }
}

class BossEnergyTest : public RobotTest {
 protected:
  void SetUp() override {
    RobotTest::SetUp();
    Spawn("use: parts/gear_saver");
    Spawn("components: [QZEnergyBossUI]");
  }
  static void Equip(const std::string& chassis) {
    // Equipping means setting the saver's chassis variable, so the saver spawned in SetUp must
    // already exist.
    GearSaver::Instance()->chassisSO->SetValue(Content::Load<ItemSO>("parts/" + chassis));
  }
  static void StartMatch() { GameEventHandler::Invoke(QZPvPEventCode::OnMatchStarted, nullptr); }
};

TEST_F(BossEnergyTest, AMatchStartSpendsACellOfAnEquippedBossRobotUntilItIsEmpty) {
  Equip("bosses/rust_king");
  const auto energy = Content::Load<QZChassisSO>("parts/bosses/rust_king")->GetModule<EnergyItemModule>();
  energy->SetCurrentEnergy(1);
  StartMatch();
  EXPECT_EQ(energy->currentEnergy(), 0);
  // The first start took the one cell, 1 to 0. This one finds none and must not push the count to
  // -1.
  StartMatch();
  EXPECT_EQ(energy->currentEnergy(), 0);
}

TEST_F(BossEnergyTest, AnOrdinaryOrEnergylessBodySpendsNothingAndLogsNoError) {
  // The transformer is special and has no energy: it fights without a complaint in the log.
  Equip("transformers/shifter");
  StartMatch();
  Equip("chassis/rhino");
  StartMatch();
  EXPECT_FALSE(Content::Load<QZChassisSO>("parts/chassis/rhino")->GetModule<EnergyItemModule>());
}

}  // namespace
}  // namespace qz
