/*
 * Runs two in-match helpers on simulated time: a watchdog that asks for a reset when the robots
 * stay stuck, and a reminder panel that hides itself. Robot states reach the watchdog as global
 * events, which the tests raise by hand, and its answers are counted by handlers on the events it
 * sends. The waits are chosen just short of and just past each deadline.
 */
#include "engine/storage/preferences.h"
#include "game/analytics/analytics_events.h"
#include "game/home/mode_variable.h"
#include "game/match/mode.h"
#include "game/match/watch/pvp_check_bot_immobilized.h"
#include "game/match/watch/pvp_double_tap_reminder.h"
#include "game/robot/robot_fixture.h"

namespace qz {
namespace {

class WatchdogTest : public RobotTest {
 protected:
  void SetUp() override {
    RobotTest::SetUp();
    WriteContent("data/test/watch_mode.yaml", "is: ModeVariable\nm_Key: WatchMode\n");
  }

  // The mode is stored in the variable before the component that names it is spawned, so the
  // watchdog finds it set from its first frame.
  Ref<PvPCheckBotImmobilized> Watchdog(Mode mode) {
    const auto chosen = Content::Load<ModeVariable>("test/watch_mode");
    chosen->SetValue(mode);
    return Spawn("components: [{PvPCheckBotImmobilized: {m_ChosenModeVariable: test/watch_mode}}]")
        ->Get<PvPCheckBotImmobilized>();
  }

  static void Stuck(const Ref<QZRobot>& robot) {
    GameEventHandler::Invoke(RobotStatusEventCode::OnRobotImmobilized, robot);
  }
};

TEST_F(WatchdogTest, AllRobotsStuckForTenSecondsAreRebuiltAndAnyChangeRestartsTheWait) {
  const Ref<PvPCheckBotImmobilized> watch = Watchdog(Mode::Normal);
  const Ref<QZRobot> a = Robot("player", true);
  const Ref<QZRobot> b = Robot("bot", false, {6, 0, 0}, "EnemyPart");
  ASSERT_EQ(watch->Robots().size(), 2u);
  int resets = 0;
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnResetBots, watch.get(), [&] { ++resets; });
  RunSeconds(2.f);  // past the cooldown of creation
  Stuck(a);
  Stuck(b);
  RunSeconds(9.9f);
  // The recovery comes at 9.9 s and restarts the ten seconds. After 9.8 s more, 19.7 s have gone
  // by since the first report but no reset has come; another 0.4 s brings the new wait to 10.2 s
  // and the reset with it.
  GameEventHandler::Invoke(RobotStatusEventCode::OnRobotRecoveredFromImmobilized, b);
  Stuck(b);
  RunSeconds(9.8f);
  EXPECT_EQ(resets, 0);
  RunSeconds(0.4f);
  EXPECT_EQ(resets, 1);
  EXPECT_TRUE(watch->ImmobilizedRobots().empty());

  // Stuck again at once: the cooldown holds the countdown for 2 s, then it runs its full 10.
  Stuck(a);
  Stuck(b);
  // Cooldown and countdown together take about 12 s from the last reset, so 11.5 s is too early
  // and 12.3 s is enough.
  RunSeconds(11.5f);
  EXPECT_EQ(resets, 1);
  RunSeconds(0.8f);
  EXPECT_EQ(resets, 2);

