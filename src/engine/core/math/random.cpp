/*
 * Derives floats, integers, points, rotations and ids from one 64-bit state. NextBits advances
 * that state at each draw, so a seed repeats its results only when the calls come in the same
 * order. Random and VisualRandom hand out separate streams, so draws from one leave the other
 * unmoved.
 */
#include "engine/core/math/random.h"

#include <fmt/format.h>

#include "engine/core/run_state.h"

namespace engine {
namespace {

// A float holds every integer up to 2^24 exactly, so these steps convert without rounding.
constexpr uint64_t kFloatSteps = 1 << 24;

/// The application seeds them.
struct Sources {
  RandomSource game;
  RandomSource visual;
};

}  // namespace

// SplitMix64.
uint64_t RandomSource::NextBits() {
  uint64_t bits = state_ += 0x9E3779B97F4A7C15;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
  return bits ^ (bits >> 31);
}

float RandomSource::Value() { return static_cast<float>(NextBits() % (kFloatSteps + 1)) / kFloatSteps; }

float RandomSource::Range(float min, float max) {
  return static_cast<float>(std::lerp(double{min}, double{max}, double{Value()}));
}

int RandomSource::Range(int min, int max) {
  // Equal limits draw nothing; below, they would make the modulo divide by zero.
  if (min == max) return min;
  // Widened first, as max - min can overflow an int. Range(5, 2) has a span of 3 and gives 5, 4 or
  // 3.
  const auto offset = static_cast<int64_t>(NextBits() % static_cast<uint64_t>(std::abs(int64_t{max} - min)));
  return static_cast<int>(min < max ? min + offset : min - offset);
}

bool RandomSource::Chance(float probability) {
  return static_cast<float>(NextBits() % kFloatSteps) < probability * kFloatSteps;
}

Vec2 RandomSource::InsideUnitCircle() {
  const float angle = Range(0.f, 2.f * kPi);
  // The square root spreads points evenly by area: a quarter of them fall within radius 0.5.
  return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 RandomSource::InsideUnitSphere() {
  const Vec3 direction = OnUnitSphere();
  return direction * std::cbrt(Value());
}

Vec3 RandomSource::OnUnitSphere() {
  const float height = Range(-1.f, 1.f);
  const float angle = Range(0.f, 2.f * kPi);
  const float radius = std::sqrt(1.f - height * height);
  return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Quat RandomSource::Rotation() {
  const Quat aim = FromToRotation(kForward, OnUnitSphere());
  return aim * AngleAxis(Range(0.f, 360.f), kForward);
}

std::string RandomSource::Guid() {
  const uint64_t high = NextBits(), low = NextBits();
  std::string text = fmt::format("{:016x}{:016x}", high, low);
  for (const size_t position : {8, 13, 18, 23}) text.insert(position, 1, '-');
  return text;
}

RandomSource& Random() { return PerRun<Sources>().game; }

RandomSource& VisualRandom() { return PerRun<Sources>().visual; }

}  // namespace engine
