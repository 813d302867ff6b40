#pragma once

#include "engine/core/reflection/enum.h"
#include "game/foundation/prelude.h"

namespace qz {

/// Stretches a crusher's body along one axis to a length and back, with pauses between, and keeps its end piece on
/// the growing tip. The rollers' own colliders do the crushing.
class Obstacle_HelperLongCrusher : public Component {
 public:
  ENGINE_NESTED_ENUM(ScaleDirection, X_Positive, X_Negative, Y_Positive, Y_Negative, Z_Positive, Z_Negative);

  /// Lays the body, its tip and its end piece out for the chosen axis, as an author would.
  void OnChangeScaleDirection();

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  ENGINE_TYPE(Obstacle_HelperLongCrusher, Component);
  Routine Scaling();
  Routine Cycle();
  Vec3 Axis() const;

  ScaleDirection m_ScaleAxis = ScaleDirection::X_Positive;
  bool m_IsLoop = false;
  float m_StartDelay = 0.f;
  float m_ScaleInDelay = 5.f;   ///< Seconds before each extension.
  float m_ScaleOutDelay = 5.f;  ///< Seconds it stays out.
  float m_TargetLength = 1.f;   ///< Local scale along the axis when out.
  float m_ScaleInDuration = 1.f;
  float m_ScaleOutDuration = 1.f;
  Ref<SceneObject> m_ObjectScale;
  Ref<SceneObject> m_PointRoot;
  Ref<SceneObject> m_Root;
  Vec3 m_OriginalSize{1.f};
  Vec3 m_OriginalPosition{0.f};
};

}  // namespace qz
