/*
 * Keeps the view from the camera to the local player's robot free of seats and turns the audience
 * to the camera. Seats and spectators are gathered once, at creation, while a routine waits for
 * the stage to be ready and then looks for the robot. Until it is found no seat is hidden, but the
 * audience turns as soon as there is a camera. Both jobs run only on the steps that the pace lets
 * through.
 */
#include "game/stage/dressing/seat_controller.h"

#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/materials/material.h"
#include "engine/render/mesh.h"
#include "game/framework/view/main_camera_find_cache.h"
#include "game/progression/identity/personal_info.h"
#include "game/robot/qz_robot.h"
#include "game/stage/qz_fighting_stage.h"

namespace qz {
namespace {

// In radians, like the angles it is compared with.
constexpr float kTurnTolerance = 0.2f * kDegToRad;

}  // namespace

ENGINE_DESCRIBE(SeatController) {
  FIELD(m_BoxSize);
  FIELD(m_DistancePercentage);
  FIELD(m_MaterialDictionary);
  ACTION(UpdateMaterials);
}

void TurnYawTowards(const Ref<SceneObject>& object, Vec3 point) {
  const Vec3 to = point - object->Position();
  // A point straight above or below gives no heading to turn to.
  if (to.x == 0.f && to.z == 0.f) return;
  // Dozens of spectators face a camera that moves little from one frame to the next: leave alone those that face
  // it already, so that their poses, and what is drawn from them, are not made afresh every frame.
  const Vec3 forward = object->Forward();
  // Yaw is measured from +z towards +x, so a point due +x gives 90 degrees. The remainder below
  // folds the difference across the half turn: 179.95 against -179.95 degrees differs by 359.9,
  // which becomes -0.1 and counts as facing. An object that looks straight up or down has no
  // heading to compare and is always set.
  const float yaw = std::atan2(to.x, to.z);
  if ((forward.x != 0.f || forward.z != 0.f) &&
      std::abs(std::remainder(yaw - std::atan2(forward.x, forward.z), 2.f * kPi)) < kTurnTolerance) {
    return;
  }
  Vec3 euler = object->Euler();
  euler.y = yaw * kRadToDeg;
  object->SetEuler(euler);
}

void SeatController::OnCreate() {
  m_MainCam = MainCameraFindCache::Get();
  m_SeatLayerMask = LayerMask::Named({"Seat"});
  m_Seats = FetchSeats();
  m_AudienceRenderers = FetchAudienceRenderers();
  UpdateMaterials();
}

std::vector<Ref<SceneObject>> SeatController::FetchSeats() const {
  const Ref<SceneObject> seats = object()->FindDescendant("Seats");
  return seats ? seats->Children() : std::vector<Ref<SceneObject>>{};
}

// Asks for the seats afresh instead of using m_Seats, so it does not depend on OnCreate having
// run.
std::vector<Ref<Renderer>> SeatController::FetchAudienceRenderers() const {
  std::vector<Ref<Renderer>> renderers;
  for (const Ref<SceneObject>& seat : FetchSeats()) {
    for (const Ref<SceneObject>& group : seat->Children()) {
      for (const Ref<SceneObject>& member : group->Children()) renderers.push_back(member->Get<Renderer>());
    }
  }
  return renderers;
}

// Each slot is looked up once per call, so chains are not followed: with A to B and B to C in the
// dictionary, A becomes B, and only a second call makes it C.
void SeatController::UpdateMaterials() {
  if (m_MaterialDictionary.Count() == 0) return;
  for (const Ref<Mesh>& mesh : object()->GetAllInChildren<Mesh>(Inactive::Include)) {
    std::vector<Ref<Material>> materials = mesh->SharedMaterials();
    for (Ref<Material>& material : materials) {
      if (!material) continue;
      if (const Ref<Material>* swap = m_MaterialDictionary.Find(material)) material = *swap;
    }
    mesh->SetSharedMaterials(std::move(materials));
  }
}

void SeatController::OnStart() { Start(FindLocalRobot()); }

// Checks once a frame until the stage is ready, then goes through the robots a single time and
// takes the first local one. If there is none, m_LocalPlayerRobot stays empty and ClearView() is
// never called.
Routine SeatController::FindLocalRobot() {
  for (;;) {
    const Ref<QZFightingStage> stage = QZFightingStage::Instance();
    if (stage && stage->isFightingReady()) break;
    co_await NextFrame();
  }
  for (const Ref<QZRobot>& robot : QZRobot::allFightingRobots()) {
    const auto info = robot ? robot->PersonalInfo() : nullptr;
    if (info && info->isLocal()) {
      m_LocalPlayerRobot = robot;
      break;
    }
  }
}

void SeatController::OnFrame() {
  if (!pace_.Due()) return;
  if (!m_MainCam) m_MainCam = MainCameraFindCache::Get();
  if (m_LocalPlayerRobot && m_MainCam) ClearView();
  if (!m_AudienceRenderers.empty() && m_MainCam) TurnAudience();
}

void SeatController::ClearView() {
  // All seats come back first, so that one which no longer blocks the view reappears. Done after
  // the query, this would undo the hiding.
  for (const Ref<SceneObject>& seat : m_Seats) {
    if (seat && !seat->IsActiveSelf()) seat->SetActive(true);
  }
  const Vec3 camera = m_MainCam->object()->Position();
  const Vec3 toPlayer = m_LocalPlayerRobot->GetTargetPoint() - camera;
  // So short a vector gives LookRotation no usable direction.
  if (Length(toPlayer) < 1e-4f) return;
  // The centre lies at half of m_DistancePercentage along the line. With the defaults and a player
  // 20 away, that is 5 from the camera, and the cube of edge 5 covers 2.5 to 7.5.
  const Vec3 center = camera + toPlayer * m_DistancePercentage / 2.f;
  const auto overlapped =
      Physics::OverlapBox(center, Vec3(m_BoxSize / 2.f), LookRotation(toPlayer), m_SeatLayerMask, Triggers::Include);
  for (const Ref<Collider>& collider : overlapped) {
    // The colliders sit one level below their seat, so the parent is what gets hidden. Several
    // colliders of one seat merely hide it again.
    if (const Ref<SceneObject> seat = collider->object()->Parent()) seat->SetActive(false);
  }
}

void SeatController::TurnAudience() {
  const Vec3 camera = m_MainCam->object()->Position();
  for (const Ref<Renderer>& member : m_AudienceRenderers) {
    if (member && member->object()->IsActive() && member->IsVisible()) TurnYawTowards(member->object(), camera);
  }
}

}  // namespace qz
