/*
 * Takes a camera view chooser through closed, open and moving states, and checks what a tap may do
 * in each. An accepted tap announces the view's index, stores it in the preference and disables
 * the tapped button. The label styling follows later, once the frame has reached the chosen
 * button, so the waits between the taps are part of the test.
 */
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/home/play/pvp_camera_mode_button.h"
#include "game/match/match_events.h"
#include "support/engine_test.h"

namespace qz {
namespace {

using CameraModeButton = EngineTest;

TEST_F(CameraModeButton, AViewIsChosenOnlyFromTheOpenPanelAndIsStoredAndAnnounced) {
  // The variable is written as content first, because the chooser refers to it by the name "view"
  // when it is spawned. Its key is what the test later reads from the preferences.
  WriteContent("data/view.yaml", "is: PPrefIntVariable\nm_Key: CameraView");
  const auto ears = Spawn("name: Ears");
  std::vector<int> announced;
  GameEventHandler::AddActionEvent(CameraViewEvent::Switch, ears.get(),
                                   [&announced](const EventParams& p) { announced.push_back(p.Get<int>(0)); });
  // The order in _cameraViewButtons sets the value of each view: Third is 0, Top is 1 and First is
  // 2.
  const auto chooser = Spawn(R"(
    rect: {}
    components:
      - PVPCameraModeButton:
          _panelHolder: ./Panel:Image
          _recImageSelectedButton: ./Frame:UiRect
          _cameraModeButton: ./Toggle:Button
          _cameraViewButtons: [./Third:Button, ./Top:Button, ./First:Button]
          _pprefModeCamera: view
    children:
      - {name: Panel, rect: {}, image: {fill: Down}}
      - {name: Frame, rect: {}}
      - {name: Toggle, rect: {}, components: [Button]}
      - {name: Third, rect: {at: [0, 0]}, components: [Button], children: [{name: Label, rect: {}, text: THIRD}]}
      - {name: Top, rect: {at: [0, -120]}, components: [Button], children: [{name: Label, rect: {}, text: TOP}]}
      - {name: First, rect: {at: [0, -240]}, components: [Button], children: [{name: Label, rect: {}, text: FIRST}]})");
  const auto button = [&](std::string_view name) { return chooser->FindChild(name)->Get<Button>(); };
  RunSeconds(0.5f);
  // Raising onClick directly makes the chooser's own handler run, so its check for an open panel
  // is what has to turn the choice down.
  button("Top")->onClick.Raise();
  EXPECT_TRUE(announced.empty()) << "the panel is closed";
  button("Toggle")->Click();
  RunSeconds(0.5f);
  // Top is the second entry in the list, so 1 is both announced and stored.
  button("Top")->onClick.Raise();
  EXPECT_EQ(announced, std::vector<int>{1});
  EXPECT_EQ(Preferences::GetInt("CameraView"), 1);
  EXPECT_FALSE(button("Top")->interactable());
  // No time has passed since Top was accepted. A choice taken now would add a 2 to the list, which
  // must still hold the single 1.
  button("First")->onClick.Raise();  // The frame is still on its way.
  EXPECT_EQ(announced, std::vector<int>{1});

  // Once the frame has arrived the chosen label closes up in white; the others stand apart, dimmed.
  const auto label = [&](std::string_view name) { return chooser->FindChild(name)->GetInChildren<Text>(); };
  // Top is already chosen but still has the wide spacing of 0.075; it drops to 0.02 after the next
  // half second.
  EXPECT_FLOAT_EQ(label("Top")->letterSpacing(), 0.075f);
  RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(label("Top")->letterSpacing(), 0.02f);
  EXPECT_EQ(label("Top")->color(), Color(1, 1, 1, 1));
  for (std::string_view other : {"Third", "First"}) {
    EXPECT_FLOAT_EQ(label(other)->letterSpacing(), 0.075f);
    EXPECT_FLOAT_EQ(label(other)->color().a, 0.7f);
  }
}

}  // namespace
}  // namespace qz
