/*
 * Copies a particle effect onto a dead robot's mesh and remembers the robot by its chassis
 * object's name, in a list the caller keeps between calls.
 */
#include "game/stage/obstacles/electric/death_crackle.h"

#include <algorithm>

#include "engine/effects/particle_effect.h"
#include "engine/render/mesh.h"
#include "engine/scene/instantiate.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/body/qz_part.h"

namespace qz {

void CrackleOverDeadRobot(const Ref<QZPart>& part, const Ref<ParticleEffect>& effect, const Ref<SceneObject>& parent,
                          std::vector<std::string>& marked) {
  const Ref<QZChassis> chassis = part->RobotChassis();
  if (!chassis || !effect) return;
  const std::string name = chassis->object()->name();
  if (std::ranges::find(marked, name) != marked.end()) return;
  // Marked before the mesh is looked up, so a part without one still uses up the robot's single
  // crackle.
  marked.push_back(name);
  const Ref<Mesh> surface = part->object()->GetInChildren<Mesh>();
  if (!surface) return;
  const Ref<ParticleEffect> copy = Instantiate(effect, parent);
  copy->shape.UseMesh(surface);
  copy->duration = 0.1f;
  copy->looping = true;
  copy->object()->SetActive(true);
  copy->Play();
}

}  // namespace qz
