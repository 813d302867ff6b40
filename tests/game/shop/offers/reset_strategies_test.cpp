#include "game/shop/offers/reset_strategies.h"

#include "game/foundation/foundation_test.h"
#include "game/foundation/timers/time_based_reward_so.h"

namespace qz {
namespace {

class ResetEveryDayTest : public FoundationTest {
 protected:
  SimulatedClock clock{DateTime(2026, 5, 1, 10)};
};

// The minutes of the free packs' countdown round up; a full hour of them belongs to the hours.
TEST_F(ResetEveryDayTest, TheCountdownNeverReadsSixtyMinutes) {
  const auto day = Author<DayBasedRewardSO>(
      "day", "{is: DayBasedRewardSO, m_Key: Day, coolDownIntervalPPref: {is: PPrefIntVariable, m_Key: DayLength}}");
  day->GetReward();  // 14 hours to midnight.
  const auto strategy = Spawn("components: [{ResetEveryDay: {m_NextDayRewardSO: test/day}}]")->Get<ResetEveryDay>();
  const struct {
    double passed;
    const char* reads;
  } cases[] = {
      {0, "14H 0M"}, {30, "14H 0M"}, {1800, "13H 30M"}, {1830, "13H 30M"}, {50399, "0H 1M"},
  };
  for (const auto& each : cases) {
    clock.Set(DateTime(2026, 5, 1, 10).AddSeconds(each.passed));
    const std::string text = strategy->CountdownText(false);
    EXPECT_TRUE(text.ends_with(each.reads)) << each.passed << " s: " << text;
  }
}

}  // namespace
}  // namespace qz
