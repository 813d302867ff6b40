/*
 * Forwards vibration requests to a replaceable implementation and keeps that implementation in
 * step with the player's setting. m_IsInitialzed gates every request: Initialize and Reinitialize
 * open the gate and Release closes it, while the implementation object itself is kept throughout.
 */
#include "game/framework/haptics/haptic_manager.h"

namespace qz {

ENGINE_DESCRIBE(HapticManager) {
  REQUIRED(m_IsEnableHaptic);
  ACTION(Release);
  ACTION(Reinitialize);
  ACTION(StopAllHaptics);
}

void HapticManager::OnCreateInstance() {
  Initialize();
  m_IsEnableHaptic->onValueChanged.Add(this, &HapticManager::OnValueChanged);
}

void HapticManager::OnDestroy() {
  if (m_IsEnableHaptic) m_IsEnableHaptic->onValueChanged.RemoveAll(this);
}

void HapticManager::Initialize() {
  if (m_IsInitialzed) return;
  m_IsInitialzed = true;
  // An implementation given beforehand through SetHapticService is kept; otherwise the default one
  // is made.
  if (!m_HapticServiceImpl) m_HapticServiceImpl = std::make_shared<HapticPackageVers4Impl>();
  m_HapticServiceImpl->Initialize();
  // The change event reports later changes, so the value in force now has to be applied here.
  SetActiveService(m_IsEnableHaptic->value());
}

void HapticManager::OnValueChanged() { SetActiveService(m_IsEnableHaptic->value()); }

void HapticManager::SetActiveService(bool active) {
  if (m_IsInitialzed) m_HapticServiceImpl->SetHapticsActive(active);
}

void HapticManager::PlayFlashHaptic(HapticTypes hapticType) {
  if (m_IsInitialzed) m_HapticServiceImpl->PlayFlashHaptic(hapticType);
}

void HapticManager::PlayTransientHaptic(float intensity, float sharpness) {
  if (m_IsInitialzed) m_HapticServiceImpl->PlayTransientHaptic(intensity, sharpness, *this);
}

void HapticManager::PlayContinuousHaptic(float intensity, float sharpness, float duration, HapticTypes hapticType) {
  if (m_IsInitialzed) m_HapticServiceImpl->PlayContinuousHaptic(intensity, sharpness, duration, hapticType, *this);
}

void HapticManager::UpdateContinuousHaptic(float intensity, float sharpness) {
  if (m_IsInitialzed) m_HapticServiceImpl->UpdateContinuousHaptic(intensity, sharpness);
}

void HapticManager::StopContinuousHaptic() {
  if (m_IsInitialzed) m_HapticServiceImpl->StopContinuousHaptic();
}

void HapticManager::StopAllHaptics() {
  if (m_IsInitialzed) m_HapticServiceImpl->StopAllHaptics();
}

// While released the answer is false without asking the implementation.
bool HapticManager::IsHapticsSupported() { return m_IsInitialzed && m_HapticServiceImpl->IsHapticsSupported(); }

void HapticManager::Release() {
  if (!m_IsInitialzed) return;
  // The flag falls first, so requests from here on are dropped; a second Release returns above and
  // does not reach the implementation twice.
  m_IsInitialzed = false;
  m_HapticServiceImpl->Release();
}

void HapticManager::Reinitialize() {
  if (m_IsInitialzed) return;
  m_IsInitialzed = true;
  // Resumes the implementation that Release left in place, through its own Reinitialize rather
  // than a second Initialize.
  m_HapticServiceImpl->Reinitialize();
}

}  // namespace qz
