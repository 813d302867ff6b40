#include "game/match/kills/kill_feed.h"
#include "engine/text/text.h"
#include "engine/ui/layout/kept_clear.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_rect.h"
#include "game/economy/currency_manager.h"
#include "game/economy/economy_reports.h"
#include "game/home/mode_variable.h"
#include "game/match/arenas/qz_pvp_arena_so.h"
#include "game/match/hud/scores/team_kill_stats_display_ui.h"
#include "game/match/kills/kill_and_death_tracker.h"
#include "game/match/kills/kill_feed_entry.h"
#include "game/match/kills/killing_system.h"
#include "game/match/kills/killing_system_ui.h"
#include "game/match/mode.h"
#include "game/robot/robot_fixture.h"

namespace qz {
namespace {

constexpr std::string_view kFeed = R"(
canvas: 1
components:
  - KillFeed: {killFeedEntryPrefab: test/feed_line, feedParent: ./Lines}
  - KillAndDeathTracker
children: [{name: Lines}]
)";

class KillTest : public RobotTest {
 protected:
  void SetUp() override {
    RobotTest::SetUp();
    WriteContent("templates/test/feed_line.yaml", R"(
components:
  - KillFeedEntry: {localPlayerColor: FFC21A, allyColor: 2E9BFF, opponentColor: FF4757, killerNameText: ./Killer,
                    victimNameText: ./Victim}
children: [{name: Killer, text: ""}, {name: Victim, text: ""}]
)");
    feed = Spawn(kFeed)->Get<KillFeed>();
    tracker = feed->object()->Get<KillAndDeathTracker>();
    player = Robot("player", true);
    player->SetTeamId(1);
    ally = Robot("bot", false, {-6, 0, 0}, "PlayerPart");
    ally->SetTeamId(1);
    enemy = Robot("bot2", false, {6, 0, 0}, "EnemyPart");
    enemy->SetTeamId(2);
    enemy2 = Robot("bot3", false, {0, 0, 8}, "EnemyPart");
    enemy2->SetTeamId(2);
    RunFrames();
  }

  /// `killer` hits `victim`, which then dies.
  static void Kill(const Ref<QZRobot>& killer, const Ref<QZRobot>& victim) {
    victim->SetMaxHealth(1.f);
    Hit(killer, victim);
    ASSERT_TRUE(victim->IsDead());
  }

  std::vector<std::pair<std::string, std::string>> Lines() const {
    std::vector<std::pair<std::string, std::string>> lines;
    for (const Ref<KillFeedEntry>& entry : feed->object()->GetAllInChildren<KillFeedEntry>()) {
      lines.emplace_back(entry->object()->FindChild("Killer")->Get<Text>()->text(),
                         entry->object()->FindChild("Victim")->Get<Text>()->text());
    }
    return lines;
  }

  Ref<KillFeed> feed;
  Ref<KillAndDeathTracker> tracker;
  Ref<QZRobot> player, ally, enemy, enemy2;
};

TEST_F(KillTest, TheLastRecentDamagerIsCreditedAndEveryDeathIsAnnounced) {
  std::vector<std::pair<Ref<QZRobot>, Ref<QZRobot>>> announced;
  GameEventHandler::AddActionEvent(KillingSystemEvent::OnKillDeathInfosUpdated, feed.get(), [&](const EventParams& p) {
    EXPECT_EQ(p.Find<KillAndDeathTracker>(0), tracker);
    announced.emplace_back(p.Find<QZRobot>(1), p.Find<QZRobot>(2));
  });
  Kill(player, enemy);
  EXPECT_EQ(tracker->RobotKillDeathInfos().at(player).kills, 1);
  EXPECT_EQ(tracker->RobotKillDeathInfos().at(enemy).deaths, 1);

  // A hit exactly the threshold before the death credits nobody: the window is strict.
  enemy2->SetMaxHealth(10000.f);
  Hit(ally, enemy2);
  RunSeconds(3.f);
  enemy2->SetHealth(0.f);
  EXPECT_EQ(announced.size(), 2u);
  EXPECT_EQ(announced[1], (std::pair<Ref<QZRobot>, Ref<QZRobot>>{nullptr, enemy2}));
  EXPECT_FALSE(tracker->RobotKillDeathInfos().contains(ally));
}

/// A burning floor: it hurts whatever stands on it, and is no robot.
class Burner : public Component, public IAttackable {
 public:
  float damage = 10.f;
  float GetDamage() override { return damage; }

