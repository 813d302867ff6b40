/*
 * Tests the trophy road from its rules up to its screen. Most tests run on a small road of four
 * arenas, where they set the medals, load the road or ask it to unlock, and then read flags,
 * progress and the recorded unlocks. The controller tests add the main scene's component and
 * imitate the return from a match with a scene event. The last ones check the placing of clamped
 * pieces and of the shipped screen's rewards.
 */
#include "game/progression/trophy_road/trophy_road.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_rect.h"
#include "game/economy/currency_manager.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/framework/framework_events.h"
#include "game/match/arenas/qz_pvp_arena_so.h"
#include "game/progression/progression_events.h"
#include "game/progression/trophy_road/arena_variables.h"
#include "game/progression/trophy_road/qz_trophy_road_so.h"
#include "game/progression/trophy_road/screen/trophy_road_arena_section_ui.h"
#include "game/progression/trophy_road/screen/trophy_road_pointer_ui.h"
#include "game/progression/trophy_road/screen/trophy_road_reward_ui.h"
#include "support/engine_test.h"

namespace qz {
namespace {

// The arenas open at 0, 100, 100 and 300 medals, as the third inherits the second's requirement.
// The two equal arenas, the two equal milestones at 100 and the third arena without milestones are
// there for the edge cases below, so changing a number here changes many expectations.
constexpr std::string_view kRoad = R"(
assets:
  medals: {is: CurrencySO, m_Key: Medals, currencyType: Medal}
  wallet: {is: CurrencyDictionarySO, m_InitialValue: {Medal: ./medals}}
  best: {is: HighestAchievedPPrefFloatTracker, m_Key: BestMedals, toBeTrackedVariable: ./medals}
  mode: {is: ModeVariable, m_Key: Mode}
  highest: {is: CurrentHighestArenaVariable, m_TournamentSO: ./ladder}
  chosen: {is: PvPArenaVariable}
  ladder: {is: QZPvPTournamentSO, m_Arenas: [./first, ./second, ./third, ./fourth]}
  first:
    is: QZPvPArenaSO
    m_guid: first
    m_Tournament: ./ladder
    m_ChosenModeVariable: ./mode
    m_ItemModules: {UnlockableItemModule: {m_DefaultIsUnlocked: true}}
  second:
    extends: ./first
    m_guid: second
    m_ItemModules:
      UnlockableItemModule:
        m_DefaultIsUnlocked: false
        m_UnlockRequirementTree: {Requirement_Currency: {m_CurrencyType: Medal, m_RequiredAmountOfCurrency: 100}}
  third: {extends: ./second, m_guid: third}
  fourth:
    extends: ./second
    m_guid: fourth
    m_ItemModules:
      UnlockableItemModule:
        m_UnlockRequirementTree: {Requirement_Currency: {m_CurrencyType: Medal, m_RequiredAmountOfCurrency: 300}}
  road:
    is: QZTrophyRoadSO
    m_SaveFileName: road
    currentChosenArenaVariable: ./chosen
    currentHighestArenaVariable: ./highest
    currentMedals: ./medals
    highestAchievedMedals: ./best
    arenaSections:
      - {arenaSO: ./first, milestones: [{requiredAmount: 20}, {requiredAmount: 50}]}
      - {arenaSO: ./second, milestones: [{requiredAmount: 100}, {requiredAmount: 100}]}
      - {arenaSO: ./third, milestones: []}
      - {arenaSO: ./fourth, milestones: [{requiredAmount: 300}]})";

template <class T>
Ref<T> Load(const std::string& name) {
  return Content::Load<T>("road/" + name);
}

class TrophyRoads : public EngineTest {
 protected:
  void SetUp() override {
    WriteContent("data/road.yaml", kRoad);
    StartGame();
  }

  // Leaves road->Load() to the test, unlike the two-arena fixture, because several tests need
  // medals or listeners in place before the load.
  void StartGame() {
    Restart();
    Spawn("components: [{CurrencyManager: {currencySODictionary: road/wallet}}]");
    medals = Load<CurrencySO>("medals");
    Load<HighestAchievedPPrefFloatTracker>("best");  // The game loads all data at start; tests on demand.
    road = Load<QZTrophyRoadSO>("road");
    unlocks.clear();
    for (auto& section : road->ArenaSections()) {
      for (auto& milestone : section.milestones) {
        // The callback keeps a reference into the road's own milestones, so it is valid only while
        // the sections are not replaced.
        milestone.OnUnlocked.Add(road.get(), [this, &milestone] { unlocks.push_back(milestone.requiredAmount); });
      }
    }
  }

