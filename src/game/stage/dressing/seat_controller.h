#pragma once

#include "game/foundation/collections/serialized_dictionary.h"
#include "game/foundation/prelude.h"

namespace engine {
class Camera;
class Material;
class Renderer;
}  // namespace engine

namespace qz {

class QZRobot;

/// The stands round an arena: seats that stand between the camera and the player's robot step aside while they
/// block the view, spectators turn to face the camera, and the stands' materials can be swapped for a theme's.
/// Seats are the children of the descendant "Seats"; each carries colliders on the layer "Seat" a level below it and
/// its spectators two levels below.
class SeatController : public Component {
 public:
  std::vector<Ref<SceneObject>> FetchSeats() const;
  /// For every seat, every grandchild's renderer; empty entries where a grandchild has none.
  std::vector<Ref<Renderer>> FetchAudienceRenderers() const;
  void UpdateMaterials();

  Ref<QZRobot> LocalPlayerRobot() const { return m_LocalPlayerRobot; }

 private:
  ENGINE_TYPE(SeatController, Component);
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  Routine FindLocalRobot();
  void ClearView();
  void TurnAudience();

  float m_BoxSize = 5.f;              ///< Edge of the cube that clears seats from the camera's view.
  float m_DistancePercentage = 0.5f;  ///< How far towards the player the clearing cube reaches.
  SerializedDictionary<Ref<Material>, Ref<Material>> m_MaterialDictionary;
  LayerMask m_SeatLayerMask;
  Ref<QZRobot> m_LocalPlayerRobot;
  Ref<Camera> m_MainCam;
  std::vector<Ref<SceneObject>> m_Seats;
  std::vector<Ref<Renderer>> m_AudienceRenderers;
  StepPace pace_;  ///< Clearing the view and turning the audience need not outpace the physics that moves the robots.
};

/// Turns an object about the vertical only, so that it faces the point; its pitch and roll stay.
void TurnYawTowards(const Ref<SceneObject>& object, Vec3 point);

}  // namespace qz
