#pragma once

#include "game/foundation/prelude.h"

namespace qz {

/// Counts, on the player's robot in a battle, the seconds of the fight and those in which an opponent was near, for
/// the share of the fight spent close to others.
class PVPBattleInteraction : public Component {
 public:
  /// Counts on from the values reached, against these opponents' driving components (not owned).
  void StartInteraction(std::vector<Ref<Component>> opponents);
  void StopInterection();
  /// The near seconds in percent of all counted, rounded to a multiple of 5; 0 before the first count.
  int CaculatedPercentInteraction() const;
  /// 32 gives 30, 33 gives 35, 38 gives 40: halves and above go up. The number is first truncated toward zero.
  static int RoundToNearestMultipleOf5(float number);

  float timeSurvival() const { return _timeSurvival; }
  float timeInteraction() const { return _timeInterction; }

 private:
  ENGINE_TYPE(PVPBattleInteraction, Component);
  void OnDestroy() override { StopInterection(); }
  void Count();

  float _timeSurvival = 0.f;
  float _timeInterction = 0.f;
  float _distanceZone = 8.f;  ///< World units, measured on the ground: height does not count.
  std::vector<Ref<Component>> _carPhysicOpponents;
  RoutineHandle _CountTimeInterectionCR;
};

}  // namespace qz