 private:
  ENGINE_TYPE(Burner, Component);
};

ENGINE_DESCRIBE(Burner) {}

// A hazard's damage is no robot's hit: it neither keeps an old hit recent nor earns the hazard a kill. Only a robot's
// hit under the threshold before the death credits that robot, whatever finished the victim off.
TEST_F(KillTest, AHazardFinishingTheVictimCreditsOnlyARobotThatHitItRecently) {
  std::vector<std::pair<Ref<QZRobot>, Ref<QZRobot>>> announced;
  GameEventHandler::AddActionEvent(KillingSystemEvent::OnKillDeathInfosUpdated, feed.get(), [&](const EventParams& p) {
    announced.emplace_back(p.Find<QZRobot>(1), p.Find<QZRobot>(2));
  });
  const Ref<Burner> floor = Spawn("components: [Burner]")->Get<Burner>();
  const auto burn = [&](const Ref<QZRobot>& victim) { victim->ChassisInstance()->ReceiveDamage(*floor, 0.f); };

  // Hit once, then burnt every second for a long while: the floor's kill is nobody's.
  enemy->SetMaxHealth(1000.f);
  Hit(player, enemy);
  for (int second = 0; second < 12; ++second) {
    RunSeconds(1.f);
    burn(enemy);
  }
  floor->damage = 10000.f;
  burn(enemy);
  ASSERT_TRUE(enemy->IsDead());
  // Hit, then burnt to death a second later: the hit is recent, so the robot that pushed it in has the kill.
  enemy2->SetMaxHealth(1000.f);
  Hit(ally, enemy2);
  RunSeconds(1.f);
  burn(enemy2);
  ASSERT_TRUE(enemy2->IsDead());

  using Announced = std::vector<std::pair<Ref<QZRobot>, Ref<QZRobot>>>;
  EXPECT_EQ(announced, (Announced{{nullptr, enemy}, {ally, enemy2}}));
  EXPECT_FALSE(tracker->RobotKillDeathInfos().contains(player));
  EXPECT_EQ(Lines(), (std::vector<std::pair<std::string, std::string>>{{"bot", "bot3"}}));
}

TEST_F(KillTest, TheFeedShowsTwoLinesAtATimeInSideColoursAndSkipsDeathsWithoutAKiller) {
  Kill(player, enemy);
  Kill(ally, enemy2);
  Kill(enemy2, ally);  // a dead robot's earlier hit still counts
  player->SetMaxHealth(100.f);
  player->SetHealth(0.f);  // no hit: no line
  EXPECT_EQ(Lines(), (std::vector<std::pair<std::string, std::string>>{{"player", "bot2"}}));
  RunSeconds(0.25f);
  EXPECT_EQ(Lines().size(), 2u);
  EXPECT_EQ(feed->QueuedCount(), 1);
  const auto entries = feed->object()->GetAllInChildren<KillFeedEntry>();
  EXPECT_EQ(entries[0]->object()->FindChild("Killer")->Get<Text>()->color(), Color::FromBytes(0xFF, 0xC2, 0x1A));
  EXPECT_EQ(entries[0]->object()->FindChild("Victim")->Get<Text>()->color(), Color::FromBytes(0xFF, 0x47, 0x57));
  EXPECT_EQ(entries[1]->object()->FindChild("Killer")->Get<Text>()->color(), Color::FromBytes(0x2E, 0x9B, 0xFF));

  // The first line leaves 2.5 s after it came, over 0.4 s; the third takes its place.
  RunSeconds(2.75f);
  EXPECT_EQ(Lines(), (std::vector<std::pair<std::string, std::string>>{{"bot", "bot3"}, {"bot3", "bot"}}));
  RunSeconds(4.f);
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(feed->QueuedCount(), 0);
}

// It pops out nearly full size a tenth of a second after it comes, and leaves fading at about its size, shrinking
// away only once faint, rather than stand as a tiny line still plain to see under the score.
TEST_F(KillTest, ALineIsReadableAsItComesAndAsItGoes) {
  Kill(player, enemy);
  const auto line = feed->object()->GetInChildren<KillFeedEntry>()->object();
  RunSeconds(0.1f);
  EXPECT_GE(line->LocalScale().y, 0.6f);
  EXPECT_EQ(line->LocalScale().x, line->LocalScale().y);
  RunSeconds(0.4f);
  EXPECT_EQ(line->LocalScale(), kOne);
  RunSeconds(2.2f);  // half way out
  const float alpha = line->Get<UiGroup>()->alpha();
  ASSERT_GT(alpha, 0.3f);
  ASSERT_LT(alpha, 0.7f);
  EXPECT_GE(line->LocalScale().y, 0.7f);
}

/// What the words over the fight keep off, as they read it in the frame's late work.
class LateAreas : public Component {
 public:
  std::vector<Rect> areas;

