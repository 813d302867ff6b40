#pragma once

#include "game/foundation/prelude.h"
#include "game/framework/haptics/haptic_types.h"

namespace qz {

/// What the haptic manager needs of a vibration layer, so that the layer can be exchanged. `caller` lets an
/// implementation run routines.
class HapticServiceImpl {
 public:
  virtual ~HapticServiceImpl() = default;
  virtual bool IsHapticsSupported() = 0;
  virtual void PlayTransientHaptic(float intensity, float sharpness, Component& caller) = 0;
  virtual void PlayFlashHaptic(HapticTypes hapticType) = 0;
  virtual void PlayContinuousHaptic(float intensity, float sharpness, float duration, HapticTypes hapticType,
                                    Component& caller) = 0;
  virtual void UpdateContinuousHaptic(float intensity, float sharpness) = 0;
  virtual void StopContinuousHaptic() = 0;
  virtual void StopAllHaptics() = 0;
  virtual void SetHapticsActive(bool active) = 0;
  virtual void Initialize() = 0;
  virtual void Reinitialize() = 0;
  virtual void Release() = 0;
};

/// The engine's vibration motor. On a device without one every play, stop and switch does nothing.
class HapticPackageVers4Impl : public HapticServiceImpl {
 public:
  /// The motor's preset for a type: the same order for the nine presets, -1 for `None` and anything beyond.
  static int MapToPresetType(HapticTypes hapticType);

  bool IsHapticsSupported() override;
  void PlayTransientHaptic(float intensity, float sharpness, Component& caller) override;
  void PlayFlashHaptic(HapticTypes hapticType) override;
  void PlayContinuousHaptic(float intensity, float sharpness, float duration, HapticTypes hapticType,
                            Component& caller) override;
  void UpdateContinuousHaptic(float intensity, float sharpness) override;
  void StopContinuousHaptic() override;
  void StopAllHaptics() override;
  void SetHapticsActive(bool active) override;
  // These three run whether or not the device can vibrate.
  void Initialize() override;
  void Reinitialize() override;
  void Release() override;
};

}  // namespace qz
