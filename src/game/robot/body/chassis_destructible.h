#pragma once

#include <vector>

#include "game/foundation/events/event_params.h"
#include "game/foundation/prelude.h"

namespace engine {
class Mesh;
}

namespace qz {

class CameraShake;
class QZChassis;

/// One piece that flies off at a destruction level; `IsEnableVFX` also plays the debris effect and kicks the robot.
struct DebrisController {
  ENGINE_RECORD(DebrisController);

  Ref<SceneObject> Debris;
  bool IsEnableVFX = false;
};

/// One dent: a weight for one blend shape of a mesh.
struct BlendShapeController {
  ENGINE_RECORD(BlendShapeController);

  Ref<Mesh> SkinnedMesh;
  float BlendShapeValue = 0.f;  ///< 0 to 100.
};

/// What happens to a breaking body once its health falls to a share of its maximum.
struct DestructionLevel {
  ENGINE_RECORD(DestructionLevel);

  std::vector<DebrisController> DebrisController;
  Ref<SceneObject> DestructableTransition;  ///< An effect template, played where the body breaks.
  /// List k sets blend shape k - 1 of each mesh that it names.
  std::vector<BlendShapeController> SkinMeshDebrisBlendShape_1, SkinMeshDebrisBlendShape_2, SkinMeshDebrisBlendShape_3,
      SkinMeshDebrisBlendShape_4, SkinMeshDebrisBlendShape_5;
  float HealthThresholdPercentage = 0.f;  ///< Reached at or below this percent of the maximum health.
};

/// The rest pose of one piece of the breakable body, to put it back together.
struct DebrisCache {
  Ref<SceneObject> Object;
  Ref<SceneObject> ParrentObject;
  Vec3 LocalPosition{0.f};
  Vec3 LocalRotation{0.f};  ///< Euler degrees.
  Vec3 LocalScale{1.f};

  static int GetBlendShapeCount(const SceneObject& object);
  void ResetBlendShape() const;
};

/// Shows a body's damage in stages: as health falls past each level's threshold, the intact model gives way to a
/// breakable one whose dents deepen and whose pieces fly off, with a growing burst and a camera shake.
class ChassisDestructible : public Component {
 public:
  void OnPartReceiveDamage(const EventParams& parameters);
  /// Applies the levels after the current one, up to `level`.
  void UpdateDestructionLevel(int level);
  /// Puts every recorded piece that still exists back where it was.
  void RevertDestructable();
  void SaveCacheObjectDestructable();

  int CurrentLevel() const { return currentLevel; }
  const std::vector<DebrisCache>& Caches() const { return m_DebrisCaches; }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  ENGINE_TYPE(ChassisDestructible, Component);
  void ThrowOff(const DebrisController& debris);

  float explosionForce = 3000.f;
  float explosionRadius = 40.f;
  std::vector<DestructionLevel> destructionLevels;  ///< From the highest threshold to the lowest.
  Ref<SceneObject> m_BodyNomal;
  Ref<SceneObject> m_BodyDestructable;
  Ref<SceneObject> m_DestructableDebrisVFX;
  std::vector<DebrisCache> m_DebrisCaches;
  Ref<QZChassis> m_QZChassis;
  Ref<CameraShake> m_CameraShake;
  int currentLevel = -1;
};

}  // namespace qz