 private:
  ENGINE_TYPE(LateAreas, Component);
  void OnLateFrame() override {
    areas.clear();
    KeptClear::ShownAreas(areas);
  }
};

ENGINE_DESCRIBE(LateAreas) {}

// The numbers and words over the fight keep off the feed's lines where the lines are drawn, in every frame: also in
// the one in which a line goes and the one under it moves up.
TEST_F(KillTest, WhatKeepsOffTheLinesFindsThemWhereTheyAreDrawn) {
  WriteContent("templates/test/kept_line.yaml", R"(
rect: {size: [600, 60]}
components:
  - KillFeedEntry: {localPlayerColor: FFC21A, allyColor: 2E9BFF, opponentColor: FF4757, killerNameText: ./Killer,
                    victimNameText: ./Victim}
  - KeptClear
children: [{name: Killer, text: ""}, {name: Victim, text: ""}]
)");
  const Ref<SceneObject> lines = Spawn(R"(
canvas: 2
rect: fill
children:
  - name: Lines
    rect: {anchor: top, size: [600, 150], margin: {top: 200}}
    column: {spacing: 12, align: top}
    components: [{KillFeed: {killFeedEntryPrefab: test/kept_line, feedParent: .}}]
)")
                                     ->FindChild("Lines");
  const Ref<LateAreas> late = lines->Add<LateAreas>();
  Kill(player, enemy);
  RunSeconds(0.3f);
  Kill(ally, enemy2);
  int moved = 0;
  for (int frame = 0; frame < 300 && lines->ChildCount() > 0; ++frame) {
    RunFrames(1);
    std::vector<Rect> drawn;
    for (const Ref<SceneObject>& line : lines->Children()) {
      const Rect area = KeptClear::AtFullSize(*line, line->Get<UiRect>()->ScreenBounds());
      if (line->IsActive() && area.width > 0.f && line->Get<UiGroup>()->alpha() > 0.f) drawn.push_back(area);
    }
    EXPECT_EQ(late->areas, drawn) << "frame " << frame;
    if (drawn.size() == 1 && lines->ChildCount() == 1 &&
        drawn[0].Max().y > lines->Get<UiRect>()->ScreenBounds().Max().y - 1.f)
      ++moved;
  }
  EXPECT_GT(moved, 0) << "the second line moved up to the top once the first had gone";
}

TEST_F(KillTest, AHiddenFeedKeepsItsKillsAndShowsThemOnceShownAgain) {
  feed->object()->SetActive(false);
  Kill(player, enemy);  // a kill after the match display has gone
  EXPECT_EQ(feed->QueuedCount(), 1);
  feed->object()->SetActive(true);
  RunFrames();
  EXPECT_EQ(Lines(), (std::vector<std::pair<std::string, std::string>>{{"player", "bot2"}}));
}

TEST_F(KillTest, TheTeamScoreCountsKillsOfEachSideFromTheLevelStart) {
  const Ref<TeamKillStatsDisplayUI> score = Spawn(R"(
components: [{TeamKillStatsDisplayUI: {m_BlueKillTexts: ./Blue, m_RedKillTexts: ./Red}}]
children: [{name: Blue, text: "00"}, {name: Red, text: "00"}]
)")
                                                ->Get<TeamKillStatsDisplayUI>();
  for (const Ref<QZRobot>& robot : {player, ally, enemy, enemy2}) {
    GameEventHandler::Invoke(RobotStatusEventCode::OnModelSpawned, robot, robot->ChassisInstanceTransform(), true);
  }
  StartLevel();
  Kill(player, enemy);
  Kill(ally, enemy2);
  Kill(enemy, player);
  EXPECT_EQ(score->object()->FindChild("Blue")->Get<Text>()->text(), "02");
  EXPECT_EQ(score->object()->FindChild("Red")->Get<Text>()->text(), "01");
}

TEST_F(KillTest, StreaksShowBannersOnlyForThePlayersKillsAndFirstBloodGoesToTheFirstKillOfAll) {
  WriteContent("data/test/streak_mode.yaml", "is: ModeVariable\nm_Key: StreakMode\n");
  Content::Load<ModeVariable>("test/streak_mode")->SetValue(Mode::Battle);
  const Ref<KillingSystem> streaks = Spawn(R"(
components:
  - KillingSystem:
      m_CurrentChosenModeVariable: test/streak_mode
      m_KillFXConfigs: {FirstBlood: {title: First}, Kill: {title: One}, DoubleKill: {title: Two}, TripleKill: {title: Three}}
children:
  - name: Banners
    components: [{KillingSystemUI: {_shakeKillingSystemUIs: {First: ./First, One: ./One, Two: ./Two, Three: ./Three}}}]
    children:
      - {name: First, active: false, components: [ShakeKillingSystemUI]}
      - {name: One, active: false, components: [ShakeKillingSystemUI]}
      - {name: Two, active: false, components: [ShakeKillingSystemUI]}
      - {name: Three, active: false, components: [ShakeKillingSystemUI]}
)")
                                         ->Get<KillingSystem>();
  const Ref<KillingSystemUI> banners = streaks->object()->GetInChildren<KillingSystemUI>();
  const auto shown = [&] { return banners->Shown() ? banners->Shown()->name() : std::string(); };

  Kill(enemy, ally);  // a computer draws first blood: nothing to see
  EXPECT_TRUE(streaks->IsFirstBlood());
  EXPECT_EQ(shown(), "");
  Kill(player, enemy);
  EXPECT_EQ(shown(), "One");
  EXPECT_EQ(streaks->StreakOf(player), 1);
  Kill(player, enemy2);
  EXPECT_EQ(shown(), "Two");
  RunSeconds(3.f);  // pop-in, then the banner goes
  EXPECT_FALSE(banners->Shown()->IsActiveSelf());

  // A death without a killer ends the victim's streak; a rebuilt robot starts a new one.
  player->SetMaxHealth(100.f);
  player->SetHealth(0.f);
  EXPECT_EQ(streaks->StreakOf(player), 0);
  GameEventHandler::Invoke(RobotStatusEventCode::OnModelSpawned, enemy, enemy->ChassisInstanceTransform(), false);
  EXPECT_EQ(streaks->StreakOf(enemy), 0);
}

TEST_F(KillTest, EveryKillPaysAndIsReportedAlsoAfterTheHudHasClosedWithoutFlyingCoins) {
  WriteContent("data/test/kill_pay.yaml", R"(
assets:
  coins: {is: CurrencySO, m_Key: KillPayCoins}
  wallet: {is: CurrencyDictionarySO, m_InitialValue: {Standard: ./coins}}
  mode: {is: ModeVariable, m_Key: KillPayMode}
  arena: {is: QZPvPArenaSO, m_guid: kill-pay, m_ChosenModeVariable: ./mode, m_RewardItems: [CurrencyRewardModule: {currencyType: Standard, amount: 40}]}
  chosen: {is: PvPArenaVariable, m_InitialValue: ./arena}
)");
  Spawn("components: [{CurrencyManager: {currencySODictionary: test/kill_pay/wallet}}]");
  Content::Load<ModeVariable>("test/kill_pay/mode")->SetValue(Mode::Battle);
  const Ref<KillingSystem> streaks = Spawn(R"(
components:
  - KillingSystem:
      m_CurrentChosenModeVariable: test/kill_pay/mode
      m_ChosenArenaVariable: test/kill_pay/chosen
      m_KillFXConfigs: {FirstBlood: {standardCurrencyPercent: 0.25}, Kill: {standardCurrencyPercent: 0.5},
                        DoubleKill: {standardCurrencyPercent: 0.5}}
)")
                                         ->Get<KillingSystem>();
  const auto coins = [] { return CurrencyManager::Instance()->GetCurrencySO(CurrencyType::Standard)->value(); };
  const EconomyReports reports;
  Kill(player, enemy);
  EXPECT_EQ(coins(), 10.f);             // first blood: a quarter of the arena's 40
  streaks->object()->SetActive(false);  // the final round is over and the HUD is gone
  Kill(player, enemy2);
  EXPECT_EQ(coins(), 30.f);
  EXPECT_FALSE(WasLogged("cannot start a routine"));
  // Each pay is reported where the match is fought, so the analytics account for every coin.
  EXPECT_EQ(reports.lines,
            (std::vector<std::string>{"+10 Standard at BattlePvP Kill", "+20 Standard at BattlePvP Kill"}));
}

}  // namespace
}  // namespace qz