  // Once the final round is over the watchdog stays quiet: 15 s would otherwise cover both the
  // cooldown and the full countdown.
  GameEventHandler::Invoke(QZPvPEventCode::OnFinalRoundCompleted, nullptr);
  Stuck(a);
  Stuck(b);
  RunSeconds(15.f);
  EXPECT_EQ(resets, 2);
}

TEST_F(WatchdogTest, InBattleADeadRobotLeavesBothListsSoTheLivingDecide) {
  for (Mode mode : {Mode::Battle, Mode::Normal}) {
    SCOPED_TRACE(int(mode));
    const Ref<PvPCheckBotImmobilized> watch = Watchdog(mode);
    const Ref<QZRobot> a = Robot("player", true);
    const Ref<QZRobot> b = Robot("bot", false, {6, 0, 0}, "EnemyPart");
    const Ref<QZRobot> c = Robot("bot2", false, {-6, 0, 0}, "EnemyPart");
    RunFrames();
    // This robot is on the stuck list when it dies, which is the case where a stale entry could
    // upset the count.
    Stuck(c);
    int died = 0;
    GameEventHandler::AddActionEvent(QZPvPEventCode::OnAnyPlayerDied, watch.get(), [&] { ++died; });
    c->SetHealth(0.f);  // dies while stuck
    ASSERT_EQ(died, 1);
    Stuck(a);
    const bool battle = mode == Mode::Battle;
    // In battle two robots remain and one of them, a, is stuck. Had c stayed on the stuck list,
    // the sizes would be 2 and 2, and b would count as stuck although it still drives.
    EXPECT_EQ(watch->Robots().size(), battle ? 2u : 3u);
    // The wreck must not stand in for the robot that still drives.
    EXPECT_NE(watch->ImmobilizedRobots().size(), watch->Robots().size());
    // Everything is removed and two frames are run so that the next mode starts with its own
    // watchdog and robots.
    Destroy(watch->object());
    for (const Ref<QZRobot>& robot : {a, b, c}) Destroy(robot->object());
    RunFrames(2);
  }
}

TEST_F(WatchdogTest, APauseWhileThePlayerIsStuckIsReportedOnceWithTheStageName) {
  // The "(Clone)" ending is part of the object's name but must not appear in the report, which
  // carries plain "IceRink".
  Spawn("name: IceRink(Clone)\ncomponents: [QZFightingStage]");
  Watchdog(Mode::Battle);
  const Ref<QZRobot> player = Robot("player", true);
  player->object()->SetName("Player");  // as the spawner names it
  std::vector<EventParams> reports;
  GameEventHandler::AddActionEvent(DesignEvent::QuitCheck, player.get(),
                                   [&](const EventParams& parameters) { reports.push_back(parameters); });
  app().SetPaused(true);
  app().SetPaused(false);
  EXPECT_TRUE(reports.empty()) << "a robot that drives is no reason to leave";
  Stuck(player);
  app().SetPaused(true);
  app().SetPaused(false);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].TryGet<std::string>(0).value_or(""), "IceRink");
  EXPECT_EQ(reports[0].TryGet<std::string>(1).value_or(""), "Fighting");
  EXPECT_EQ(reports[0].TryGet<std::string>(2).value_or(""), "UpsideDown");
}

TEST_F(WatchdogTest, TheDoubleTapReminderShowsAtTheStartGoesByItselfAndTheButtonTogglesIt) {
  // The panel starts at scale 0 and its animation takes 0.2 s each way, so the checks wait longer
  // than that before they read the scale.
  const auto spawn = [this] {
    return Spawn(R"(
components:
  - PvPDoubleTapReminder: {panelAnim: ./Panel:VORoviVector3, showingDuration: 2}
children:
  - name: Panel
    scale: 0
    components: [{VORoviVector3: {duration: 0.2, from: 0, to: 1, EventAnimationCallBack: [SceneObject.SetLocalScale]}}]
)")
        ->Get<PvPDoubleTapReminder>();
  };
  const auto left = spawn();
  const auto panel = left->object()->FindChild("Panel");
  RunSeconds(0.5f);
  EXPECT_TRUE(left->IsShowing());
  EXPECT_EQ(panel->LocalScale(), Vec3(1.f));
  // This makes 2.5 s in all, past the 2 s of showing and the 0.2 s of closing.
  RunSeconds(2.f);
  EXPECT_FALSE(left->IsShowing());
  EXPECT_EQ(panel->LocalScale(), Vec3(0.f));

  // The button sends it away and brings it back; then it stays, for the timer no longer runs.
  const auto toggled = spawn();
  RunSeconds(0.5f);
  toggled->OnButtonClick();
  EXPECT_FALSE(toggled->IsShowing());
  toggled->OnButtonClick();
  // By now 3.5 s have passed since the spawn, well beyond the showing time, so a timer still
  // running would have closed the panel.
  RunSeconds(3.f);
  EXPECT_TRUE(toggled->IsShowing());
}

}  // namespace
}  // namespace qz
