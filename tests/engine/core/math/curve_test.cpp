/*
 * Checks the easing functions, and the curves and gradients that are read from short YAML
 * spellings. Expected values are worked out from the formulas, and each curve is also saved to
 * JSON and read back for comparison.
 */
#include "engine/core/math/curve.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

template <class T>
T Read(const char* yaml) {
  return ReadValue<T>(DataNode::Parse(yaml, "test"));
}

TEST(Eases, RunFromZeroToOneWithoutJumps) {
  for (const Ease ease : EnumValues<Ease>()) {
    EXPECT_EQ(ApplyEase(ease, 0.f), 0.f) << EnumName(ease);
    EXPECT_EQ(ApplyEase(ease, 1.f), 1.f) << EnumName(ease);
    for (int i = 0; i < 1000; ++i) {
      // No step of a thousandth may move the value by more than 0.05, which leaves room for steep
      // eases but not for a jump.
      ASSERT_NEAR(ApplyEase(ease, i / 1000.f), ApplyEase(ease, (i + 1) / 1000.f), 0.05f) << EnumName(ease) << i;
    }
  }
}

TEST(Eases, MatchTheStandardEquations) {
  // OutQuad, for instance, is 1 - 0.75² = 0.4375. The Back eases dip below zero here, so results
  // are not confined to 0 to 1.
  const std::pair<Ease, float> atAQuarter[] = {
      {Ease::OutSine, 0.38268f}, {Ease::OutQuad, 0.4375f},   {Ease::InOutCubic, 0.0625f},  {Ease::OutQuint, 0.76270f},
      {Ease::OutExpo, 0.82322f}, {Ease::InBack, -0.06414f},  {Ease::InOutBack, -0.09968f}, {Ease::OutBounce, 0.47266f},
      {Ease::OutCirc, 0.66144f}, {Ease::InOutFlash, 0.125f}, {Ease::Flash, 0.25f}};
  for (const auto& [ease, value] : atAQuarter) EXPECT_NEAR(ApplyEase(ease, 0.25f), value, 1e-4f) << EnumName(ease);
  EXPECT_NEAR(ApplyEase(Ease::OutElastic, 0.25f, 1.f), 0.91161f, 1e-4f);
  // With 4 flashes the value rises and falls in quarters: it peaks at 0.25 and is back at 0 at the
  // end.
  EXPECT_EQ(ApplyEase(Ease::Flash, 0.25f, 4.f), 1.f);
  EXPECT_EQ(ApplyEase(Ease::Flash, 1.f, 4.f), 0.f);
}

TEST(Curves, EverySpellingEvaluatesAndSurvivesSaving) {
  // A third number in a key is its slope and a fourth the slope on leaving. In the Loop row, the
  // keys span 1 to 3, so time 4 wraps to 2, halfway; InQuad makes that 0.25, and 10 + 0.25 * 10 =
  // 12.5.
  const std::tuple<const char*, float, float> cases[] = {
      {"0.5", 7.f, 0.5f},
      {"InQuad", 0.5f, 0.25f},
      {"[]", 0.5f, 0.f},
      {"[[0, 1], [2, 3], [3, 0]]", 0.5f, 1.5f},
      {"[[0, 1], [2, 3], [3, 0]]", -1.f, 1.f},
      {"[[0, 0, 0], [2, 1, 0]]", 0.5f, 0.15625f},
      {"[[0, 0, 0, 2], [1, 1, 0, 0]]", 0.5f, 0.75f},
      {"[[0, 4, step], [1, 8]]", 0.99f, 4.f},
      {"{keys: [[0, 0], [1, 1], [2, 0]], smooth: true}", 0.5f, 0.625f},
      {"{keys: [[1, 10], [3, 20]], ease: InQuad, wrap: Loop}", 4.f, 12.5f},
      {"{wrap: PingPong}", 1.25f, 0.75f},
  };
  for (const auto& [yaml, time, value] : cases) {
    const Curve curve = Read<Curve>(yaml);
    EXPECT_NEAR(curve.Evaluate(time), value, 1e-5f) << yaml;
    EXPECT_EQ(ReadValue<Curve>(DataNode::ParseJson(WriteValue(curve).ToJson(), "saved")), curve) << yaml;
  }
  // Among these are a key without a value and keys whose times run backwards.
  for (const char* bad : {"OutQuod", "[[0]]", "[1, 2]", "[[1, 0], [0, 1]]", "{smoth: true}"}) {
    EXPECT_THROW(Read<Curve>(bad), DataError) << bad;
  }
}

TEST(Gradients, EverySpellingEvaluates) {
  // Colours without times are spread evenly, so 0.25 lies midway between the first two of three:
  // 0x80 halves to 0x40, and alpha rises from 0 to 0x80. Before its first key a gradient holds
  // that key's colour.
  const std::pair<const char*, const char*> atAQuarter[] = {
      {"'#FF0000'", "FF0000FF"},
      {"[0, 1, 0, 1]", "00FF00FF"},
      {"['#00000000', '#808080', '#FFFFFF']", "40404080"},
      {"[[0.5, '#0000FF'], [1, '#FFFFFF']]", "0000FFFF"},
  };
  for (const auto& [yaml, hex] : atAQuarter) EXPECT_EQ(Read<Gradient>(yaml).Evaluate(0.25f).ToHex(true), hex) << yaml;
}

}  // namespace
}  // namespace engine
