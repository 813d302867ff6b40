/*
 * Spawns a shine effect, the More button and the name popup one by one and checks how each reacts
 * to time, stored flags and clicks. The shine is watched through IsSweeping and its location,
 * while the More button depends on two stored flags and a tutorial event.
 */
#include "engine/ui/controls/button.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/variables/basic_variables.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/home/change_name_popup.h"
#include "game/home/widgets/auto_shiny_effect.h"
#include "game/home/widgets/more_button.h"
#include "game/tutorial/tutorial_events.h"
#include "support/engine_test.h"

namespace qz {
namespace {

using SmallWidgets = EngineTest;

TEST_F(SmallWidgets, AShineSweepsAtOnceThenOncePeriodAndStopsWhenTurnedOff) {
  const auto shine = Spawn(R"(
canvas: 0
components: [{AutoShinyEffect: {timeShinyDuration: 0.5, timeBetweenDuration: 2}}]
)")
                         ->Get<AutoShinyEffect>();
  std::vector<float> starts;  // the times at which a sweep began
  float time = 0.f;
  bool was = false;
  // Samples the effect once a frame, at 1/60 s each, and notes a start only when a sweep runs that
  // did not run the frame before.
  while (time < 5.4f) {
    if (shine->IsSweeping() && !was) starts.push_back(time);
    was = shine->IsSweeping();
    RunFrames(1);
    time += 1.f / 60.f;
  }
  ASSERT_EQ(starts.size(), 3u);
  EXPECT_NEAR(starts[0], 0.f, 0.02f);
  // A period is the 0.5 s sweep and the 2 s wait, so sweeps begin at 0, 2.5 and 5 s.
  EXPECT_NEAR(starts[1], 2.5f, 0.05f);
  EXPECT_NEAR(starts[2], 5.f, 0.05f);

  // Off: the sweep that runs ends, and no other begins.
  shine->SetIsAutoShiny(false);
  // The third sweep began near 5 s and still runs at 5.4 s; 0.6 s is enough to see it end.
  RunSeconds(0.6f);
  EXPECT_FALSE(shine->IsSweeping());
  EXPECT_EQ(shine->location, 0.f);
  // Longer than the 2 s wait, so another sweep would have begun by now.
  RunSeconds(3.f);
  EXPECT_FALSE(shine->IsSweeping());
}

TEST_F(SmallWidgets, AReversedSweepGoesThereAndBack) {
  const auto shine =
      Spawn("components: [{AutoShinyEffect: {isReverse: true, isAutoShiny: false, timeShinyDuration: 0.5}}]")
          ->Get<AutoShinyEffect>();
  shine->PlayShiny();
  // The duration covers one direction: after 0.5 s the shine is at the far end, and the way back
  // takes another 0.5 s.
  RunSeconds(0.5f);
  EXPECT_GT(shine->location, 0.9f);
  EXPECT_TRUE(shine->IsSweeping());
  RunSeconds(0.55f);
  EXPECT_FALSE(shine->IsSweeping());
  EXPECT_EQ(shine->location, 0.f);
}

TEST_F(SmallWidgets, TheMoreButtonIsShutUntilTheFirstEquipAndThenPointedAtUntilTheUpgrade) {
  WriteContent("data/test/more.yaml", R"(
is: PPrefBoolVariable
assets:
  equip: {m_Key: test_more_equip}
  upgrade: {m_Key: test_more_upgrade}
)");
  const auto equip = Content::Load<PPrefBoolVariable>("test/more/equip");
  const auto upgrade = Content::Load<PPrefBoolVariable>("test/more/upgrade");
  const auto more = Spawn(R"(
components: [Button, {MoreButton: {Equip: test/more/equip, Upgrade: test/more/upgrade, ftueHand: ./Hand}}]
children: [{name: Hand, active: false}]
)");
  const auto button = more->Get<Button>();
  const auto hand = more->FindChild("Hand");
  EXPECT_FALSE(button->interactable());
  int clicks = 0;
  GameEventHandler::AddActionEvent(FTUEEventCode::OnClickMoreButton, more.get(), [&clicks] { ++clicks; });

  equip->SetValue(true);
  // The flag is set before the event goes out, so the button finds the equip done when it hears of
  // it.
  GameEventHandler::Invoke(FTUEEventCode::OnFinishShowEnergyFTUE);
  EXPECT_TRUE(button->interactable());
  EXPECT_TRUE(hand->IsActiveSelf());
  button->Click();
  // The first click puts the hand away, but the button goes on reporting every click.
  button->Click();
  EXPECT_FALSE(hand->IsActiveSelf());
  EXPECT_EQ(clicks, 2);

  // Once the upgrade is done, enabling the button changes nothing of it.
  upgrade->SetValue(true);
  // Shut by hand so that a change would show: had enabling it still set up the button, it would be
  // open again below.
  button->SetInteractable(false);
  more->SetActive(false);
  more->SetActive(true);
  EXPECT_FALSE(button->interactable());
  EXPECT_FALSE(hand->IsActiveSelf());
}

// The name popup holds its data and nothing more: medals past its mark leave its panel as authored.
TEST_F(SmallWidgets, TheNamePopupReactsToNothing) {
  WriteContent("data/test/best.yaml", "is: FloatVariable");
  const auto popup = Spawn(R"(
components: [{ChangeNamePopup: {_visibility: ./Panel, _highestAchievedMedal: test/best}}]
children: [{name: Panel, active: false}])");
  // Twice the mark of 60, so 120 medals, well past the point where a reaction could be expected.
  Content::Load<FloatVariable>("test/best")->SetValue(ChangeNamePopup::SHOW_MEDAL * 2.f);
  RunSeconds(0.5f);
  EXPECT_EQ(ChangeNamePopup::SHOW_MEDAL, 60);
  EXPECT_FALSE(popup->FindChild("Panel")->IsActiveSelf());
}

}  // namespace
}  // namespace qz
