/*
 * Runs a small dock with two entries and two tabs, and records the events it sends as one line of
 * text. Taps and the manual-select event lead to the same change of tab, which first reports the
 * tab being left and then raises the new entry's own event. Comparing the whole line checks the
 * order of events as well as their presence. Hidden tabs are judged by whether their canvas takes
 * touches.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/home/dock/docker_button.h"
#include "game/home/dock/docker_controller.h"
#include "game/home/dock/docker_tab.h"
#include "game/home/home_events.h"
#include "support/engine_test.h"

namespace qz {
namespace {

class DockNavigation : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ears = Spawn("name: Ears");
    // One listener serves four codes and adds the button type when the event carries one. Leaving
    // Main, for example, is written as "OnExitPreviousButton:Main " with a closing space, which
    // the expected strings must include.
    for (const auto code : {MainSceneEventCode::OnClickButtonMain, MainSceneEventCode::OnClickButtonShop,
                            MainSceneEventCode::OnClickOnSelectingButton, MainSceneEventCode::OnExitPreviousButton}) {
      GameEventHandler::AddActionEvent(EnumValue(code), ears.get(), [this, code](const EventParams& p) {
        trace += EnumName(code);
        if (p.Has(0)) trace += ":" + EnumName(p.Get<ButtonType>(0));
        trace += " ";
      });
    }
    // Tabs and dock entries are paired by buttonType, not by name or position. Only Main and Shop
    // exist here, which leaves BattlePass free to serve as a type without an entry.
    root = Spawn(R"(
      children:
        - {name: MainTab, components: [{DockerTab: {buttonType: Main}}], children: [{name: Panel, canvas: 1}]}
        - {name: ShopTab, components: [{DockerTab: {buttonType: Shop}}], children: [{name: Panel, canvas: 1}]}
        - name: Dock
          components:
            - QZDockController:
                selectManuallyButtonEventCode: MainSceneEventCode.OnManuallyClickButton
                onSelectingTabButtonClicked: MainSceneEventCode.OnClickOnSelectingButton
                exitTabEventCode: MainSceneEventCode.OnExitPreviousButton
          children:
            - {name: Main, components: [Button, {DockerButton: {buttonType: Main, eventCode: MainSceneEventCode.OnClickButtonMain}}]}
            - {name: Shop, components: [Button, {DockerButton: {buttonType: Shop, eventCode: MainSceneEventCode.OnClickButtonShop}}]})");
    RunFrames(1);
  }
  Ref<SceneObject> Find(std::string_view name) const { return root->FindDescendant(name); }
  // Empties the trace as it returns it, so each expectation covers just the events since the
  // previous call.
  std::string Take() { return std::exchange(trace, ""); }

  Ref<SceneObject> ears, root;
  std::string trace;
};

TEST_F(DockNavigation, TappingEntriesSwitchesTabsAndTellsWhatWasLeftAndWhatWasTappedAgain) {
  // The dock selects Main by itself at start-up. No exit event comes with it, since there was no
  // earlier tab to leave.
  EXPECT_EQ(Take(), "OnClickButtonMain ");
  const auto dock = FindInScenes<QZDockController>();
  ASSERT_TRUE(dock);
  dock->GetButtonOfType(ButtonType::Shop)->Click();
  EXPECT_EQ(Take(), "OnExitPreviousButton:Main OnClickButtonShop ");
  EXPECT_EQ(QZDockController::CurrentSelectedButtonType(), ButtonType::Shop);
  // Tapping the selected entry again raises neither an exit nor the entry's own event, just the
  // separate event for a repeated tap.
  dock->GetButtonOfType(ButtonType::Shop)->Click();
  EXPECT_EQ(Take(), "OnClickOnSelectingButton ");
  GameEventHandler::Invoke(MainSceneEventCode::OnManuallyClickButton, ButtonType::Main);
  EXPECT_EQ(Take(), "OnExitPreviousButton:Shop OnClickButtonMain ");
  // A type without an entry changes nothing.
  GameEventHandler::Invoke(MainSceneEventCode::OnManuallyClickButton, ButtonType::BattlePass);
  EXPECT_EQ(Take(), "");
}

TEST_F(DockNavigation, AHiddenTabTakesNoTouchesAndGetsThemBackWhenShown) {
  const auto dock = FindInScenes<QZDockController>();
  const auto shopPanel = Find("ShopTab")->FindChild("Panel")->Get<Canvas>();
  // Shop is opened and then left, so its panel is tested after a real hide and not merely in its
  // starting state.
  dock->SelectManuallyButtonOfType(ButtonType::Shop);
  dock->SelectManuallyButtonOfType(ButtonType::Main);
  EXPECT_FALSE(shopPanel->hitTesting());
  EXPECT_TRUE(Find("MainTab")->FindChild("Panel")->Get<Canvas>()->hitTesting());
  // Coming back must restore hitTesting on the same canvas; otherwise the tab would be visible but
  // deaf to touches.
  dock->SelectManuallyButtonOfType(ButtonType::Shop);
  EXPECT_TRUE(shopPanel->hitTesting());
}

}  // namespace
}  // namespace qz
