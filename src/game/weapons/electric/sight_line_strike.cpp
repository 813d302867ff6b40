/*
 * Fires one lightning bolt along a clear line and shows short-lived sparks at a given spot. Damage
 * is left to the caller, which learns from the result whether the bolt struck.
 */
#include "game/weapons/electric/sight_line_strike.h"

#include "engine/audio/sound_source.h"
#include "engine/effects/lines/lightning_bolt.h"
#include "engine/effects/particle_effect.h"
#include "engine/scene/instantiate.h"

namespace qz {

bool StrikeAlongSightLine(SceneObject& start, SceneObject& end, Vec3 target, LayerMask blockers, LightningBolt& bolt,
                          SoundSource* sound) {
  const Vec3 from = start.Position();
  if (Length(target - from) > 0.f) start.SetRotation(LookRotation(target - from));
  const float distance = Distance(from, target);
  // The start already faces the target, so its forward is the ray's direction. At zero distance
  // both the turn and the ray are skipped and the bolt strikes.
  if (distance > 0.f && Physics::Raycast(from, start.Forward(), distance, blockers, Triggers::Ignore)) return false;
  end.SetPosition(target);
  if (sound) sound->Play();
  bolt.Strike();
  return true;
}

void PlayStrikeSparks(const Ref<SceneObject>& prefab, const Ref<SceneObject>& holder, Vec3 at) {
  constexpr float kSparksLife = 1.5f;
  if (!prefab) return;
  const Ref<SceneObject> sparks = Instantiate(prefab, holder);
  sparks->SetPosition(at);
  if (const Ref<ParticleEffect> particles = sparks->Get<ParticleEffect>()) particles->Play();
  Destroy(sparks, kSparksLife);
}

}  // namespace qz
