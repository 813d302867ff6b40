/*
 * Turns a notifier's begin and stop signals into calls on the haptic manager. In continuous mode a
 * begin starts a routine that replays the vibration until the stop signal; otherwise each begin
 * asks for one play, dropped if it comes too soon. Both ways end in PlayOnce, which picks the kind
 * of vibration.
 */
#include "game/framework/haptics/haptic_response.h"

namespace qz {

ENGINE_DESCRIBE(HapticResponse) {
  FIELD(m_IsContinuousHaptic);
  FIELD(m_IsUpdateIntensityAndSharpness);
  FIELD(m_IntensityCurve);
  FIELD(m_SharpnessCurve);
  FIELD(m_HapticFrequency);
  FIELD(m_HapticIntensity);
  FIELD(m_HapticSharpness);
  FIELD(m_HapticTypes);
  FIELD(m_HapticUpdateMode);
  FIELD(m_HapticNotifierMono);
  ACTION(OnBeginHaptic);
  ACTION(OnStopHaptic);
}

IHapticNotifier* HapticResponse::Notifier() const {
  // The cast gives null for a component that is not a notifier, and then no signals are connected.
  return m_HapticNotifierMono ? dynamic_cast<IHapticNotifier*>(m_HapticNotifierMono.get()) : nullptr;
}

void HapticResponse::OnEnable() {
  if (IHapticNotifier* notifier = Notifier()) {
    notifier->onBeginHaptic().Add(this, &HapticResponse::OnBeginHaptic);
    notifier->onStopHaptic().Add(this, &HapticResponse::OnStopHaptic);
  }
}

void HapticResponse::OnDisable() {
  if (IHapticNotifier* notifier = Notifier()) {
    notifier->onBeginHaptic().Remove(this, &HapticResponse::OnBeginHaptic);
    notifier->onStopHaptic().Remove(this, &HapticResponse::OnStopHaptic);
  }
}

void HapticResponse::OnStart() { m_HapticService = HapticManager::Instance(); }

void HapticResponse::OnBeginHaptic() {
  if (!m_IsContinuousHaptic) return PlayDiscreteHapticWithFrequency();
  // A second begin restarts the repetition, instead of leaving two routines running side by side.
  OnStopHaptic();
  m_HapticContinuousCoroutine = Start(Repeat());
}

void HapticResponse::OnStopHaptic() {
  if (!m_IsContinuousHaptic || !m_HapticContinuousCoroutine.IsRunning()) return;
  m_HapticContinuousCoroutine.Stop();
  m_HapticContinuousCoroutine = {};
  if (m_HapticService) m_HapticService->StopContinuousHaptic();
}

void HapticResponse::PlayDiscreteHapticWithFrequency() {
  // At 0.25, begins at 1.0, 1.1 and 1.3 seconds play the first and third. The timestamp starts at
  // the lowest float, so the first begin passes.
  if (Time::Now() - m_HapticDiscreteTimestamp < m_HapticFrequency) return;
  m_HapticDiscreteTimestamp = Time::Now();
  PlayOnce();
}

void HapticResponse::PlayOnce() {
  if (!m_HapticService) return;
  switch (m_HapticUpdateMode) {
    case HapticUpdateMode::Continuous:
      // The interval between plays is also the length, so each buzz lasts about until the next
      // one.
      m_HapticService->PlayContinuousHaptic(m_HapticIntensity, m_HapticSharpness, m_HapticFrequency, m_HapticTypes);
      break;
    case HapticUpdateMode::Discrete:
      m_HapticService->PlayFlashHaptic(m_HapticTypes);
      break;
    case HapticUpdateMode::Transient:
      m_HapticService->PlayTransientHaptic(m_HapticIntensity, m_HapticSharpness);
      break;
  }
}

Routine HapticResponse::Repeat() {
  // Makes the first pass play at once.
  float lastPlay = std::numeric_limits<float>::lowest();
  const float start = Time::Now();
  while (true) {
    const float now = Time::Now();
    if (now - lastPlay > m_HapticFrequency) {
      lastPlay = now;
      PlayOnce();
    }
    // Discrete plays are presets chosen by type alone, with no intensity or sharpness to update.
    // The curves run on from the start of the repetition and do not restart with each play.
    if (m_IsUpdateIntensityAndSharpness && m_HapticUpdateMode != HapticUpdateMode::Discrete && m_HapticService) {
      m_HapticService->UpdateContinuousHaptic(m_IntensityCurve.Evaluate(now - start),
                                              m_SharpnessCurve.Evaluate(now - start));
    }
    co_await NextFrame();
  }
}

}  // namespace qz
