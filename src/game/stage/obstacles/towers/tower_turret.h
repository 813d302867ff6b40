#pragma once

#include <vector>

#include "game/foundation/prelude.h"

namespace engine {
class Mesh;
}  // namespace engine

namespace qz {

class ProjectileTurret;

/// A gun tower of the stage that shells marked spots of the arena, never aiming at robots: it lights a spot's marker,
/// turns its gun to it, fires a volley, and darkens the marker again. It runs from the stage's start for good.
class TowerTurret : public Component {
 public:
  /// Turns the gun to `area`, then fires the volley; a spot at the world's origin counts as none.
  void StartFireBehaviorTurret(Vec3 area, Ref<Mesh> marker);
  bool IsNextBehavior() const { return _isNextBehavior; }

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  ENGINE_TYPE(TowerTurret, Component);
  Routine StartTurret();
  Routine Fire(Vec3 area, Ref<Mesh> marker);
  static Ref<Mesh> MarkerOf(const Ref<SceneObject>& point);
  static void FadeMarker(const Ref<Object>& owner, const Ref<Mesh>& marker, float alpha, float duration);

  float _timeNextNewBehaviorSecond = 3.f;  ///< Pause after each pass over the spots; none when firing at random.
  float _timeNextPointSecond = 1.f;        ///< Seconds a marker takes to light up.
  float _bulletsPerShot = 3.f;
  float _timePerShot = 0.5f;  ///< Seconds after each shell of a volley.
  bool _isFireThrow = true;   ///< High lobs rather than flat shots.
  bool _isFireRandom = true;  ///< A random spot each time rather than each in turn.
  Ref<SceneObject> _pointFire;
  Ref<SceneObject> _axisGunBody;                ///< Turns to face the spot.
  Ref<SceneObject> _axisGunHead;                ///< Pitches for a lob.
  std::vector<Ref<SceneObject>> _targetPoints;  ///< Each with its marker's mesh.
  Ref<ProjectileTurret> _projectTilePrefab;
  bool _isNextBehavior = true;
};

}  // namespace qz
