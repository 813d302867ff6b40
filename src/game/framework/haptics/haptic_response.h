#pragma once

#include <limits>

#include "engine/core/math/curve.h"
#include "game/framework/haptics/haptic_manager.h"

namespace qz {

/// Something that says when vibration should begin and stop, such as a weapon while it fires.
class IHapticNotifier {
 public:
  virtual ~IHapticNotifier() = default;
  virtual Event<>& onBeginHaptic() = 0;
  virtual Event<>& onStopHaptic() = 0;
};

ENGINE_ENUM(HapticUpdateMode, Continuous, Discrete, Transient);

/// Vibrates while its notifier's begin signal lasts, or once for each begin, never more often than its frequency.
class HapticResponse : public Component {
 public:
  void OnBeginHaptic();
  void OnStopHaptic();
  void PlayDiscreteHapticWithFrequency();

 private:
  ENGINE_TYPE(HapticResponse, Component);
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  IHapticNotifier* Notifier() const;
  void PlayOnce();
  Routine Repeat();

  bool m_IsContinuousHaptic = true;  ///< Repeats while the begin signal lasts; off plays once for each begin.
  bool m_IsUpdateIntensityAndSharpness = false;
  Curve m_IntensityCurve;  ///< Over the seconds since the repetition began.
  Curve m_SharpnessCurve;
  float m_HapticFrequency = 0.25f;  ///< The least seconds between two plays, and the length of a continuous one.
  float m_HapticIntensity = 0.5f;
  float m_HapticSharpness = 0.5f;
  HapticTypes m_HapticTypes = HapticTypes::MediumImpact;
  HapticUpdateMode m_HapticUpdateMode = HapticUpdateMode::Continuous;
  Ref<Component> m_HapticNotifierMono;  ///< Plays only if it is an IHapticNotifier.

  float m_HapticDiscreteTimestamp = std::numeric_limits<float>::lowest();
  RoutineHandle m_HapticContinuousCoroutine;
  Ref<HapticManager> m_HapticService;
};

}  // namespace qz
