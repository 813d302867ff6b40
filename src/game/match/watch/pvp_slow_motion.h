#pragma once

#include "game/foundation/events/event_params.h"
#include "game/foundation/prelude.h"

namespace qz {

class QZChassis;

/// The slow-motion hooks that a transforming body calls. The team fight plays at full speed, so each does nothing.
class PvPSlowMotion : public Component {
 public:
  bool IsAbleToSloMo(Ref<QZChassis>, Ref<QZChassis>, float) const { return false; }
  void StartSloMo(const EventParams&) {}
  Routine StartSloMo_CR(Ref<QZChassis> receiver, Ref<QZChassis> attacker, float force, bool isIgnoreCondition,
                        float duration, std::function<void()> callback);
  void StopSloMo() {}
  void StartSloMoTransformer(float) {}
  void StopSloMoTransformer(float) {}
  void StartSloMoFatality(float) {}
  void StopSloMoFatality(float) {}

 private:
  ENGINE_TYPE(PvPSlowMotion, Component);
};

/// Hears every hit on a robot, for shaking the phone; the team fight leaves it still.
class PvPFightingHapticController : public Component {
 public:
  void OnRobotDamaged() {}

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  ENGINE_TYPE(PvPFightingHapticController, Component);

  float m_ForceThreshold = 20.f;  ///< Kept for the hit handler.
};

}  // namespace qz
