#pragma once

#include <memory>

#include "game/foundation/singleton.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/framework/haptics/haptic_service.h"

namespace qz {

/// Vibration for the whole game: preset taps, short pulses and constant buzzes, while the player's setting allows.
/// Every request is dropped while it is released.
class HapticManager : public Singleton<HapticManager> {
 public:
  void Initialize();
  void SetActiveService(bool active);
  void PlayFlashHaptic(HapticTypes hapticType);
  void PlayTransientHaptic(float intensity, float sharpness);
  void PlayContinuousHaptic(float intensity, float sharpness, float duration, HapticTypes hapticType);
  void UpdateContinuousHaptic(float intensity, float sharpness);
  void StopContinuousHaptic();
  void StopAllHaptics();
  bool IsHapticsSupported();
  /// For an advertisement, which takes the device for itself.
  void Release();
  void Reinitialize();

  bool IsInitialized() const { return m_IsInitialzed; }
  /// Replaces the vibration layer; takes effect at the next initialisation.
  void SetHapticService(std::shared_ptr<HapticServiceImpl> service) { m_HapticServiceImpl = std::move(service); }

 private:
  ENGINE_TYPE(HapticManager, Singleton<HapticManager>);
  void OnCreateInstance() override;
  void OnDestroy() override;
  void OnValueChanged();

  Ref<PPrefBoolVariable> m_IsEnableHaptic;
  bool m_IsInitialzed = false;
  std::shared_ptr<HapticServiceImpl> m_HapticServiceImpl;
};

}  // namespace qz
