/*
 * Sends finished matches to the rate-us manager and counts the prompts the phone shows. The
 * manager asks only when the match was won and could complete, enough time has been played, enough
 * medals were reached and it has not asked before. Each test sets medals and play time first, then
 * calls Finish.
 */
#include "engine/platform/phone/phone.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/foundation_test.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/home/rate_us_manager.h"
#include "game/match/match_events.h"
#include "game/match/record/qz_pvp_match.h"

namespace qz {
namespace {

// A match whose two answers are set by hand, so a test can report any outcome without playing.
class FinishedMatch : public QZPvPMatch {
 public:
  FinishedMatch(bool completes, bool won) : completes(completes), won(won) {}
  bool isAbleToComplete() const override { return completes; }
  bool isVictory() const override { return won; }
  bool completes, won;
};

class RateUsTest : public FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    Phone::Get().prompts->onShown.Add(this, [this](PhonePrompt prompt) { prompts.push_back(prompt); });
    // The tracker `best` follows `medals`, so a test only sets `medals` to move the highest score
    // the manager reads.
    WriteContent("data/test/rate_us.yaml", R"(
is: RateUsConfigSO
assets:
  config: {}
  medals: {is: PPrefFloatVariable, m_Key: Medals}
  best: {is: HighestAchievedPPrefFloatTracker, m_Key: BestMedals, toBeTrackedVariable: ./medals}
  played: {is: PPrefFloatVariable, m_Key: RateUs_PlayTime}
  shown: {is: PPrefBoolVariable, m_Key: RateUs_Shown}
)");
    medals = Load<PPrefFloatVariable>("rate_us/medals");
    played = Load<PPrefFloatVariable>("rate_us/played");
    Spawn(
        "components: [{RateUsManager: {rateUsConfigSO: test/rate_us/config, highestTrophyAchieved: test/rate_us/best, "
        "timeCumulative: test/rate_us/played, firstTimeShow: test/rate_us/shown}}]");
    RunFrames();
  }
  void TearDown() override {
    // The handler captures this fixture and the prompts belong to the shared Phone, so it must be
    // removed before the fixture goes.
    Phone::Get().prompts->onShown.RemoveAll(this);
    FoundationTest::TearDown();
  }
  void Finish(bool completes, bool won) {
    GameEventHandler::Invoke(QZPvPEventCode::OnShowGameOverUI,
                             std::shared_ptr<QZPvPMatch>(std::make_shared<FinishedMatch>(completes, won)));
    RunSeconds(0.4f);
  }

  Ref<PPrefFloatVariable> medals, played;
  std::vector<PhonePrompt> prompts;
};

TEST_F(RateUsTest, AsksOnceAfterAWonMatchOncePlayedLongEnoughWithEnoughMedals) {
  medals->SetValue(150);
  played->SetValue(590);
  // Finish itself runs 0.4 s, which brings the play time to about 590.4 s, still short of 600.
  Finish(true, true);
  EXPECT_TRUE(prompts.empty());

  // Play time grows by itself while frames run: 590.4 s and 10.5 s pass the 600 s mark.
  RunSeconds(10.5f);
  EXPECT_GE(played->value(), 600.f);
  Finish(true, false);  // lost
  Finish(false, true);  // could not complete
  EXPECT_TRUE(prompts.empty());
  Finish(true, true);
  EXPECT_EQ(prompts, std::vector<PhonePrompt>{PhonePrompt::RateUs});
  Finish(true, true);
  EXPECT_EQ(prompts.size(), 1u);

  // Play time stops counting once it is enough, and no later run asks again.
  const float total = played->value();
  RunSeconds(1.f);
  EXPECT_EQ(played->value(), total);
  EXPECT_EQ(Preferences::GetInt("RateUs_Shown"), 1);
}

TEST_F(RateUsTest, FewMedalsNeverAsk) {
  medals->SetValue(99);
  // Play time is far beyond the 600 s that suffice above, so only the missing medal holds the
  // prompt back.
  played->SetValue(1000);
  Finish(true, true);
  EXPECT_TRUE(prompts.empty());
}

}  // namespace
}  // namespace qz
