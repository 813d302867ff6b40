/*
 * Spawns two popups, two layers and the controller that pairs them by index, then changes the
 * popups' alpha and reads which layer is shown.
 */
#include "engine/ui/ui_group.h"
#include "game/home/shell/over_bottom_tabs_canvas_controller.h"
#include "support/engine_test.h"

namespace qz {
namespace {

using OverBottomTabs = EngineTest;

TEST_F(OverBottomTabs, OnlyTheLayerOfTheFirstVisiblePopupShowsAndStaysUntilAnotherComes) {
  const auto root = Spawn(R"(
    children:
      - {name: Popup0, group: {alpha: 0}}
      - {name: Popup1, group: {alpha: 0}}
      - name: Layers
        children:
          - {name: Layer0, group: {alpha: 0}, components: [{CanvasGroupVisibility: {_CanvasGroup: .}}]}
          - {name: Layer1, group: {alpha: 0}, components: [{CanvasGroupVisibility: {_CanvasGroup: .}}]}
      - name: Controller
        components:
          - OverBottomTabsCanvasController:
              popupCanvasGroups: [/Popup0:UiGroup, /Popup1:UiGroup]
              controlPopupVisibilities: [/Layers/Layer0:CanvasGroupVisibility, /Layers/Layer1:CanvasGroupVisibility])");
  const auto alpha = [&](std::string_view path) { return root->FindChild(path)->Get<UiGroup>()->alpha(); };
  // With no popup visible yet, both layers end up shown, although they are authored with alpha 0.
  RunFrames(2);
  EXPECT_EQ(alpha("Layers/Layer0"), 1.f);
  EXPECT_EQ(alpha("Layers/Layer1"), 1.f);
  root->FindChild("Popup1")->Get<UiGroup>()->SetAlpha(1.f);
  RunFrames(2);
  EXPECT_EQ(alpha("Layers/Layer0"), 0.f);
  EXPECT_EQ(alpha("Layers/Layer1"), 1.f);
  // Hiding the last popup does not bring Layer0 back: the controller keeps the latest choice until
  // another popup shows.
  root->FindChild("Popup1")->Get<UiGroup>()->SetAlpha(0.f);
  RunFrames(2);
  EXPECT_EQ(alpha("Layers/Layer1"), 1.f);
  // Popup0 is at index 0, so Layer0 takes over and Layer1 goes dark.
  root->FindChild("Popup0")->Get<UiGroup>()->SetAlpha(1.f);
  RunFrames(2);
  EXPECT_EQ(alpha("Layers/Layer0"), 1.f);
  EXPECT_EQ(alpha("Layers/Layer1"), 0.f);
}

}  // namespace
}  // namespace qz
