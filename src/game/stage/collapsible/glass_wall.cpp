/*
 * Swaps an intact glass wall for loose pieces when the first piece is released. A contact, damage
 * or a part-collide event that strikes the piece leads to Release(), which turns on gravity,
 * schedules the shrinking and raises OnGravity. The wall listens to that event on each of its
 * pieces and reacts to the first one only.
 */
#include "game/stage/collapsible/glass_wall.h"

#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh.h"
#include "engine/tween/tween.h"
#include "game/foundation/events/event_params.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/robot/body/collision_records.h"
#include "game/robot/body/qz_part.h"
#include "game/weapons/colliders/qz_collider.h"
#include "game/weapons/weapons_events.h"

namespace qz {

ENGINE_DESCRIBE(OnCollisionEnableRB) {
  FIELD(OnGravity);
  FIELD(m_Rigidbody);
  ACTION(Release);
  ACTION(Load);
}

ENGINE_DESCRIBE(WallGlassHandle) {
  REQUIRED(m_WallDefault);
  FIELD(m_WallRenderer);
  FIELD(m_Rigidbodies);
  FIELD(m_OnCollisionEnableRB);
  FIELD(onBreak);
}

void OnCollisionEnableRB::OnCreate() {
  GameEventHandler::AddActionEvent(CollisionEventCode::OnPartCollide, this, &OnCollisionEnableRB::HandlePartCollide);
}

// Takes back exactly what OnCreate registered, with the same code, object and method, so that no
// event reaches a destroyed piece.
void OnCollisionEnableRB::OnDestroy() {
  GameEventHandler::RemoveActionEvent(CollisionEventCode::OnPartCollide, this, &OnCollisionEnableRB::HandlePartCollide);
}

// A hit without its description names nothing, so it releases nothing.
void OnCollisionEnableRB::HandlePartCollide(const EventParams& parameters) {
  if (QZCollider::PartStriking(parameters, *object())) Release();
}

void OnCollisionEnableRB::Release() {
  if (m_Rigidbody) m_Rigidbody->SetUseGravity(true);
  // The shrinking starts after 2 seconds and takes 0.5, so Vanish() destroys the piece 2.5 seconds
  // after the release.
  tween::Scale(object(), 0.f, kShrink).Delay(kLinger).OnComplete(this, &OnCollisionEnableRB::Vanish);
  OnGravity.Raise();
}

void OnCollisionEnableRB::Load() { m_Rigidbody = Get<RigidBody>(); }

void OnCollisionEnableRB::Vanish() { Destroy(object()); }

void WallGlassHandle::OnStart() {
  for (const Ref<OnCollisionEnableRB>& piece : m_OnCollisionEnableRB) {
    if (piece) piece->OnGravity.Add(this, &WallGlassHandle::Break);
  }
}

void WallGlassHandle::Break() {
  // The intact wall's own active flag is the guard: the first break switches it off, and later
  // releases end here.
  if (!m_WallDefault || !m_WallDefault->IsActiveSelf()) return;
  // Set before onBreak is raised, so that listeners find IsBroken() true.
  broken = true;
  m_WallDefault->SetActive(false);
  for (const Ref<Mesh>& renderer : m_WallRenderer) {
    if (renderer) renderer->SetEnabled(true);
  }
  onBreak.Raise();
}

}  // namespace qz
