/*
 * Spins a bar by a constant angular acceleration up to a speed cap, after telling its model's
 * colliders to ignore the others under the same object.
 */
#include "game/stage/obstacles/motion/rotating_bar.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace qz {

ENGINE_DESCRIBE(RotatingBar) {
  FIELD(rotateSpeedAngles);
  FIELD(rb);
}

void RotatingBar::OnStart() {
  if (rb) rb->SetMaxAngularVelocity(Length(rotateSpeedAngles));
  if (const Ref<SceneObject> model = object()->FindChild("Model")) {
    // The model's colliders are gathered first, since whatever is not among them counts as
    // attached. Inactive ones are included in both searches.
    m_Colliders = model->GetAllInChildren<Collider>(Inactive::Include);
  }
  for (const Ref<Collider>& each : object()->GetAllInChildren<Collider>(Inactive::Include)) {
    if (std::ranges::find(m_Colliders, each) == m_Colliders.end()) m_AttachedColliders.push_back(each);
  }
  for (const Ref<Collider>& own : m_Colliders) {
    for (const Ref<Collider>& attached : m_AttachedColliders) own->IgnoreCollision(attached);
  }
}

void RotatingBar::OnPhysicsStep() {
  if (rb) rb->AddTorque(rotateSpeedAngles, ForceMode::Acceleration);
}

}  // namespace qz