  TrophyRoadSO::Milestone& Milestone(int section, int index) {
    return road->ArenaSections()[section].milestones[index];
  }

  Ref<CurrencySO> medals;
  Ref<QZTrophyRoadSO> road;
  std::vector<float> unlocks;
};

TEST_F(TrophyRoads, MilestonesReachedBeforeTheLoadUnlockSilently) {
  medals->SetValue(50);
  road->Load();
  EXPECT_TRUE(Milestone(0, 0).unlocked && Milestone(0, 1).unlocked);
  EXPECT_FALSE(Milestone(1, 0).unlocked);
  // The load has already unlocked 20 and 50, so nothing is left to unlock and no callback runs.
  EXPECT_FALSE(road->TryUnlockMilestones(true));
  EXPECT_TRUE(unlocks.empty());

  medals->SetValue(99);
  EXPECT_FALSE(road->ExistsUnlockable());
  medals->SetValue(100);  // Exactly at the threshold.
  EXPECT_TRUE(road->ExistsUnlockable());
  EXPECT_TRUE(road->TryUnlockMilestones(true));
  // Both milestones at 100 report, each for itself.
  EXPECT_EQ(unlocks, (std::vector<float>{100, 100}));
  medals->SetValue(299);
  EXPECT_FALSE(road->TryUnlockMilestones(false));
}

TEST_F(TrophyRoads, ClaimedFlagsComeBackAfterARestartAndTheRoadMayGrow) {
  medals->SetValue(60);
  road->Load();
  // The saved states form one list across all sections; entry 1 is the first section's milestone
  // at 50.
  road->data().milestoneStates[1].claimed = true;
  road->data().milestoneStates.resize(2);  // As saved by a shorter road.
  road->Save();

  StartGame();
  int claimedAtLoad = 0;
  // Added between the restart and the load, since the load itself raises OnClaimed for a restored
  // claim.
  Milestone(0, 1).OnClaimed.Add(road.get(), [&] { ++claimedAtLoad; });
  road->Load();
  EXPECT_EQ(claimedAtLoad, 1);
  EXPECT_TRUE(Milestone(0, 1).claimed && Milestone(0, 1).unlocked);
  EXPECT_FALSE(Milestone(0, 0).claimed);
  // The load fills the two saved states up to the road's five milestones.
  EXPECT_EQ(road->data().milestoneStates.size(), 5u);
  // Counted across sections from zero: 60 medals are past 20 and 50, so the current one is the
  // first at 100.
  EXPECT_EQ(road->GetCurrentMilestoneIndex(), 2);
  EXPECT_EQ(Milestone(0, 0).GetResourceLocationProvider().get(), static_cast<IResourceLocationProvider*>(road.get()));

  Milestone(0, 0).SetClaimed(true);  // Through the setter, as the reward node claims.
  road->Save();  // As the main scene's saved-data manager does when it goes, and loads again after the match.
  road->Load();
  EXPECT_TRUE(Milestone(0, 0).unlocked && Milestone(0, 0).claimed);
  EXPECT_EQ(road->GetCurrentMilestoneIndex(), 2);
  StartGame();
  road->Load();
  EXPECT_TRUE(Milestone(0, 0).claimed);
}

TEST_F(TrophyRoads, ArenasOpenOnTheBalanceAndStayOpen) {
  medals->SetValue(120);
  road->TryUnlockingArenas();
  // The second and third arenas both ask for 100, so both open at once and the later one is
  // chosen.
  EXPECT_EQ(Load<PvPArenaVariable>("chosen")->value(), Load<PvPArenaSO>("third"));
  float current, highest;
  EXPECT_TRUE(road->TryGetHighestArenaProgressValues(current, highest));
  // (120 - 100) / (300 - 100) = 0.1.
  EXPECT_FLOAT_EQ(current, 0.1f);  // From 100 to 300.

  medals->SetValue(40);
  road->TryUnlockingArenas();
  EXPECT_TRUE(Load<PvPArenaSO>("second")->IsUnlocked());
  EXPECT_EQ(Load<CurrentHighestArenaVariable>("highest")->value(), Load<PvPArenaSO>("third"));
  EXPECT_TRUE(road->TryGetArenaProgressValues(Load<PvPArenaSO>("third"), current, highest));
  // 40 medals lie below the arena's start, (40 - 100) / 200 = -0.3, which is clamped to 0. The
  // highest value still comes from the best balance of 120.
  EXPECT_EQ(current, 0.f);
  EXPECT_FLOAT_EQ(highest, 0.1f);
}

TEST_F(TrophyRoads, ProgressIsClampedAndUndefinedAtTheEnds) {
  medals->SetValue(400);
  float current = -1, highest = -1;
  EXPECT_TRUE(road->TryGetArenaProgressValues(Load<PvPArenaSO>("first"), current, highest));
  // 400 medals against a span of 0 to 100 would be 4, clamped to 1.
  EXPECT_EQ(current, 1.f);
  EXPECT_TRUE(road->TryGetArenaProgressValues(Load<PvPArenaSO>("second"), current, highest));
  // The span from 100 to 100 is empty, yet the query succeeds and gives 0 instead of dividing by
  // it.
  EXPECT_EQ(current, 0.f);  // The next arena asks for as many medals.
  EXPECT_EQ(highest, 0.f);
  // The last arena has no next one to measure against, and no arena at all fails likewise; both
  // values are then zero.
  EXPECT_FALSE(road->TryGetArenaProgressValues(Load<PvPArenaSO>("fourth"), current, highest));
  EXPECT_FALSE(road->TryGetArenaProgressValues(nullptr, current, highest));
  EXPECT_EQ(current + highest, 0.f);
  EXPECT_EQ(road->GetArenaRequiredAmount(road->ArenaSections()[3]), 300.f);
  // An arena without a currency requirement counts as asking for 0.
  EXPECT_EQ(road->ArenaSections()[0].GetRequiredMedals(), 0.f);
}

TEST_F(TrophyRoads, MilestoneQueriesFollowRoadOrder) {
  EXPECT_EQ(road->GetNextMilestoneCurrent(), &Milestone(0, 0));
  EXPECT_FALSE(road->GetHighestAchievedMilestone());
  EXPECT_EQ(road->GetHighestAchievedMilestoneNumber(), 0);
  medals->SetValue(100);
  // The search goes past the third arena, which has no milestones.
  EXPECT_EQ(road->GetNextMilestoneCurrent(), &Milestone(3, 0));
  EXPECT_EQ(road->GetHighestAchievedMilestone(), &Milestone(1, 0));  // The earlier of two equals.
  // The number counts every milestone reached, 20, 50, 100 and 100, although the milestone
  // returned above is the third of them.
  EXPECT_EQ(road->GetHighestAchievedMilestoneNumber(), 4);
  medals->SetValue(300);
  EXPECT_FALSE(road->GetNextMilestoneCurrent());

  road->SetArenaSections({});
  EXPECT_FALSE(road->GetNextMilestoneCurrent());
  EXPECT_EQ(road->GetCurrentMilestoneIndex(), 0);
}

class TrophyRoadController : public TrophyRoads {
 protected:
  void StartMainScene() {
    Spawn("components: [{TrophyRoad: {trophyRoadSO: road/road, pvpSceneName: PvP}}]");
    GameEventHandler::AddActionEvent(TrophyRoadEventCode::OnTrophyRoadOpened, road.get(), [this] { ++opened; });
  }
  // Announces that the main scene has loaded, with the name of the scene that was left; the
  // controller compares that name with its pvpSceneName.
  void FinishLoad(const std::string& from) {
    GameEventHandler::Invoke(SceneManagementEventCode::OnLoadSceneCompleted, std::string("MainScene"), from, nullptr);
  }

