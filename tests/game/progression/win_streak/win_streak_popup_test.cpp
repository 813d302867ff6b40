#include "engine/core/date_time.h"
#include "engine/storage/preferences.h"
#include "engine/text/text.h"
#include "game/economy/currency_manager.h"
#include "game/economy/wallet.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/progression/progression_events.h"
#include "game/progression/win_streak/win_streak_manager_so.h"
#include "game/progression/win_streak/win_streak_popup_ui.h"
#include "support/engine_test.h"

namespace qz {
namespace {

/// The shipped win streak over the shipped wallet and pack opening, at the first arena, shown to the player.
class WinStreakTimeUp : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Preferences::SetFloat("HighestAchievedMedals", 200.f);
    Preferences::SetInt("WinStreakTheFirstTime-Key", 1);
    Preferences::SetInt("WinStreak_FirstTime", 1);
    Preferences::SetString("Time-WinStreak", std::to_string(clock.now().ticks()));
    Preferences::SetInt("ScriptID-WinStreak", 1);
    // The first two milestones reached; the first's coins drawn as 220.
    Preferences::SetInt("WinStreak_Current", 2);
    Preferences::SetInt("WinStreak_Highest", 2);
    Preferences::SetInt("RewardValue-ws_normal_1", 220);
    Preferences::SetInt("RewardValue-ws_normal_2", 300);
    Preferences::Commit();
    Start();
  }

  /// The game as it starts again: the wallet, the pack opening and the popup, with its cells loaded.
  void Start() {
    Restart();
    Spawn("components: [{CurrencyManager: {currencySODictionary: economy/currencies/wallet}}]");
    Spawn("use: packs/pack_opening");
    popup = Spawn("use: progression/win_streak_popup");
    RunSeconds(1.f);
  }

  static float Coins() { return CurrencyManager::Instance()->GetCurrencySO(CurrencyType::Standard)->value(); }
  /// The play-mode chooser asks for the popup, as it does when the period's time is up.
  void Open() {
    GameEventHandler::Invoke(WinStreakPopup::Show, std::string("Automatically"));
    RunSeconds(1.f);
  }

  /// Faded out, then `seconds` of the clock away, then shown again for one frame.
  void ShowAgainAfter(int seconds) {
    GameEventHandler::Invoke(WinStreakPopup::Hide, std::string());
    RunSeconds(1.f);
    clock.Advance(TimeSpan::FromSeconds(seconds));
    RunSeconds(1.f);
    GameEventHandler::Invoke(WinStreakPopup::Show, std::string("Automatically"));
    RunFrames(1);
  }

  std::string TimeShown() const { return popup->FindDescendant("Time")->FindChild("Text")->Get<Text>()->text(); }

  SimulatedClock clock{DateTime(2026, 3, 4, 10)};
  Ref<SceneObject> popup;
};

// Faded out, the popup leaves its clock alone; shown again after time has passed, it shows the time left on its
// first frame, and a period that ran out while it was away as time up.
TEST_F(WinStreakTimeUp, ShownAgainItShowsTheTimeLeftNowOnItsFirstFrame) {
  Open();
  const std::string first = TimeShown();
  ShowAgainAfter(3723);
  const std::string again = TimeShown();
  EXPECT_NE(again, first);
  EXPECT_NE(again.find(">18<"), std::string::npos) << again;
  EXPECT_NE(again.find(">57<"), std::string::npos) << again;

  ShowAgainAfter(72000);
  EXPECT_NE(TimeShown().find("Time Up!"), std::string::npos) << TimeShown();
}

// Left on the time-up screen by a closed game, the period's second opening pays the milestones that were left before
// it starts the next period; a milestone claimed before is not paid again, and the new period pays nothing twice.
TEST_F(WinStreakTimeUp, TheSecondTimeUpOpeningAfterARestartPaysWhatWasLeftOnce) {
  Preferences::SetInt("Claimed-ws_normal_1", 1);
  Preferences::Commit();
  Start();
  clock.Advance(TimeSpan::FromSeconds(72001));
  const float before = Coins();
  Open();
  EXPECT_EQ(Preferences::GetInt("WinStreakManager_avoidStuckCount", 0), 1);
  EXPECT_EQ(Coins(), before) << "the first opening only offers the claim";
  Preferences::Commit();

  Start();
  Open();
  EXPECT_EQ(Coins(), before + 300) << "the second milestone, and not the first again";
  EXPECT_EQ(Preferences::GetInt("WinStreakManager_avoidStuckCount", 0), 0);
  EXPECT_EQ(Preferences::GetInt("WinStreak_Current", -1), 0);
  EXPECT_FALSE(Content::Load<WinStreakManagerSO>("progression/win_streak/manager")->IsResetReward());

  // Started again, the new period has nothing claimable, and asking again pays nothing.
  Start();
  Open();
  EXPECT_EQ(Coins(), before + 300);
}

}  // namespace
}  // namespace qz
