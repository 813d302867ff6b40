#pragma once

#include "engine/physics/physics.h"
#include "game/foundation/prelude.h"

namespace engine {
class LightningBolt;
class SoundSource;
}  // namespace engine

namespace qz {

/// One bolt of a tesla, turret or tower alike: turns the bolt's start at `target` and, unless something of `blockers`
/// stands between them (what lies beyond the target does not count), stretches the bolt to the target, plays the
/// strike sound and strikes. True when the bolt struck.
bool StrikeAlongSightLine(SceneObject& start, SceneObject& end, Vec3 target, LayerMask blockers, LightningBolt& bolt,
                          SoundSource* sound);

/// The sparks where a bolt struck: a copy of `prefab` (none: nothing) under `holder`, placed at `at`, played, and
/// gone again once they have died down.
void PlayStrikeSparks(const Ref<SceneObject>& prefab, const Ref<SceneObject>& holder, Vec3 at);

}  // namespace qz
