#include "game/progression/win_streak/win_streak_widgets.h"
#include "engine/render/texture/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/ui_rect.h"
#include "game/foundation/variables/ppref_variables.h"
#include "support/engine_test.h"

namespace qz {
namespace {

using WinStreakWidgets = EngineTest;

// The bubble on the streak's slider reads the nearest whole value (ties to the even one); it hangs below for the
// first step and sits beside from the second.
TEST_F(WinStreakWidgets, TheSlidersBubbleSwitchesSidesBetweenOneAndTwo) {
  const Ref<SceneObject> slider = Spawn(R"(
canvas: 0
rect: fill
children:
  - name: Bubble
    rect: {size: 80}
    image: {}
    children: [{name: Value, rect: {size: 60}, text: {text: ""}}]
components:
  - HandleSlideWinStreak:
      m_BubbleRect: ./Bubble:UiRect
      m_ValueTextRect: ./Bubble/Value:UiRect
      m_ValueText: ./Bubble/Value:Text
      m_BubbleImage: ./Bubble:Image
      m_BubbleDown: icons/arrow
      m_BubbleLeft: icons/back
)");
  const auto bubble = slider->Get<HandleSlideWinStreak>();
  const Ref<SceneObject> face = slider->FindChild("Bubble");
  const struct {
    float value;
    const char* reads;
    const char* sprite;
    Vec2 at, textAt;
  } cases[] = {
      {0.5f, "0", "icons/arrow", {0, 30}, {0, 2.1f}},
      {1.4f, "1", "icons/arrow", {0, 30}, {0, 2.1f}},
      {2.5f, "2", "icons/back", {70, -2}, {7.5f, -4.4f}},
      {6.f, "6", "icons/back", {70, -2}, {7.5f, -4.4f}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.value);
    bubble->Load(each.value);
    RunSeconds(0.8f);
    EXPECT_EQ(face->FindChild("Value")->Get<Text>()->text(), each.reads);
    EXPECT_EQ(face->Get<Image>()->sprite(), Content::Load<Sprite>(each.sprite));
    EXPECT_EQ(UiRect::Of(face)->anchoredPosition(), each.at);
    EXPECT_EQ(UiRect::Of(face->FindChild("Value"))->anchoredPosition(), each.textAt);
  }
}

// The banner's badge reads the streak as it is, also when the period ends and resets it while the banner shows.
TEST_F(WinStreakWidgets, TheBannersBadgeFollowsTheStreak) {
  const auto streak = Content::Load<PPrefIntVariable>("progression/win_streak/current");
  streak->SetValue(2);
  const Ref<SceneObject> banner = Spawn("canvas: 0\nchildren: [{use: progression/win_streak_banner}]");
  RunFrames(2);
  const auto level = banner->FindChild("WinStreakBanner/Face/Badge/Level")->Get<Text>();
  EXPECT_EQ(level->text(), "2");
  streak->SetValue(0);
  RunFrames(1);
  EXPECT_EQ(level->text(), "0");
  streak->SetValue(3);
  RunFrames(1);
  EXPECT_EQ(level->text(), "3");
}

}  // namespace
}  // namespace qz
