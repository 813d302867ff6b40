#pragma once

#include <string>
#include <vector>

#include "game/foundation/prelude.h"

namespace engine {
class ParticleEffect;
}

namespace qz {

class QZPart;

/// Lets a robot that an electric hazard killed crackle where it lies: a looping copy of `effect` under `parent`, shaped
/// to the part's mesh, once for each robot named in `marked`.
void CrackleOverDeadRobot(const Ref<QZPart>& part, const Ref<ParticleEffect>& effect, const Ref<SceneObject>& parent,
                          std::vector<std::string>& marked);

}  // namespace qz
