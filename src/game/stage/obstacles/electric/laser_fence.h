#pragma once

#include <utility>
#include <vector>

#include "game/stage/obstacles/electric/beam_hazard.h"

namespace qz {

class QZPart;
class LaserFence;

/// One beam of a fence.
struct LaserFenceLaser : BeamRays {
  float normalizedHeight = 0.5f;  ///< Where an author lays the beam between the fence's lowest and highest.

  /// Lays the beam `height` up the fence with its ray points `width` either side of the middle.
  void SetLaserPos(float width, float height);

  ENGINE_RECORD(LaserFenceLaser, BeamRays);
};

/// Laser beams between two poles that hurt each robot they touch at most once in `causeDamageEverySecs`. A timed fence
/// blinks on and off by itself, and a `LaserControllerGroup` can light fences group by group. While the beams show, a
/// hole in the navigation mesh keeps drivers out of them.
class LaserFence : public BeamHazard {
 public:
  void OnController();
  void OffController();
  /// The beams are drawn and hurt.
  bool IsLive() const { return IsEnabled() && _isOnController; }
  /// The part is on a robot that this fence last hit more than `causeDamageEverySecs` ago.
  bool IsAbleToCauseDamage(const Ref<QZPart>& part) const;
  /// Stamps the part's robot and hurts the part, with this fence as the attacker.
  void CauseDamage(const Ref<QZPart>& part);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

 private:
  ENGINE_TYPE(LaserFence, BeamHazard);
  Routine Timer();
  void SwitchOn();
  void SwitchOff();
  /// Hurts what the beam touches; true when it touched any robot part.
  bool HitAlong(LaserFenceLaser& laser);

  float width = 2.258f;  ///< Half the distance between the poles, for laying beams out.
  std::vector<LaserFenceLaser> lasers;
  bool _isOnController = true;
};

struct LazerGroup {
  std::vector<Ref<LaserFence>> LaserFences;

  ENGINE_RECORD(LazerGroup);
};

/// Lights groups of fences in turn, each for `enableDuration`; after the last, all go dark and the first is lit again.
class LaserControllerGroup : public Component {
 public:
  void DisableAllLazer();

 protected:
  void OnStart() override;

 private:
  ENGINE_TYPE(LaserControllerGroup, Component);
  Routine Run();
  static void Light(const LazerGroup& group, bool lit);

  float enableDuration = 3.f;  ///< Seconds each group stays lit.
  std::vector<LazerGroup> lazerGroups;
};

}  // namespace qz
