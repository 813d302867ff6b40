/*
 * Tests a timer that looks once a second whether an opponent is near and gives the share of such
 * seconds as a percentage in steps of five. Opponents are moved, disabled or destroyed between the
 * counts, and RunSeconds drives the clock. Totals are kept over a second StartInteraction, so each
 * expectation builds on the counts before it.
 */
#include "game/analytics/match/pvp_battle_interaction.h"

#include "support/engine_test.h"

namespace qz {
namespace {

/// Stands in for an opponent's driving component: only its place and its switch are read.
class Driving : public Component {
  ENGINE_TYPE(Driving, Component);
};
ENGINE_DESCRIBE(Driving) {}

class BattleInteraction : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    timer = Spawn("components: [PVPBattleInteraction]")->Get<PVPBattleInteraction>();
  }
  // Returns the component and not its object, because the timer takes components and the test
  // switches this one off.
  Ref<Component> Opponent(Vec3 at) {
    const Ref<SceneObject> object = Spawn("components: [Driving]");
    object->SetPosition(at);
    return object->Get<Driving>();
  }

  Ref<PVPBattleInteraction> timer;
};

TEST(BattleInteractionRounding, GoesToTheNearestMultipleOfFiveHalvesUp) {
  // The value is cut to a whole number before it is rounded: 32.9 becomes 32 and gives 30, and 2.5
  // becomes 2 and gives 0, while 3 gives 5.
  for (auto [in, out] : std::vector<std::pair<float, int>>{
           {0, 0}, {32, 30}, {33, 35}, {37, 35}, {38, 40}, {100, 100}, {32.9f, 30}, {2.5f, 0}, {3, 5}}) {
    EXPECT_EQ(PVPBattleInteraction::RoundToNearestMultipleOf5(in), out) << in;
  }
}

TEST_F(BattleInteraction, CountsTheSecondsWithAnOpponentWithinTheZoneOnTheGround) {
  EXPECT_EQ(timer->CaculatedPercentInteraction(), 0) << "before the first count";
  const Ref<Component> near = Opponent({8, 30, 0});  // at the edge, far above: near
  const Ref<Component> far = Opponent({8.01f, 0, 0});
  timer->StartInteraction({far});
  EXPECT_EQ(timer->timeSurvival(), 1.f) << "the first count comes at once";
  RunSeconds(2.01f);
  EXPECT_EQ(timer->timeSurvival(), 3.f);
  EXPECT_EQ(timer->CaculatedPercentInteraction(), 0);

  timer->StartInteraction({far, near});  // counts on: 1 near second of 4
  // The totals stay at 3 seconds, and the new start counts one more at once, with the near car in
  // the list: 1 of 4 is 25.
  EXPECT_EQ(timer->CaculatedPercentInteraction(), 25);
  RunSeconds(2.01f);
  EXPECT_EQ(timer->CaculatedPercentInteraction(), 50) << "3 of 6";
  near->SetEnabled(false);
  RunSeconds(1.f);
  // Time goes on while the car is disabled; just the near seconds stand still.
  EXPECT_EQ(timer->timeInteraction(), 3.f) << "a disabled car is not near";
  near->SetEnabled(true);
  DestroyNow(near->object());
  RunSeconds(1.f);
  EXPECT_EQ(timer->timeInteraction(), 3.f) << "nor a destroyed one";

  timer->StopInterection();
  const float counted = timer->timeSurvival();
  RunSeconds(3.f);
  EXPECT_EQ(timer->timeSurvival(), counted);
}

TEST_F(BattleInteraction, OneNearSecondOfThreeIsThirtyFive) {
  const Ref<Component> opponent = Opponent({0, 0, 0});
  timer->StartInteraction({opponent});
  opponent->object()->SetPosition({20, 0, 0});
  RunSeconds(2.01f);
  // 1 of 3 is 33.3, cut to 33 and rounded to 35.
  EXPECT_EQ(timer->CaculatedPercentInteraction(), 35);
  opponent->object()->SetPosition({0, 0, 5});
  RunSeconds(1.f);
  // Near again for the fourth second: 2 of 4 is 50.
  EXPECT_EQ(timer->CaculatedPercentInteraction(), 50);
}

}  // namespace
}  // namespace qz
