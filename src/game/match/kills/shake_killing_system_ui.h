#pragma once

#include "game/foundation/prelude.h"
#include "game/match/kill_type.h"

namespace qz {

/// Shakes a streak banner's pieces pair by pair, 0.1 s apart.
class ShakeKillingSystemUI : public Component {
 public:
  KillType GetKillType() const { return _killType; }
  void Shake();
  void DisableShake();

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void OnDisable() override { shakeRoutine.Stop(); }

 private:
  ENGINE_TYPE(ShakeKillingSystemUI, Component);
  Routine ShakeRoutine();

  KillType _killType = KillType::Kill;
  float _timeShakeDuration = 0.2f;
  std::vector<Ref<SceneObject>> _shakeGroupAObjects;
  std::vector<Ref<SceneObject>> _shakeGroupBObjects;  ///< Shaken together with A, index for index.
  RoutineHandle shakeRoutine;
};

}  // namespace qz
