#pragma once

#include <memory>

#include "engine/core/reflection/enum.h"

namespace engine {

ENGINE_ENUM(HapticPreset, Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, RigidImpact,
            SoftImpact);

/// Something that can shake. Strength and sharpness run from 0 to 1; sharp is a buzz, dull a thud.
class HapticMotor {
 public:
  /// The system's first vibration device; null when it has none.
  static std::unique_ptr<HapticMotor> Find();

  virtual ~HapticMotor() = default;
  /// Replaces whatever it was doing, and ends by itself.
  virtual void Run(float strength, float sharpness, float seconds) = 0;
  virtual void Stop() = 0;
};

/// Vibration. One pattern plays at a time, and a new one replaces it. Without a motor, all of this does nothing.
struct Haptics {
  /// For the host: gives the run its motor, or none.
  static void Connect(std::unique_ptr<HapticMotor> motor);
  static bool IsSupported();

  /// Switching off also stops what is playing.
  static void SetEnabled(bool enabled);
  /// Stops and leaves the motor alone until `Acquire`. A run starts with it acquired.
  static void Release();
  static void Acquire();

  static void Play(HapticPreset preset);
  /// One short tap.
  static void PlayPulse(float strength, float sharpness);
  static void PlayConstant(float strength, float sharpness, float seconds);
  /// Changes the rest of what is playing: scales its strength and adds to its sharpness.
  static void Modulate(float level, float sharpnessShift);
  static void Stop();
};

}  // namespace engine