  int opened = 0;
};

TEST_F(TrophyRoadController, AMatchThatCrossesAMilestoneOpensTheRoadOnce) {
  // Loaded at 0 medals, so that 20 and 50 are still locked when the match brings 60. Loading after
  // the gain would unlock them silently and leave nothing to open the road for.
  road->Load();
  StartMainScene();
  medals->SetValue(60);
  FinishLoad("PvP");
  EXPECT_TRUE(TrophyRoad::BackFromPvP());
  // The unlocking comes after a short delay: nothing at 0.05 seconds, everything by 0.15.
  RunSeconds(0.05f);
  EXPECT_TRUE(unlocks.empty());
  RunSeconds(0.1f);
  EXPECT_EQ(unlocks, (std::vector<float>{20, 50}));
  EXPECT_EQ(opened, 1);
  RunSeconds(1);
  EXPECT_EQ(opened, 1);
}

TEST_F(TrophyRoadController, OtherwiseMilestonesUnlockQuietlyAndArenasStillOpen) {
  road->Load();
  medals->SetValue(150);
  // A scene whose name merely begins with PvP is not taken for the match scene.
  FinishLoad("PvP_BossFight");
  StartMainScene();
  RunSeconds(0.2f);
  EXPECT_FALSE(TrophyRoad::BackFromPvP());
  EXPECT_EQ(opened, 0);
  // The milestones are unlocked all the same, only without their callbacks.
  EXPECT_TRUE(unlocks.empty());
  EXPECT_TRUE(Milestone(1, 1).unlocked);
  EXPECT_TRUE(Load<PvPArenaSO>("third")->IsUnlocked());

  medals->SetValue(160);
  // 160 lies between the milestones at 100 and 300, and those up to 100 are already unlocked.
  FinishLoad("PvP");  // Back from a match that crossed nothing.
  Spawn("components: [{TrophyRoad: {trophyRoadSO: road/road, pvpSceneName: PvP}}]");
  RunSeconds(0.2f);
  EXPECT_EQ(opened, 0);
}

// A piece of the road's screen that must stay in sight is held within the clamped sides of the screen each frame,
// from where it was made; the sides left free let it go.
TEST_F(TrophyRoads, AClampedPieceStaysOnTheSidesItIsClampedTo) {
  const Vec2 screen = Screen::Size();
  const Ref<SceneObject> piece = Spawn(fmt::format(
      "{{position: [{}, {}, 3], components: [{{ScreenClampedUI: {{clampRight: true, clampBottom: true}}}}]}}",
      screen.x + 500, -80));
  RunFrames();
  // Made 500 past the right edge and 80 below the bottom, the piece lands in the corner; its depth
  // of 3 is kept.
  EXPECT_EQ(piece->Position(), Vec3(screen.x, 0, 3));
  piece->SetLocalPosition({-40, screen.y + 60, 3});  // moved by the screen: it goes back to where it was made
  RunFrames();
  EXPECT_EQ(piece->Position(), Vec3(screen.x, 0, 3));

  // Off the left and top sides, which are not clamped, so it stays where it was made.
  const Ref<SceneObject> free = Spawn(fmt::format(
      "{{position: [-40, {}, 0], components: [{{ScreenClampedUI: {{clampRight: true}}}}]}}", screen.y + 60));
  RunFrames();
  EXPECT_EQ(free->Position(), Vec3(-40, screen.y + 60, 0));
}

// The shipped road on a phone, a tall phone and a tablet's wider layout: every reward reaches across to its section's
// tab of parts but for the same gap; on the wider layout they kept their width and left a third of the screen empty.
class ShippedTrophyRoadScreen : public EngineTest {};

TEST_F(ShippedTrophyRoadScreen, EveryRewardReachesAcrossToItsSectionsTabOfParts) {
  Spawn("use: economy/currency_services");
  const Ref<SceneObject> screen = Spawn("{canvas: 0, rect: fill, children: [{use: trophy_road/screen}]}");
  // The screen gets its first frames before the event that opens it, and more after it to build
  // its sections.
  RunFrames(2);
  GameEventHandler::Invoke(TrophyRoadEventCode::OnTrophyRoadOpened);
  RunFrames(2);
  const auto sections = screen->GetAllInChildren<TrophyRoadArenaSectionUI>();
  // Without sections the loops below would check nothing.
  ASSERT_FALSE(sections.empty());
  for (const auto& [width, height] : {std::pair(540, 960), std::pair(768, 1024), std::pair(1080, 2400)}) {
    Screen::SetSize(width, height);
    // The layout needs frames to follow the new size before it is measured.
    RunFrames(2);
    int rewards = 0;
    for (const Ref<TrophyRoadArenaSectionUI>& section : sections) {
      // Both rectangles are taken in the section's own space, so the gap of 48 can be the same at
      // each screen size.
      const Rect tab = section->object()->FindChild("Tab")->Get<UiRect>()->BoundsIn(*section->object());
      for (const Ref<TrophyRoadRewardUI>& reward : section->object()->GetAllInChildren<TrophyRoadRewardUI>()) {
        const Rect own = UiRect::Of(reward->object())->BoundsIn(*section->object());
        EXPECT_NEAR(tab.x - (own.x + own.width), 48.f, 2.f) << width << "x" << height;
        ++rewards;
      }
    }
    // Makes sure at each size that enough rewards were really measured.
    EXPECT_GT(rewards, 10);
  }
}

}  // namespace
}  // namespace qz
