/*
 * Plays vibration patterns as lists of timed beats. Starting a pattern runs its first beat at
 * once, and a hook in the Present phase runs later ones as real time reaches them. The player's
 * state belongs to the run: the motor, the pattern, the index of the next beat and the modulation.
 * Stopping clears the pattern, which also tells the other calls that nothing is playing.
 */
#include "engine/audio/haptics.h"

#include <algorithm>
#include <vector>

#include "engine/core/phases.h"
#include "engine/core/run_state.h"
#include "engine/core/time.h"

namespace engine {
namespace {

struct Beat {
  float start, seconds, strength, sharpness;
};

// Starts must ascend within a pattern, because the player stops looking at the first beat that is
// not yet due.
std::vector<Beat> BeatsOf(HapticPreset preset) {
  using enum HapticPreset;
  switch (preset) {
    case Selection:
      return {{0.f, 0.02f, 0.35f, 0.9f}};
    case Success:
      return {{0.f, 0.04f, 0.4f, 0.6f}, {0.11f, 0.07f, 0.9f, 0.7f}};
    case Warning:
      return {{0.f, 0.09f, 0.9f, 0.5f}, {0.2f, 0.05f, 0.5f, 0.5f}};
    case Failure:
      return {{0.f, 0.06f, 0.7f, 0.4f}, {0.12f, 0.06f, 0.7f, 0.4f}, {0.24f, 0.14f, 1.f, 0.2f}};
    case LightImpact:
      return {{0.f, 0.03f, 0.3f, 0.5f}};
    case MediumImpact:
      return {{0.f, 0.06f, 0.6f, 0.5f}};
    case HeavyImpact:
      return {{0.f, 0.11f, 1.f, 0.3f}};
    case RigidImpact:
      return {{0.f, 0.03f, 1.f, 1.f}};
    case SoftImpact:
      return {{0.f, 0.12f, 0.35f, 0.f}};
  }
  return {};
}

/// Not-a-number gives 0.
float Share(float value) { return value > 0.f ? std::min(value, 1.f) : 0.f; }

struct Player {
  void Play(std::vector<Beat> pattern) {
    // A refused pattern is dropped, not kept for later. This also means that beats are only ever
    // stored while there is a motor.
    if (!motor || !enabled || !acquired) return;
    beats = std::move(pattern);
    startTime = Time::RealNow();
    next = 0;
    // Modulation lasts for one pattern. It is reset before the first beat runs, which would
    // otherwise take the previous pattern's values.
    level = 1.f;
    sharpnessShift = 0.f;
    RunDueBeats();
  }

  void RunDueBeats() {
    // After a long frame several beats may be due; each replaces the one before, so the last is
    // the one felt.
    for (; next < beats.size() && beats[next].start <= Elapsed(); ++next) Run(beats[next], beats[next].seconds);
  }

  void Run(const Beat& beat, float seconds) const {
    motor->Run(Share(beat.strength * level), Share(beat.sharpness + sharpnessShift), seconds);
  }

  float Elapsed() const { return Time::RealNow() - startTime; }

  std::unique_ptr<HapticMotor> motor;
  bool enabled = true, acquired = true;
  std::vector<Beat> beats;
  size_t next = 0;
  float startTime = 0.f, level = 1.f, sharpnessShift = 0.f;
};

void PlayHaptics() { PerRun<Player>().RunDueBeats(); }

}  // namespace

ENGINE_PHASE_HOOK(Phase::Present, 0, PlayHaptics);

void Haptics::Connect(std::unique_ptr<HapticMotor> motor) {
  // This must come before the swap, so that the old motor is the one told to stop.
  Stop();
  PerRun<Player>().motor = std::move(motor);
}

bool Haptics::IsSupported() { return PerRun<Player>().motor != nullptr; }

void Haptics::SetEnabled(bool enabled) {
  PerRun<Player>().enabled = enabled;
  if (!enabled) Stop();
}

void Haptics::Release() {
  Stop();
  PerRun<Player>().acquired = false;
}

void Haptics::Acquire() { PerRun<Player>().acquired = true; }

void Haptics::Play(HapticPreset preset) { PerRun<Player>().Play(BeatsOf(preset)); }

void Haptics::PlayPulse(float strength, float sharpness) {
  // The sharper the tap, the shorter: 0.06 seconds at sharpness 0, 0.025 at 1.
  PlayConstant(strength, sharpness, 0.06f - 0.035f * Share(sharpness));
}

void Haptics::PlayConstant(float strength, float sharpness, float seconds) {
  constexpr float kLongest = 60.f;
  // Zero, negative and not-a-number durations fail the comparison and leave the current pattern
  // playing.
  if (seconds > 0.f) PerRun<Player>().Play({{0.f, std::min(seconds, kLongest), strength, sharpness}});
}

void Haptics::Modulate(float level, float sharpnessShift) {
  Player& player = PerRun<Player>();
  player.level = level;
  player.sharpnessShift = sharpnessShift;
  if (player.next == 0) return;
  const Beat& beat = player.beats[player.next - 1];
  // The current beat is run again for its remaining time only: one that starts at 0.12 and lasts
  // 0.06 has 0.03 seconds left at 0.15. Later beats read the new values when they start.
  if (const float left = beat.start + beat.seconds - player.Elapsed(); left > 0.f) player.Run(beat, left);
}

void Haptics::Stop() {
  Player& player = PerRun<Player>();
  // Stored beats imply a motor, so this test also guards against a null one.
  if (!player.beats.empty()) player.motor->Stop();
  player.beats.clear();
  player.next = 0;
}

}  // namespace engine
