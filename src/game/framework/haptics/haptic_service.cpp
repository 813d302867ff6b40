/*
 * Passes haptic requests on to the engine's `Haptics` and keeps no state of its own. The play,
 * modulate, stop and switch methods first ask whether the device is supported, and do nothing if
 * it is not. `Initialize` and `Reinitialize` both acquire the engine's haptics, and `Release`
 * gives them back.
 */
#include "game/framework/haptics/haptic_service.h"

#include "engine/audio/haptics.h"

namespace qz {

// `None` is 9, so 0 to 8 pass unchanged (`SoftImpact` gives 8), while 9 and negative values give
// -1. The number is cast straight to `HapticPreset`, so the order of the types must stay that of
// the engine's presets.
int HapticPackageVers4Impl::MapToPresetType(HapticTypes hapticType) {
  const int value = static_cast<int>(hapticType);
  return value >= 0 && value < static_cast<int>(HapticTypes::None) ? value : -1;
}

bool HapticPackageVers4Impl::IsHapticsSupported() { return Haptics::IsSupported(); }

void HapticPackageVers4Impl::PlayTransientHaptic(float intensity, float sharpness, Component&) {
  if (IsHapticsSupported()) Haptics::PlayPulse(intensity, sharpness);
}

void HapticPackageVers4Impl::PlayFlashHaptic(HapticTypes hapticType) {
  const int preset = MapToPresetType(hapticType);
  if (IsHapticsSupported() && preset >= 0) Haptics::Play(static_cast<HapticPreset>(preset));
}

void HapticPackageVers4Impl::PlayContinuousHaptic(float intensity, float sharpness, float duration, HapticTypes,
                                                  Component&) {
  if (IsHapticsSupported()) Haptics::PlayConstant(intensity, sharpness, duration);
}

void HapticPackageVers4Impl::UpdateContinuousHaptic(float intensity, float sharpness) {
  if (IsHapticsSupported()) Haptics::Modulate(intensity, sharpness);
}

void HapticPackageVers4Impl::StopContinuousHaptic() {
  if (IsHapticsSupported()) Haptics::Stop();
}

void HapticPackageVers4Impl::StopAllHaptics() {
  if (IsHapticsSupported()) Haptics::Stop();
}

void HapticPackageVers4Impl::SetHapticsActive(bool active) {
  if (IsHapticsSupported()) Haptics::SetEnabled(active);
}

void HapticPackageVers4Impl::Initialize() { Haptics::Acquire(); }

void HapticPackageVers4Impl::Reinitialize() { Haptics::Acquire(); }

void HapticPackageVers4Impl::Release() {
  // Stopped first, while the haptics are still held.
  Haptics::Stop();
  Haptics::Release();
}

}  // namespace qz
