#pragma once

#include <string>
#include <vector>

#include "game/stage/obstacles/electric/beam_hazard.h"

namespace qz {

class QZPart;
class ElectricBarrier;

/// One crackling beam of a barrier.
struct LaserElectric : BeamRays {
  ENGINE_RECORD(LaserElectric, BeamRays);
};

/// Beams between two pillars, or from one pillar to whatever stops them, that hurt each robot they pass through at
/// most once in `causeDamageEverySecs`. While they are on, a hole in the navigation mesh keeps drivers out of them.
class ElectricBarrier : public BeamHazard {
 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

 private:
  ENGINE_TYPE(ElectricBarrier, BeamHazard);
  Routine Cycle();
  /// Hurts what the beam passes through; true when anything was found in it.
  bool HitAlong(LaserElectric& laser);
  void MarkDead(const Ref<QZPart>& part);
  void ShowLines(bool shown);

  std::vector<LaserElectric> lasers;
  Ref<ParticleEffect> _electricVFX;
  std::vector<Ref<SceneObject>> _electricLazerBeams;
  std::vector<std::string> _saveObjectDead;
};

}  // namespace qz
