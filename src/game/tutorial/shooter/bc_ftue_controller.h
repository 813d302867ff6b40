#pragma once

#include "engine/tween/tween_handle.h"
#include "game/foundation/prelude.h"
#include "game/framework/sound_ids.h"
#include "game/robot/health/competitor.h"

namespace engine {
class LineRenderer;
class Material;
class ParticleEffect;
class VirtualCamera;
}  // namespace engine

namespace qz {

class BCFTUESO;
class CanvasGroupVisibility;
class CircleLineRenderer;
class QZRobot;

/// The shooter mode's first fight: the camera flies in, a crawling line leads the player's robot to a marker, then
/// points at a target robot until the player's guns bring it down; after that the main scene loads.
class BCFTUEController : public Component {
 public:
  /// Within this distance of the marker the drive is done.
  static constexpr float kMarkerReach = 1.f;
  /// The line to the target disappears once the player is this close to it.
  static constexpr float kTargetLineHideDistance = 15.f;
  /// How far above the floor the guide line lies.
  static constexpr float kLineLift = 0.1f;

  bool IsDriving() const { return m_Step_1; }
  bool IsFighting() const { return m_Step_2; }
  Ref<LineRenderer> GuideLine() const { return m_LineRenderer; }

 private:
  ENGINE_TYPE(BCFTUEController, Component);
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;

  void OnCameraMoved();
  Routine SetUp();
  void BuildGuideLine();
  std::vector<Vec3> OnFloor(Vec3 from, Vec3 to) const;
  void UpdateDriveStep();
  void UpdateFightStep();
  Routine StartFightStep();
  void OnEnemyHealthChanged(const Competitor::HealthChangedEventData& data);
  Routine LoadMainScene();
  void ShowControls(bool shown);
  void SetAimCirclesShown(bool shown);
  void SetPlayerCanMove(bool canMove);
  void Play(Ref<ParticleEffect> effect, bool playing);

  float m_WidthLine = 1.2f;
  Ref<QZRobot> m_PlayerRobot;
  Ref<QZRobot> m_EnemyRobot;
  Ref<SceneObject> m_CameraPath_1;
  Ref<SceneObject> m_CameraPath_2;
  Ref<SceneObject> m_StepPoint_1;
  Ref<CanvasGroupVisibility> m_PlayerControllerCanvasGroup;
  Ref<CanvasGroupVisibility> m_BubbleDragToMoveCanvasGroup;
  Ref<CanvasGroupVisibility> m_BubbleCombat1CanvasGroup;
  Ref<CanvasGroupVisibility> m_BubbleCombat2CanvasGroup;
  Ref<VirtualCamera> m_CameraPath;
  Ref<VirtualCamera> m_WinCamera;
  Ref<ParticleEffect> m_EntranceLightCircleVFX;
  Ref<ParticleEffect> m_WaitAppearVFX;
  Ref<ParticleEffect> m_AppearBurstVF;
  EnumValue m_MarkerReachedSound = EnumValue(QZSFX::UIMilestoneGain);  ///< Heard as the robot reaches the marker.
  EnumValue m_TargetAppearSound = EnumValue(SFX::Respawn);             ///< Heard as the target robot appears.
  Ref<Material> m_LineMaterialPrefab;
  Ref<BCFTUESO> m_BCFTUESO;

  bool m_Step_1 = false;
  bool m_Step_2 = false;
  bool m_EnemyDefeated = false;
  Ref<LineRenderer> m_LineRenderer;
  Ref<SceneObject> m_LineObject;
  Ref<Material> m_LineMaterial;
  Tween m_ScrollTween;
  std::vector<Ref<CircleLineRenderer>> m_CircleLineRenderer;
};

}  // namespace qz
