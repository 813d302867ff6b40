/*
 * Checks how a mission turns reports from its tracker into progress, completion and text, and
 * which game events the real trackers count. The first tests use a tracker that reports on
 * command, so the arithmetic of a mission can be seen without any game behind it. The later ones
 * create missions with their real trackers, raise match, wallet, ad, unpacking and card events,
 * and read the progress that results.
 */
#include "game/economy/wallet.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/items/items_events.h"
#include "game/items/parts/qz_part_so.h"
#include "game/match/match_events.h"
#include "game/missions/trackers/mission_progress_tracker.h"
#include "game/packs/model/gacha_pack.h"
#include "game/packs/packs_events.h"
#include "game/shop/ads_types.h"
#include "game/shop/shop_events.h"
#include "mission_test.h"

namespace qz {
namespace {

/// Reports what a test tells it to.
class ScriptedTracker final : public MissionProgressTracker {
 public:
  // The two counters show when the mission starts and stops its tracker, which a test could not
  // see from the mission's own values.
  void InitTracker() override { ++started; }
  void ClearTracker() override { ++stopped; }
  // The notifications that a real tracker sends from its event handlers are opened to the test
  // here.
  void Report(float amount) { NotifyMissionProgressChanged(amount); }
  void Complete() { NotifyMissionCompleted(); }
  int started = 0, stopped = 0;

