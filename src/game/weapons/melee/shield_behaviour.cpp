/*
 * Holds two small components. The shield reports fast contacts with anything damageable as part
 * collisions, and the link polls each frame until its joint can take over another joint's body.
 */
#include "game/weapons/melee/shield_behaviour.h"

#include "engine/physics/contact.h"
#include "engine/physics/joint.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/robot/body/qz_part.h"
#include "game/weapons/weapons_events.h"

namespace qz {

ENGINE_DESCRIBE(ShieldBehaviour) { FIELD(minVelocity); }
ENGINE_DESCRIBE(PillarLink) {
  REQUIRED(_jointThis);
  FIELD(_jointOther);
}

void ShieldBehaviour::OnContactEnter(const Contact& contact) {
  // Held back while its robot is disarmed, as every weapon is.
  if (IsRobotDisarmed() || !contact.collider || !contact.collider->object()->Get<IDamagable>()) return;
  // Compares the full relative speed whatever its direction, so a glancing scrape counts like a
  // head-on blow.
  if (Length(contact.relativeVelocity) < minVelocity) return;
  GameEventHandler::Invoke(CollisionEventCode::OnPartCollide, qzPart, contact, 0.f);
}

Routine PillarLink::Link() {
  while (true) {
    // Also ends the link on the frame after it has connected its joint, or when something else
    // connected it first.
    if (!_jointThis || _jointThis->connectedBody()) {
      DestroyComponent(this);
      co_return;
    }
    if (_jointOther && _jointOther->connectedBody()) _jointThis->SetConnectedBody(_jointOther->connectedBody());
    co_await NextFrame();
  }
}

}  // namespace qz
