#include "engine/render/camera.h"
#include "engine/text/text.h"
#include "engine/ui/ui_mask.h"
#include "game/foundation/foundation_test.h"
#include "game/framework/helpers/date_time_extensions.h"
#include "game/framework/helpers/qz_extension_methods.h"
#include "game/framework/helpers/screen_shot_helper.h"
#include "game/framework/helpers/shadow_text_pair.h"
#include "game/framework/helpers/transform_extensions.h"
#include "game/framework/view/main_camera_find_cache.h"
#include "game/framework/view/paintable_render_texture.h"
#include "game/framework/view/ui_optimizer.h"

namespace qz {
namespace {

using ProductHelpersTest = FoundationTest;
namespace X = QZExtensionMethods;

TEST_F(ProductHelpersTest, TextsAreCleanedAndNumbersFound) {
  EXPECT_EQ(X::TrimNonASCII("Zoë's 🤖 bot, #1!"), "Zo's  bot, #1!");
  for (const auto& [text, number] : {std::pair{"a12b345", 12}, {"none", -1}, {"x123456789012", -1}, {"007", 7}}) {
    EXPECT_EQ(X::GetIntNumber(text), number) << text;
  }
  EXPECT_EQ(X::GetDayOfNextWeek(DateTime(2026, 3, 4), DayOfWeek::Monday), DateTime(2026, 3, 9));
  EXPECT_EQ(X::GetDayOfNextWeek(DateTime(2026, 3, 4), DayOfWeek::Wednesday), DateTime(2026, 3, 4));
  EXPECT_EQ(X::GetRandom<int>({}), 0);
  EXPECT_EQ(X::GetRandom<int>({1, 2, 3}, [](const int& n) { return n == 2; }), 2);
}

TEST_F(ProductHelpersTest, TimeTextsCountTheirParts) {
  const DateTime from(2026, 3, 4, 10, 0, 0);
  const auto readable = [&](TimeSpan span, int length) {
    return DateTimeExtensions::ToReadableTimeSpan(from, from + span, length);
  };
  EXPECT_EQ(readable(TimeSpan::FromSeconds(-1), 2), "In the future");
  EXPECT_EQ(readable(TimeSpan::FromSeconds(42), 2), "42s");
  EXPECT_EQ(readable(TimeSpan::FromDays(7), 2), "7d");
  EXPECT_EQ(readable(TimeSpan::FromDays(14), 3), "2w 0d");
  EXPECT_EQ(readable(TimeSpan::FromSeconds(3909), 3), "1h 5m 9s");
  EXPECT_EQ(readable(TimeSpan::FromSeconds(3909), 1), "1h");
  EXPECT_EQ(DateTimeExtensions::GetFormattedDate(from, "en-US"), "Wednesday, March 04, 2026");
  EXPECT_EQ(DateTimeExtensions::GetFormattedDate(from, "de-DE"), "04.03.2026");
  EXPECT_EQ(DateTimeExtensions::GetFormattedDate(from, "xx"), "Invalid culture code.");

  SimulatedClock clock(from);
  const auto reward =
      Author<TimeBasedRewardSO>("reward", "is: TimeBasedRewardSO\nm_Key: Reward\ncoolDownInterval: 87600");
  reward->SetLastRewardTime(from.AddSeconds(-300));
  EXPECT_EQ(X::GetRemainingTime(*reward), "24:15:00");
  EXPECT_EQ(X::GetRemainingTimeInShort(*reward), "24H 15M");
  reward->SetCoolDownInterval(610);
  EXPECT_EQ(X::GetRemainingTimeInShort(*reward), "05M 10S");
  // Past its end, while what it counts down to waits behind a popup, a countdown reads zero.
  reward->SetCoolDownInterval(60);
  EXPECT_EQ(X::GetRemainingTimeInShort(*reward), "00M 00S");
  EXPECT_EQ(X::GetRemainingTime(*reward), "00:00:00");

  const auto next = Author<PPrefDatetimeVariable>("next", "is: PPrefDatetimeVariable\nm_Key: Next");
  for (const auto& [span, parts, text] : {std::tuple{TimeSpan::FromSeconds(310), 2, "5M 10S"},
                                          {TimeSpan::FromMinutes(1625), 2, "1D 3H "},
                                          {TimeSpan::FromHours(24), 4, "1D 0H 0M 0S"},
                                          {TimeSpan::FromSeconds(-3), 3, "0S"}}) {
    next->SetValue(from + span);
    EXPECT_EQ(X::ToRemainingTime(*next, parts), text);
  }
}

TEST_F(ProductHelpersTest, ASearchGoesDeepBeforeItGoesOnAndShadowsFollow) {
  const auto root = Spawn(R"(
children:
  - {name: A, children: [{name: Deep, children: [{name: Target, tag: first}]}]}
  - {name: Target, tag: second})");
  EXPECT_EQ(TransformExtensions::FindRecursive(root, "Target")->tag(), "first");
  EXPECT_FALSE(TransformExtensions::FindRecursive(root, "Nothing"));

  const auto label = Spawn("text: {text: old}\nchildren: [{name: Main, text: {text: old}}]");
  ShadowTextPair pair;
  pair.m_Text = label->FindChild("Main")->Get<Text>();
  pair.SetText("FIGHT");
  EXPECT_EQ(label->Get<Text>()->text(), "FIGHT");
  EXPECT_EQ(pair.text()->text(), "FIGHT");
}

TEST_F(ProductHelpersTest, TheMainCameraIsSearchedForAtMostOnceAFrame) {
  EXPECT_FALSE(MainCameraFindCache::Get());
  const auto camera = Spawn("tag: MainCamera\ncomponents: [Camera]")->Get<Camera>();
  EXPECT_FALSE(MainCameraFindCache::Get());  // This frame's search found none.
  RunFrames();
  EXPECT_EQ(MainCameraFindCache::Get(), camera);
  camera->SetEnabled(false);
  const auto other = Spawn("tag: MainCamera\ncomponents: [Camera]")->Get<Camera>();
  RunFrames();
  EXPECT_EQ(MainCameraFindCache::Get(), other);
}

TEST_F(ProductHelpersTest, FacingTheCameraTurnsTowardsItOrAwayAndStaysPutOnTopOfIt) {
  Spawn("tag: MainCamera\nposition: [0, 0, 10]\ncomponents: [Camera]");
  RunFrames();
  const auto sign = Spawn("position: [0, 0, 0]\nrotation: [0, 90, 0]\ncomponents: [LookAtCamera]");
  const auto back = Spawn("position: [0, 0, 0]\ncomponents: [{LookAtCamera: {isFlip: true}}]");
  const auto inside = Spawn("position: [0, 0, 10]\nrotation: [0, 90, 0]\ncomponents: [LookAtCamera]");
  RunFrames(2);
  EXPECT_NEAR(glm::distance(sign->Forward(), Vec3(0, 0, 1)), 0.f, 1e-5f);
  EXPECT_NEAR(glm::distance(back->Forward(), Vec3(0, 0, -1)), 0.f, 1e-5f);
  EXPECT_NEAR(glm::distance(inside->Forward(), Vec3(1, 0, 0)), 0.f, 1e-5f);
}

TEST_F(ProductHelpersTest, APaintableTextureKeepsItsSettingsAndPaintsNothingWithoutAMaterial) {
  WriteContent("data/test/canvas.yaml", "{is: PaintableRenderTexture, size: [64, 32], m_UpdateMode: Realtime}");
  const auto paintable = Content::Load<PaintableRenderTexture>("test/canvas");
  ASSERT_TRUE(paintable->texture());
  EXPECT_EQ(paintable->updateMode(), PaintableUpdateMode::Realtime);
  EXPECT_TRUE(paintable->autoClearBeforeUpdate());
  EXPECT_EQ(paintable->clearColor(), Color(0, 0, 0, 0));
  paintable->Update();
  paintable->Initialize();
  EXPECT_TRUE(PaintableRenderTexture::Create(8, 8)->texture());
}

TEST_F(ProductHelpersTest, ScreenshotSettingsOnlyWaitToBeRead) {
  const auto helper = Spawn(R"(
    components: [{ScreenShotHelper: {screenShotConfigurations: [{width: 1242, height: 2688, destinationFolder: shots}]}}])")
                          ->Get<ScreenShotHelper>();
  RunFrames(2);
  ASSERT_EQ(helper->screenShotConfigurations.size(), 1u);
  EXPECT_EQ(helper->screenShotConfigurations[0].height, 2688);
  EXPECT_EQ(helper->captureKeyCode, Key::Backslash);
  EXPECT_EQ(helper->overcanvasPositionOffset, Vec3(9999.f));
}

TEST_F(ProductHelpersTest, AnOptimizerSwitchesOnlyWhatWasOnWhenItLooked) {
  const auto panel = Spawn(R"(
canvas: 0
components: [UIOptimizer]
children:
  - {name: Inner, canvas: {order: 1}, components: [{UiMask: {}}]}
  - {name: Off, components: [{UiMask: {enabled: false}}]})");
  const auto optimizer = panel->Get<UIOptimizer>();
  optimizer->Init();
  optimizer->EnableAll();
  EXPECT_TRUE(panel->FindChild("Inner")->Get<Canvas>()->IsEnabled());
  optimizer->DisableUnnecessary();
  EXPECT_FALSE(panel->Get<Canvas>()->IsEnabled());
  EXPECT_FALSE(panel->FindChild("Inner")->Get<UiMask>()->IsEnabled());
  panel->FindChild("Off")->Get<UiMask>()->SetEnabled(true);
  optimizer->EnableAll();
  EXPECT_TRUE(panel->Get<Canvas>()->IsEnabled());
  EXPECT_TRUE(panel->FindChild("Inner")->Get<UiMask>()->IsEnabled());
  optimizer->DisableUnnecessary();
  EXPECT_TRUE(panel->FindChild("Off")->Get<UiMask>()->IsEnabled());
}

}  // namespace
}  // namespace qz
