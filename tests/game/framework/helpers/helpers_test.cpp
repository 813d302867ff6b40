#include "engine/animation/constraints.h"
#include "engine/core/math/random.h"
#include "engine/render/screen.h"
#include "game/framework/helpers/list_ext.h"
#include "game/framework/helpers/qz_extension_methods.h"
#include "game/framework/helpers/transform_ext.h"
#include "support/engine_test.h"

namespace qz {
namespace {

using Helpers = EngineTest;

/// The next number the game's random source would give, without taking it.
uint64_t Peek() { return RandomSource(Random()).NextBits(); }

TEST_F(Helpers, ShufflesAndPicksDrawOnlyWhenThereIsAChoice) {
  const uint64_t next = Peek();
  std::vector<int> none, one{7};
  ListExt::Shuffle(none);
  ListExt::Shuffle(one);
  const std::vector<int> odd{1, 3, 5};
  EXPECT_EQ(QZExtensionMethods::GetRandom<int>(odd, [](int n) { return n % 2 == 0; }), 0);
  EXPECT_EQ(QZExtensionMethods::GetRandom<Vec3>({}), kZero);
  EXPECT_EQ(Peek(), next) << "nothing was drawn";
  EXPECT_EQ(one, std::vector{7});

  std::vector<int> many{1, 2, 3, 4, 5, 6, 7, 8};
  ListExt::Shuffle(many);
  EXPECT_NE(Peek(), next);
  EXPECT_TRUE(std::ranges::is_permutation(many, std::vector{1, 2, 3, 4, 5, 6, 7, 8}));
  for (int draw = 0; draw < 20; ++draw) {
    EXPECT_GT(QZExtensionMethods::GetRandom<int>(many, [](int n) { return n > 6; }), 6);
  }
  EXPECT_TRUE(QZExtensionMethods::IsNullOrEmpty<int>(nullptr));
  EXPECT_TRUE(QZExtensionMethods::IsNullOrEmpty(&none));
  EXPECT_FALSE(QZExtensionMethods::IsNullOrEmpty(&one));
}

TEST_F(Helpers, UnnestLaysAWholeTreeOutWhereItStoodAndCanKeepItFollowing) {
  const auto root = Spawn(R"(
    position: [10, 0, 0]
    children:
      - name: Arm
        position: [1, 0, 0]
        children:
          - {name: Hand, position: [1, 0, 0], children: [{name: Finger, position: [0, 1, 0]}]}
          - {name: Elbow}
          - {name: Wrist})");
  const auto box = Spawn("name: Box");
  const auto arm = root->FindChild("Arm");
  TransformExt::Unnest(arm, true, box);
  EXPECT_EQ(arm->ChildCount(), 0);
  EXPECT_EQ(box->ChildCount(), 5);
  for (const auto& each : box->Children()) EXPECT_EQ(each->Parent(), box);
  const auto finger = box->FindChild("Finger");
  EXPECT_EQ(finger->Position(), Vec3(12, 1, 0));

  root->Move({0, 0, 5});
  RunFrames();
  EXPECT_LT(Distance(finger->Position(), Vec3(12, 1, 5)), 1e-4f) << "each piece follows its former parent";
  EXPECT_EQ(finger->GetAll<ParentConstraint>().size(), 1u);
}

TEST_F(Helpers, CopiesPosesOfTheChildrenBothHaveAndDestroysChildrenLastFirst) {
  const auto from = Spawn(R"(
    position: [1, 2, 3]
    scale: 2
    children: [{position: [0, 5, 0], children: [{position: [0, 0, 7]}]}, {position: [9, 0, 0]}])");
  const auto to = Spawn("{position: [0, 0, -1], scale: 4, children: [{position: [4, 0, 0], children: [{}, {}]}]}");
  const auto copy = to->Child(0);
  TransformExt::CopyTransfromRecursive(to, from);
  EXPECT_EQ(to->Position(), Vec3(1, 2, 3));
  EXPECT_LT(Distance(copy->Position(), from->Child(0)->Position()), 1e-4f);
  EXPECT_LT(Distance(copy->Child(0)->Position(), from->Child(0)->Child(0)->Position()), 1e-4f);
  EXPECT_LT(Distance(copy->WorldScale(), Vec3(2)), 1e-4f) << "the world scale is carried through the parent";
  EXPECT_EQ(copy->Child(1)->Position(), copy->Position()) << "a child the other lacks is left alone";

  TransformExt::ResetTransform(copy);
  EXPECT_EQ(copy->LocalPosition(), kZero);
  EXPECT_EQ(copy->LocalScale(), kOne);
  EXPECT_EQ(TransformExt::GetChildren(copy).size(), 2u);
  TransformExt::DestroyChildren(copy);
  RunFrames();
  EXPECT_EQ(copy->ChildCount(), 0);
}

TEST_F(Helpers, AFrameRateRequestSetsTheCapAndStopsWaitingForTheDisplay) {
  Spawn("components: [{FPSRequest: {targetFPS: 30}}]");
  EXPECT_EQ(Screen::FrameRateCap(), 30);
  EXPECT_FALSE(Screen::VerticalSync());
}

}  // namespace
}  // namespace qz
