/*
 * Carries a robot from one portal to its linked one. `PortalLink` notices a part entering its
 * trigger and asks the gate, which refuses a chassis still in its cooldown and otherwise notes
 * what has to be hidden. The link then hides the robot, tweens it across with an effect and shows
 * it again on arrival. `IsAceptTeleport` must come before `DisableCar` and `EnableCard`, which do
 * nothing for a chassis the gate has not recorded. Links that use the same gate share its
 * cooldowns.
 */
#include "game/stage/terrain/portal.h"

#include <algorithm>

#include "engine/audio/sound_source.h"
#include "engine/effects/particle_effect.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh.h"
#include "engine/tween/tween.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/body/qz_part.h"
#include "game/robot/driving/car_physics.h"
#include "game/robot/qz_robot.h"
#include "game/stage/terrain/contact_ground.h"

namespace qz {

ENGINE_DESCRIBE(PortalGate) {
  REQUIRED(m_PortalA1);
  REQUIRED(m_PortalA2);
  FIELD(m_TeleVFX);
}

ENGINE_DESCRIBE(PortalLink) {
  FIELD(LinkedPortal);
  REQUIRED(m_PortalGate);
  FIELD(sound);
}

bool PortalGate::IsAceptTeleport(Ref<QZChassis> chassis) {
  if (!chassis) return false;
  std::erase_if(m_InfoCarTeleport, [](const auto& entry) { return !entry.first; });
  const float now = Time::RealNow();
  const auto found = std::ranges::find(m_InfoCarTeleport, chassis, &decltype(m_InfoCarTeleport)::value_type::first);
  if (found != m_InfoCarTeleport.end()) {
    // A refusal leaves the time as it was, so touching the portal during the cooldown does not
    // lengthen it.
    if (now < found->second.DateTime + kCooldown) return false;
    found->second.DateTime = now;
    return true;
  }
  CarInfoTeleport info{.DateTime = now};
  if (const Ref<QZRobot> robot = chassis->Robot()) {
    info.Colliders = robot->object()->GetAllInChildren<Collider>();
    // Colliders that are off now are left out, so that showing the robot again does not switch
    // them on.
    std::erase_if(info.Colliders, [](const Ref<Collider>& collider) { return !collider->IsEnabled(); });
    info.MeshRenderers = robot->object()->GetAllInChildren<Mesh>(Inactive::Include);
  }
  m_InfoCarTeleport.emplace_back(chassis, std::move(info));
  return true;
}

const CarInfoTeleport* PortalGate::InfoCarTeleport(const Ref<QZChassis>& chassis) const {
  // The result points into the gate's own list: use it at once and do not keep it across
  // `IsAceptTeleport`, which may add or erase entries.
  const auto found = std::ranges::find(m_InfoCarTeleport, chassis, &decltype(m_InfoCarTeleport)::value_type::first);
  return found == m_InfoCarTeleport.end() ? nullptr : &found->second;
}

void PortalGate::EnableCard(Ref<QZChassis> chassis) { SetVisible(chassis, true); }

void PortalGate::DisableCar(Ref<QZChassis> chassis) { SetVisible(chassis, false); }

void PortalGate::SetVisible(const Ref<QZChassis>& chassis, bool visible) {
  const CarInfoTeleport* info = chassis ? InfoCarTeleport(chassis) : nullptr;
  if (!info) return;
  for (const Ref<Collider>& collider : info->Colliders) {
    if (collider) collider->SetEnabled(visible);
  }
  for (const Ref<Mesh>& mesh : info->MeshRenderers) {
    if (mesh) mesh->SetEnabled(visible);
  }
}

void PortalLink::OnTriggerEnter(Ref<Collider> other) {
  const Ref<QZPart> part = PartOf(other);
  if (!part || !LinkedPortal || !m_PortalGate) return;
  const Ref<QZChassis> chassis = part->RobotChassis();
  if (!chassis) return;
  // A robot's colliders may enter one after another; the first accepted one starts the cooldown,
  // which turns the others away, so only one trip starts.
  if (m_PortalGate->IsAceptTeleport(chassis)) Start(TeleportSmoothly(chassis));
}

Ref<ParticleEffect> PortalLink::TakeEffect(std::vector<Ref<ParticleEffect>>& looping) {
  std::erase_if(m_TeleportVFXs, [](const auto& entry) { return !entry.first; });
  // The flag tells whether an effect is in use. The search runs from the back, so the newest idle
  // effect is taken first, and a new one is made only when all are busy.
  const auto idle = std::ranges::find_if(m_TeleportVFXs.rbegin(), m_TeleportVFXs.rend(),
                                         [](const auto& entry) { return !entry.second; });
  if (idle != m_TeleportVFXs.rend()) return idle->first;
  const Ref<ParticleEffect> vfx = m_PortalGate->TeleVFX();
  if (!vfx) return nullptr;
  const Ref<ParticleEffect> made = Instantiate(vfx, object());
  m_TeleportVFXs.emplace_back(made, false);
  looping = made->object()->GetAllInChildren<ParticleEffect>(Inactive::Include);
  return made;
}

void PortalLink::MarkEffect(const Ref<ParticleEffect>& effect, bool inUse) {
  for (auto& [each, used] : m_TeleportVFXs) {
    if (each == effect) used = inUse;
  }
}

Routine PortalLink::TeleportSmoothly(Ref<QZChassis> chassis) {
  const Ref<RigidBody> body = chassis ? chassis->RobotBaseBody() : nullptr;
  const Ref<CarPhysics> car = chassis ? chassis->CarPhysics() : nullptr;
  // Checked before anything is hidden: leaving after `DisableCar` would keep the robot invisible
  // and without colliders, as only the tween's end shows it again.
  if (!body || !car) co_return;
  m_PortalGate->DisableCar(chassis);
  std::vector<Ref<ParticleEffect>> looping;
  const Ref<ParticleEffect> effect = TakeEffect(looping);
  const Ref<SceneObject> traveller = car->object();
  // While kinematic, the body is not moved by gravity or forces, which would pull it off the
  // tween's path.
  body->SetKinematic(true);
  body->SetVelocity(Vec3(0.f));
  body->SetAngularVelocity(Vec3(0.f));
  traveller->SetPosition(object()->Position());
  if (effect) {
    // Marked for the whole transit, so that another robot entering meanwhile gets an effect of its
    // own.
    MarkEffect(effect, true);
    for (const Ref<ParticleEffect>& each : looping) each->looping = true;
    effect->object()->SetPosition(traveller->Position());
    effect->Play();
  }
  if (sound) sound->Play();
  // A local copy that the completion callback can capture.
  const Ref<PortalGate> gate = m_PortalGate;
  tween::Move(traveller, LinkedPortal->object()->Position(), kTransit)
      .Ease(engine::Ease::InOutFlash)
      .OnUpdate(this,
                [traveller, effect] {
                  if (effect && traveller) effect->object()->SetPosition(traveller->Position());
                })
      .OnComplete(this, [this, body, chassis, gate, effect, looping] {
        // Each reference is tested again, since the robot, gate or effect may have been destroyed
        // during the transit.
        if (body) body->SetKinematic(false);
        if (gate) gate->EnableCard(chassis);
        for (const Ref<ParticleEffect>& each : looping) {
          if (each) each->looping = false;
        }
        if (effect) MarkEffect(effect, false);
      });
  // The routine ends as soon as the tween is set up; the callbacks above finish the trip.
  co_return;
}

}  // namespace qz
