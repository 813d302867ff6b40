#include "engine/ui/ui_rect.h"
#include "game/foundation/foundation_test.h"
#include "game/season/screen/season_in_season_ui.h"

namespace qz {
namespace {

using SeasonTweens = FoundationTest;

// A curve that dips below zero on the way: the scale stops at nothing, and its overshoot past the end is kept.
TEST_F(SeasonTweens, AScalePopNeverTurnsInsideOut) {
  const Ref<SceneObject> pop = Spawn(
      "components: [{VORoviClampVector3: {go: ., duration: 1, from: 1, to: 2, "
      "animationCurve: [[0, 0], [0.25, -3], [0.75, 1.5], [1, 1]]}}]");
  pop->Get<VORoviClampVector3>()->Play();
  RunSeconds(0.25f);
  EXPECT_EQ(pop->LocalScale(), Vec3(0, 0, 0));
  RunSeconds(0.5f);
  EXPECT_NEAR(pop->LocalScale().x, 2.5f, 0.2f);
  EXPECT_EQ(pop->LocalScale().y, pop->LocalScale().x);
  RunSeconds(0.5f);
  EXPECT_EQ(pop->LocalScale(), Vec3(2, 2, 2));
}

// A height tween keeps within its two heights whatever the curve does, leaves the width, and tells its listeners at
// each step.
TEST_F(SeasonTweens, AHeightTweenStaysBetweenItsEndsAndTellsEachStep) {
  const Ref<SceneObject> row = Spawn(
      "{rect: {size: [300, 100]}, components: [{VORoviHeight: {rectTransform: ., duration: 1, from: 100, to: 400, "
      "animationCurve: [[0, 0], [0.5, 1.5], [1, 1]]}}]}",
      Spawn("{canvas: 0, rect: fill}"));
  int told = 0;
  const auto tween = row->Get<VORoviHeight>();
  tween->updateEvent.Add(this, [&] { ++told; });
  tween->Play();
  RunSeconds(0.5f);
  const Ref<UiRect> rect = UiRect::Of(row);
  EXPECT_FLOAT_EQ(rect->size().y, 400.f) << "the overshoot is held at the end";
  EXPECT_FLOAT_EQ(rect->size().x, 300.f);
  EXPECT_GT(told, 10);
}

}  // namespace
}  // namespace qz
