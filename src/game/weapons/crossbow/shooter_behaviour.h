#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "game/framework/sound/sound_id.h"
#include "game/weapons/fire_rate_boosted_behaviour.h"
#include "game/weapons/projectiles/arrow_collider.h"

namespace engine {
class Mesh;
}

namespace qz {

class QZChassis;

/// A crossbow: it loads an arrow from a small pool, draws the string, holds, and lets fly; the arrow then hits on its
/// own. Every step runs on the weapon's clock, which the attack-speed booster speeds up.
class ShooterBehaviour : public FireRateBoostedBehaviour {
 public:
  const std::deque<Ref<ArrowCollider>>& Arrows() const { return arrowQueue; }
  /// How many arrows have left the bow.
  int ShotCount() const { return shotCount; }

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  ENGINE_TYPE(ShooterBehaviour, FireRateBoostedBehaviour);
  Routine Begin();
  Routine CR_Shoot();
  /// Waits `duration` on the weapon's clock, at the rate it has when the wait begins.
  Routine CustomWaitForSeconds(float duration, float timeScale);
  /// Hands `step` the share of `duration` passed on the weapon's clock, each frame, ending on exactly 1.
  Routine CustomLerp(float duration, float timeScale, std::function<void(float)> step);
  void SetString(float released);

  Ref<ArrowCollider> arrowPrefab;    ///< The arrow lying on the bow: the pool's pattern and a loaded arrow's rest.
  Ref<SceneObject> rocketContainer;  ///< Holds an arrow while it sits on the bow.
  SoundID shootSoundID;
  Ref<Mesh> crossBowRenderer;          ///< Its blend shape 0 is the string: 100 released, 0 drawn.
  float soundAmount = 0.05f;           ///< 0 to 1.
  float waitForLaunchDuration = 0.5f;  ///< Seconds after each shot.
  float loadArrowAnimationDuration = 0.25f;
  float shootArrowAnimationDuration = 0.1f;
  float pullArrowDistance = 0.15f;  ///< How far a loaded arrow slides back along its up axis.
  int amountLimit = 10;
  int attachedArrowAmountLimit = 10;

  std::deque<Ref<ArrowCollider>> arrowQueue;
  std::shared_ptr<AttachedArrowQueue> attachedArrowQueue = std::make_shared<AttachedArrowQueue>();
  Ref<SceneObject> rocketWorldSpaceContainer;
  Ref<QZChassis> qzChassisBody;
  float holdingArrowDuration = 0.f;
  int shotCount = 0;
};

}  // namespace qz
