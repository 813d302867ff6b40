/*
 * Pins the edge results of the foundation's helpers: number and clock texts, name cutting,
 * rounding, weighted picks, random redraws, scene searches and member access by name. Most tests
 * pass literal input and compare the result, so they share no state; the search and reflection
 * tests first build a scene or an asset through the fixture. The redrawing test passes predicates
 * that refuse whatever is drawn, so its counts of tries don't depend on the random numbers.
 */
#include "game/foundation/callbacks/animation_callbacks.h"
#include "game/foundation/const.h"
#include "game/foundation/foundation_test.h"
#include "game/foundation/helpers/color_helpers.h"
#include "game/foundation/helpers/number_helpers.h"
#include "game/foundation/helpers/random_helper.h"
#include "game/foundation/helpers/scene/component_helper.h"
#include "game/foundation/helpers/scene/reflection_helper.h"
#include "game/foundation/helpers/ui/text_helpers.h"
#include "game/foundation/helpers/weighted_random.h"
#include "game/foundation/variables/basic_variables.h"

namespace qz {
namespace {

using HelperTest = FoundationTest;

TEST_F(HelperTest, WholeNumbersAreCutAndFractionsRounded) {
  // Cutting is not the whole rule: 12'345 stays at 12.34K and 999'999 at 999.9K, yet 9'999'999
  // shows as 10M and 2'147'483'647 as 2.15B. A helper that only cut, or only rounded, would fail
  // one of these rows.
  const std::pair<int, const char*> whole[] = {{-5, "0"},
                                               {0, "0"},
                                               {9999, "9,999"},
                                               {10'001, "10K"},
                                               {12'345, "12.34K"},
                                               {999'999, "999.9K"},
                                               {1'234'567, "1.23M"},
                                               {9'999'999, "10M"},
                                               {999'999'999, "999.9M"},
                                               {2'147'483'647, "2.15B"}};
  for (const auto& [number, text] : whole) EXPECT_EQ(ToRoundedText(number), text);
  // The unit is chosen before rounding, so 999999 becomes 1000K and not 1M. A half goes up here:
  // 2.5 shows as 3.
  const std::pair<float, const char*> fractions[] = {{-0.1f, "0"},       {0.4f, "0"},         {2.5f, "3"},
                                                     {1234.5f, "1,235"}, {12345.f, "12.35K"}, {999999.f, "1000K"},
                                                     {1e12f, "1T"},      {1.5e15f, "1.5Q"}};
  for (const auto& [number, text] : fractions) EXPECT_EQ(ToRoundedText(number), text);
}

TEST_F(HelperTest, SecondsShowAsAClock) {
  // Only the seconds are padded: 125 is 2 * 60 + 5 and shows as 2:05. A negative time counts as
  // zero.
  for (auto [seconds, shown] : std::vector<std::pair<int, std::string>>{
           {59, "0:59"}, {600, "10:00"}, {125, "2:05"}, {0, "0:00"}, {-1, "0:00"}}) {
    EXPECT_EQ(ToClockText(seconds), shown);
  }
}

TEST_F(HelperTest, TextsAreCutBetweenLetters) {
  // The limit counts letters, not bytes: in UTF-8 "ë" takes two bytes, so "Zoë" has four bytes and
  // still fits into 3. The dots come on top of the limit.
  EXPECT_EQ(GetNameTruncate("Zoë", 3), "Zoë");
  EXPECT_EQ(GetNameTruncate("Zoëy", 3), "Zoë...");
  EXPECT_TRUE(CaseInsensitiveContains("Buzz Saw", "z sA"));
  EXPECT_FALSE(CaseInsensitiveContains("Buzz Saw", "z sA", StringComparison::Ordinal));
}

TEST_F(HelperTest, NumbersAndColoursAtTheirEdges) {
  // A half goes to the even neighbour, unlike in ToRoundedText. Values beyond int stop at its
  // maximum, and NaN yields the second argument.
  EXPECT_EQ(ExtensionMethods::RoundToInt(2.5f), 2);
  EXPECT_EQ(ExtensionMethods::RoundToInt(3e9f), 2'147'483'647);
  EXPECT_EQ(ExtensionMethods::RoundToInt(NAN, 5), 5);
  int index = 0;
  // 4 is equally far from 3 and 5, and the earlier entry wins. With no entries the result is 0 and
  // the index -1, so callers must check the index before using it.
  EXPECT_EQ(FindClosest(std::vector{1.f, 3.f, 5.f}, 4.f, index), 3.f);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(FindClosest({}, 4.f, index), 0.f);
  EXPECT_EQ(index, -1);
  EXPECT_FLOAT_EQ(FloatHelper::Ceil(1.231f, 2), 1.24f);
  // Only the flagged axes are clamped, so Y keeps its 9.
  EXPECT_EQ(VectorHelper::Clamp(Vec3(9), kZero, kOne, AxisFlags::X | AxisFlags::Z), Vec3(1, 9, 1));
  // Channels may exceed 1 after scaling: 0.8 * 2 stays 1.6.
  EXPECT_TRUE(Approximate(ChangeBrightness({0.8f, 0.4f, 0.f, 0.5f}, 2.f), {1.6f, 0.8f, 0.f, 1.f}));
}

TEST_F(HelperTest, WeightedPicksFindTheirEntry) {
  // The running sums are 0.2 and 0.5, so 0.3 hits the second entry and 0.9 hits none.
  // Redistributing divides by the total, giving shares of 0.4 and 0.6: 0.39 still hits the first
  // entry, and 0.9 now hits the second. A total of zero leaves nothing to pick.
  const std::vector weights{0.2f, 0.3f};
  EXPECT_EQ(PickIndex(weights, 0.3f), 1u);
  EXPECT_FALSE(PickIndex(weights, 0.9f));
  EXPECT_EQ(PickIndexRedistribute(weights, 0.39f), 0u);
  EXPECT_EQ(PickIndexRedistribute(weights, 0.9f), 1u);
  EXPECT_FALSE(PickIndexRedistribute(std::vector{0.f, 0.f}, 0.f));
  // Many of these sums of shares fall short of 1.
  for (size_t count = 1; count < 50; ++count) {
    // A roll of 1 can lie beyond a sum that falls short, so the pick needs a fallback. That must
    // be the last entry with a weight, not the weightless one appended here.
    std::vector<float> equal(count, 1.f);
    equal.push_back(0.f);
    EXPECT_EQ(PickIndexRedistribute(equal, 1.f), count - 1);
  }

  struct Drop {
    int id = 0;
    float Probability = 0.f;
  };
  EXPECT_EQ(ExtensionMethods::GetRandomRedistribute(std::vector<Drop>{{1, 0.f}, {2, 5.f}}).id, 2);
  // Entries may also be held by pointer. The only one weighs 0, so nothing is picked.
  EXPECT_FALSE(ExtensionMethods::GetRandom(std::vector{std::make_shared<Drop>()}));
}

TEST_F(HelperTest, RedrawingGivesUp) {
  std::vector<float> draws;
  const float last = RandomHelper::Random01([&](float draw) {
    draws.push_back(draw);
    return false;
  });
  // A predicate that never accepts must not hang the caller: drawing stops after 102 tries and
  // returns the last draw although it was refused.
  EXPECT_EQ(draws.size(), 102u);
  EXPECT_EQ(last, draws.back());

  const Bounds box{Vec3(5), Vec3(2)};
  int inside = 0;
  RandomHelper::RandonPositionByBounds(box, [&](Vec3 point) {
    inside += box.Contains(point);
    return false;
  });
  // This helper gives up after a different number of tries than Random01, and the points it offers
  // lie inside the box.
  EXPECT_EQ(inside, 101);
  // The point lies at the given distance from the centre, not merely within it.
  EXPECT_NEAR(Distance(RandomHelper::RandomPositionByBounds(kOne, 3.f), kOne), 3.f, 1e-4f);
  EXPECT_EQ(WithY(RandomHelper::RandomDirection(AxisFlags::Y), 0.f), kZero);
}

TEST_F(HelperTest, SearchesPassOverWhatIsSwitchedOff) {
  const auto top = Spawn(R"(
components: [AnimationEventTrigger]
children:
  - {name: Off, active: false, components: [AnimationEventTrigger], children: [{name: Leaf, components: [AnimationEventListener]}]})");
  // Leaf is inactive through its parent Off, so it is found only when inactive objects are
  // included. Seen from Leaf, the nearest trigger is on Off and the next one on top; the flag
  // decides which of them the search returns.
  const Component& leaf = *top->GetInChildren<AnimationEventListener>(Inactive::Include);
  EXPECT_EQ(ComponentHelper::GetComponentInParent<AnimationEventTrigger>(leaf, false)->object(), top);
  EXPECT_EQ(ComponentHelper::GetComponentInParent<AnimationEventTrigger>(leaf, true)->name(), "Off");
  EXPECT_FALSE(ComponentHelper::FindObjectOfType<AnimationEventListener>(false));
  EXPECT_TRUE(ComponentHelper::FindObjectOfType<AnimationEventListener>(true));
}

TEST_F(HelperTest, InheritedMembersAreFoundByName) {
  const auto variable = CreateAsset<IntVariable>();
  ReflectionHelper::SetFieldValue(variable, "m_InitialValue", 4);
  ReflectionHelper::InvokeMethod(variable, "ResetValue");
  EXPECT_EQ(variable->value(), 4);
  // A field is not converted on reading: asking for an int as a float throws, and so does a name
  // that does not exist.
  EXPECT_THROW(ReflectionHelper::GetFieldValue<float>(variable, "m_InitialValue"), std::invalid_argument);
  EXPECT_THROW(ReflectionHelper::InvokeMethod(variable, "Explode"), std::out_of_range);
}

TEST_F(HelperTest, TheRobotMaskCoversEveryRobotLayerOfTheProject) {
  // Bits 25 to 31 are set, seven layers in all. A change to the project's robot layers has to be
  // matched here.
  EXPECT_EQ(Const::QZLayerMask::AllRobots().bits, 0xFE00'0000u);
}

}  // namespace
}  // namespace qz
