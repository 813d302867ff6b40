/*
 * Plays haptic patterns into a fake motor that notes each shake, then checks how many came and
 * with what values as time runs on.
 */
#include "engine/audio/haptics.h"

#include "support/engine_test.h"

namespace engine {
namespace {

struct Shake {
  float strength, sharpness, seconds;
};

struct FakeMotor : HapticMotor {
  // The list belongs to the test, since the motor itself is given away to Haptics.
  explicit FakeMotor(std::vector<Shake>& shakes) : shakes(shakes) {}
  void Run(float strength, float sharpness, float seconds) override {
    shakes.push_back({strength, sharpness, seconds});
  }
  void Stop() override {}

  std::vector<Shake>& shakes;
};

using HapticsTest = EngineTest;

TEST_F(HapticsTest, PatternsUnfoldInTimeUnlessSwitchedOff) {
  // With no motor connected, playing and stopping must simply do nothing.
  Haptics::Play(HapticPreset::Failure);
  Haptics::Stop();
  EXPECT_FALSE(Haptics::IsSupported());

  std::vector<Shake> shakes;
  Haptics::Connect(std::make_unique<FakeMotor>(shakes));
  Haptics::Play(HapticPreset::Failure);
  EXPECT_EQ(shakes.size(), 1u);
  RunSeconds(0.15f);
  EXPECT_EQ(shakes.size(), 2u);
  Haptics::SetEnabled(false);
  Haptics::PlayPulse(1.f, 1.f);
  RunSeconds(1.f);
  EXPECT_EQ(shakes.size(), 2u);

  Haptics::SetEnabled(true);
  Haptics::PlayConstant(0.8f, 0.2f, 2.f);
  RunSeconds(0.5f);
  Haptics::Modulate(0.5f, 3.f);
  // Strength is scaled, 0.8 * 0.5 = 0.4. Sharpness is not, as 0.2 * 3 would be 0.6; it ends at 1.
  // Of the 2 seconds, 1.5 are left.
  EXPECT_FLOAT_EQ(shakes.back().strength, 0.4f);
  EXPECT_FLOAT_EQ(shakes.back().sharpness, 1.f);
  EXPECT_NEAR(shakes.back().seconds, 1.5f, 0.03f);
}

}  // namespace
}  // namespace engine