 private:
  ENGINE_DESCRIBE_IN_CLASS(ScriptedTracker) {}
  ENGINE_DECLARE_SELF(ScriptedTracker, MissionProgressTracker);
  const TypeInfo& DynamicType() const override { return StaticType(); }
};

// What the listeners of a scripted mission have heard. A completion is kept as the pair of
// progress before and progress after.
struct Counts {
  int progress = 0, completed = 0;
  std::vector<std::pair<float, float>> completions;
};

class MissionDataTest : public MissionTest {
 protected:
  // Builds a daily mission around a fresh ScriptedTracker and keeps that tracker in the fixture,
  // so the test can report through it. The listeners are added before the mission is returned, so
  // they hear the test's first report.
  std::shared_ptr<MissionData> Scripted(MissionTargetType type, float target) {
    tracker = std::make_shared<ScriptedTracker>();
    auto mission = std::make_shared<MissionData>(target, type, MissionScope::Daily, 10, MissionDifficulty::Easy,
                                                 tracker, false, -1);
    mission->InitData(nullptr);
    mission->onMissionProgressUpdated.Add(mission.get(), [this] { ++counts.progress; });
    mission->onMissionCompleted.Add(mission.get(), [this] { ++counts.completed; });
    // This event is shared by all missions and the handler does not look at which one completed.
    // That works as long as a test makes a single scripted mission.
    MissionData::OnMissionCompleted_Static().Add(
        mission.get(), [this](const std::shared_ptr<MissionData>&, std::pair<float, float> range) {
          counts.completions.push_back(range);
        });
    return mission;
  }
  std::shared_ptr<ScriptedTracker> tracker;
  Counts counts;
};

TEST_F(MissionDataTest, ProgressIsCappedAndTheCompletionCarriesWhereItCameFrom) {
  const auto mission = Scripted(MissionTargetType::MatchWins_Count_Any, 5);
  // Reports add up: 4 + 3 would be 7, but progress stops at the target of 5. The step that
  // completes the mission still raises a progress event, which makes two, and the completion pair
  // runs from 4 to 5.
  tracker->Report(4);
  tracker->Report(3);
  EXPECT_EQ(mission->progress(), 5);
  EXPECT_EQ(counts.progress, 2);
  EXPECT_EQ(counts.completions, (std::vector<std::pair<float, float>>{{4, 5}}));
  EXPECT_EQ(tracker->stopped, 1);  // A completed mission stops listening.
  // A report after completion changes nothing, although the tracker object can still be called.
  tracker->Report(1);
  EXPECT_EQ(counts.progress, 2);
}

TEST_F(MissionDataTest, AStreakTakesTheReportedValueItselfAndCanFallBack) {
  auto mission = Scripted(MissionTargetType::StreakMastery_Reach_Streak, 3);
  // Each report replaces the progress: 2, then 0, then 5. A sum would have reached 7. The last
  // value also passes the target of 3 without being cut down to it.
  tracker->Report(2);
  tracker->Report(0);
  EXPECT_EQ(mission->progress(), 0);
  EXPECT_EQ(counts.progress, 2);
  tracker->Report(5);
  EXPECT_EQ(mission->progress(), 5);
  EXPECT_EQ(counts.completed, 1);
}

TEST_F(MissionDataTest, ACompletionJumpsToTheTargetWithoutAProgressEventAndPausedMissionsHearNothing) {
  auto mission = Scripted(MissionTargetType::MatchWins_Count_Any, 10);
  tracker->Report(2);
  mission->SetPaused(true);
  // What arrives during the pause is dropped, not kept for later: progress is still 2 after the
  // mission goes on.
  tracker->Report(5);
  tracker->Complete();
  EXPECT_EQ(mission->progress(), 2);
  mission->SetPaused(false);
  tracker->Complete();
  EXPECT_EQ(mission->progress(), 10);
  // The one progress event belongs to the report of 2. The jump from 2 to 10 shows up as a
  // completion alone.
  EXPECT_EQ(counts.progress, 1);
  EXPECT_EQ(counts.completions, (std::vector<std::pair<float, float>>{{2, 10}}));
}

TEST_F(MissionDataTest, TheDescriptionTakesTheSingularTermForOneAndFillsItsPlaces) {
  EXPECT_EQ(Mission(MissionTargetType::MatchWins_Count_Any, 1)->description(), "Win a match");
  EXPECT_EQ(Mission(MissionTargetType::MatchWins_Count_Any, 3)->description(), "Win 3 matches");
  const auto gun = Content::Load<QZPartSO>("parts/guns/scattergun");
  EXPECT_EQ(Mission(MissionTargetType::WeaponMastery_Count_Win, 2, {gun})->description(),
            "Win 2 matches with " + gun->GetDisplayName());
  // The level and its number never part at the end of a line: a narrow card would leave the number alone below.
  EXPECT_EQ(Mission(MissionTargetType::CardUpgrades_UptoLevel_Specific, 1, {gun, 2})->description(),
            "Upgrade " + gun->GetDisplayName() + " to level\u00A02");
}

// The trackers of finished matches, over every kind of result.
TEST_F(MissionTest, EachMatchGoalCountsOnlyTheResultsItNames) {
  using T = MissionTargetType;
  // One finished match and the goals it should move by one step; kinds not listed in counted must
  // stay at 0. The able flag is false for a match that was left before its end.
  struct Case {
    Mode mode;
    bool victory;
    int rank;
    bool able;
    std::vector<T> counted;
  };
  const std::vector<T> kinds{T::MatchWins_Count_Any,
                             T::MatchWins_Count_Duel,
                             T::Battle_Top_1,
                             T::BossDefeats_Count,
                             T::MatchPlay_Count_Any,
                             T::MatchPlay_Count_Duel,
                             T::MatchPlay_Count_BattleRoyale,
                             T::KillMaster_Count_Any};
  const std::vector<Case> cases{
      {Mode::Normal,
       true,
       1,
       true,
       {T::MatchWins_Count_Any, T::MatchWins_Count_Duel, T::MatchPlay_Count_Any, T::MatchPlay_Count_Duel}},
      {Mode::Normal, false, 2, true, {T::MatchPlay_Count_Any, T::MatchPlay_Count_Duel}},
      // Rank 1 of a battle counts whatever the victory says.
      {Mode::Battle, false, 1, true, {T::Battle_Top_1, T::MatchPlay_Count_Any, T::MatchPlay_Count_BattleRoyale}},
      {Mode::Battle, true, 2, true, {T::MatchWins_Count_Any, T::MatchPlay_Count_Any, T::MatchPlay_Count_BattleRoyale}},
      // A boss won without a kill event counts as one kill.
      {Mode::Boss,
       true,
       1,
       true,
       {T::MatchWins_Count_Any, T::BossDefeats_Count, T::MatchPlay_Count_Any, T::KillMaster_Count_Any}},
      // Left before its end: only its start counts.
      {Mode::Normal, true, 1, false, {T::MatchPlay_Count_Any, T::MatchPlay_Count_Duel}},
  };
  // Each case gets new missions with a target of 10, far enough away that one match cannot
  // complete them, so a count of two would show as 2.
  for (const Case& c : cases) {
    std::vector<std::shared_ptr<MissionData>> missions;
    for (const T kind : kinds) missions.push_back(Mission(kind, 10));
    Finish(std::make_shared<FakeMatch>(c.mode, c.victory, c.rank, c.able));
    for (size_t i = 0; i < kinds.size(); ++i) {
      const bool counted = std::ranges::count(c.counted, kinds[i]) > 0;
      EXPECT_EQ(missions[i]->progress(), counted ? 1.f : 0.f)
          << EnumName(kinds[i]) << " in a " << EnumName(c.mode) << (c.victory ? " won" : " lost");
      // The missions are cleared before the next match finishes, so those of one case do not go on
      // listening during another.
      missions[i]->ClearData();
    }
  }
}

TEST_F(MissionTest, BalancesCountWhatWasEarnedOrSpentAndVideosWhatWasWatched) {
  using T = MissionTargetType;
  const auto earn = Mission(T::EarnCurrency_Count_Coins, 1000);
  const auto spend = Mission(T::SpendCurrency_Count_Coins, 1000);
  const auto videos = Mission(T::WatchRVs_Count_Any, 10);
  const Ref<CurrencySO> coins = Balance(CurrencyType::Standard);
  // Earning and spending are counted apart: the later loss of 60 takes nothing from the 50 earned,
  // and the 50 does not lower the 60 spent.
  Wallet::Transaction(ResourceLocation::None, "").Acquire(coins, 50).Commit();
  Wallet::Transaction(ResourceLocation::None, "").Spend(coins, 60).Commit();
  EXPECT_EQ(earn->progress(), 50);
  EXPECT_EQ(spend->progress(), 60);

  // One rewarded ad closed with true counts. The one closed with false and the interstitial do
  // not.
  GameEventHandler::Invoke(AdvertisingEventCode::OnCloseAd, AdsType::Rewarded, nullptr, true);
  GameEventHandler::Invoke(AdvertisingEventCode::OnCloseAd, AdsType::Rewarded, nullptr, false);
  GameEventHandler::Invoke(AdvertisingEventCode::OnCloseAd, AdsType::Interstitial, nullptr, true);
  // Tickets count when they are spent, not when they are gained. The two spent here and the one ad
  // above make 3.
  Wallet::Transaction(ResourceLocation::None, "").Acquire(CurrencyType::RVTicket, 3).Commit();
  Wallet::Transaction(ResourceLocation::None, "").Spend(CurrencyType::RVTicket, 2).Commit();
  EXPECT_EQ(videos->progress(), 3);
}

TEST_F(MissionTest, BoxesAndCardsCountOnlyPacksAndTheCardsOfFightingParts) {
  using T = MissionTargetType;
  const auto boxes = Mission(T::OpenBoxes_CountAny, 10);
  const auto cards = Mission(T::CardCollection_Any, 100);
  // The pack list holds two packs, so this single event moves the goal by two. The next event
  // carries an empty card list and no packs, and adds nothing.
  GameEventHandler::Invoke(UnpackEventCode::OnUnpackStart, nullptr,
                           GachaPackList{Content::Load<GachaPack>("packs/packs/scrapyard_crate"),
                                         Content::Load<GachaPack>("packs/packs/scrapyard_chest")},
                           nullptr);
  GameEventHandler::Invoke(UnpackEventCode::OnUnpackStart, GachaCardList{}, nullptr, nullptr);
  EXPECT_EQ(boxes->progress(), 2);

  const auto wheel = Content::Load<QZPartSO>("parts/wheels/street");
  const auto gun = Content::Load<QZPartSO>("parts/guns/scattergun");
  // The last argument is the change and the one before it the new amount: the gun goes to 5 cards
  // and then down by 4 to 1. The wheel's cards and the loss are ignored, so the goal stands at 5.
  GameEventHandler::Invoke(PartManagementEventCode::OnPartCardChanged, nullptr, wheel, 5, 5);
  GameEventHandler::Invoke(PartManagementEventCode::OnPartCardChanged, nullptr, gun, 5, 5);
  GameEventHandler::Invoke(PartManagementEventCode::OnPartCardChanged, nullptr, gun, 1, -4);
  EXPECT_EQ(cards->progress(), 5);
}

}  // namespace
}  // namespace qz
