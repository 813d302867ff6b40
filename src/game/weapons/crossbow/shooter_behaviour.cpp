/*
 * Runs a crossbow's endless shooting loop as coroutines. Begin fills two pools, the arrows that
 * fly and the plain copies that the arrows reach through a shared queue, and then starts CR_Shoot.
 * Each pass there moves the front arrow to the back of its queue, loads it, holds it, lets it go
 * and waits, while the string's blend weight follows the same steps. The prefab arrow stays on the
 * bow, switched off, and gives each loaded arrow its rest pose.
 */
#include "game/weapons/crossbow/shooter_behaviour.h"

#include "engine/navigation/nav_modifier.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh.h"
#include "game/framework/sound/sound_manager.h"
#include "game/match/qz_sound_utility.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/body/qz_part.h"

namespace qz {

ENGINE_DESCRIBE(ShooterBehaviour) {
  REQUIRED(arrowPrefab);
  REQUIRED(rocketContainer);
  FIELD(shootSoundID);
  FIELD(crossBowRenderer);
  FIELD(soundAmount);
  FIELD(waitForLaunchDuration);
  FIELD(loadArrowAnimationDuration);
  FIELD(shootArrowAnimationDuration);
  FIELD(pullArrowDistance);
  FIELD(amountLimit);
  FIELD(attachedArrowAmountLimit);
}

namespace {
constexpr float kAnimationShare = 0.95f;  ///< Of its wait that an animation may take at most.
}  // namespace

void ShooterBehaviour::OnStart() {
  qzChassisBody = object()->GetInParents<QZChassis>();
  holdingArrowDuration = attackCycleTime - waitForLaunchDuration;
  arrowPrefab->SetPartBehaviour(this);
  Start(Begin());
}

Routine ShooterBehaviour::Begin() {
  co_await StartDelay();
  co_await EndOfFrame();
  const Ref<RigidBody> base = qzPart ? qzPart->RobotBaseBody() : nullptr;
  // Created without a parent, so launched arrows placed under it do not move with the bow.
  // OnDestroy must therefore remove it explicitly.
  rocketWorldSpaceContainer =
      SceneObject::Create((base ? base->object()->name() : object()->name()) + "_ArrowContainer");
  arrowPrefab->object()->SetActive(false);
  // CR_Shoot calls front() without a check for an empty queue, so amountLimit must be at least 1.
  for (int i = 0; i < amountLimit; ++i) {
    const Ref<ArrowCollider> arrow = Instantiate(arrowPrefab, rocketContainer);
    arrow->object()->SetLayerWithChildren(object()->layer());
    arrow->SetPartBehaviour(this);
    arrow->SetAttachedArrowQueue(attachedArrowQueue);
    arrowQueue.push_back(arrow);
  }
  // The prefab was switched off above, so the search has to include inactive objects.
  const Ref<Mesh> look = arrowPrefab->object()->GetInChildren<Mesh>(Inactive::Include);
  for (int i = 0; i < attachedArrowAmountLimit; ++i) {
    const Ref<SceneObject> copy = SceneObject::Create("Arrow", rocketWorldSpaceContainer);
    if (look) {
      const Ref<Mesh> mesh = copy->Add<Mesh>();
      mesh->SetModel(look->model());
      mesh->SetSharedMaterials(look->SharedMaterials());
    }
    // Stuck arrows never change where robots may drive.
    copy->Add<NavModifier>()->exclude = true;
    copy->SetActive(false);
    attachedArrowQueue->push_back(copy);
  }
  Start(CR_Shoot());
}

void ShooterBehaviour::OnDestroy() {
  // An arrow may hang under the bow or under the world container, so each one is destroyed by
  // itself; entries already gone are skipped.
  for (const Ref<ArrowCollider>& arrow : arrowQueue) {
    if (arrow) Destroy(arrow->object());
  }
  for (const Ref<SceneObject>& copy : *attachedArrowQueue) {
    if (copy) Destroy(copy);
  }
  if (rocketWorldSpaceContainer) Destroy(rocketWorldSpaceContainer);
}

void ShooterBehaviour::SetString(float released) {
  if (crossBowRenderer) crossBowRenderer->SetBlendWeight(0, released);
}

Routine ShooterBehaviour::CR_Shoot() {
  while (true) {
    // Disarmed, the behaviour is off: the bow rests loaded.
    co_await Until([this] { return IsEnabled(); });
    float speedFactor = 1.f;
    if (qzChassisBody && qzChassisBody->RobotBaseBody()) {
      const float speed = Length(qzChassisBody->RobotBaseBody()->Velocity());
      // Speeds up to 1 leave the factor at 1, while a speed of 6 launches with 6. It is sampled
      // before loading, so later changes count from the next shot.
      if (speed > 1.f) speedFactor = speed;
    }
    // Strict rotation: the eleventh shot takes the first arrow back, wherever it is.
    const Ref<ArrowCollider> arrow = arrowQueue.front();
    arrowQueue.pop_front();
    arrowQueue.push_back(arrow);
    if (!arrow) continue;
    // The arrow may still be out from its last shot, so it is switched on, reset, brought back
    // under the bow and posed before the draw begins.
    arrow->object()->SetActive(true);
    arrow->Reset();
    arrow->object()->SetParent(rocketContainer);
    const Ref<SceneObject> rest = arrowPrefab->object();
    arrow->object()->SetPose(rest->Position(), rest->Rotation());
    // The cap ties the animation to the hold: a hold of 0.2 s cuts a 0.25 s load to 0.19 s.
    co_await CustomLerp(
        std::min(loadArrowAnimationDuration, kAnimationShare * holdingArrowDuration), ObjectTimeScale(),
        [this, arrow, rest](float t) {
          if (!arrow) return;
          // The rest pose is read anew on each call, so the arrow follows the bow while the robot
          // drives.
          arrow->object()->SetPosition(rest->Position() - t * pullArrowDistance * arrow->object()->Up());
          SetString(100.f - 100.f * t);
        });
    co_await CustomWaitForSeconds(holdingArrowDuration, ObjectTimeScale());
    co_await CustomLerp(std::min(shootArrowAnimationDuration, kAnimationShare * waitForLaunchDuration),
                        ObjectTimeScale(), [this, arrow, rest](float t) {
                          // The arrow can be destroyed between two frames of the animation, so
                          // each call checks it.
                          if (!arrow) return;
                          // Runs the load backwards: t = 0 is the drawn position and t = 1 is the
                          // rest pose with the string released.
                          const Vec3 pulled = rest->Position() - pullArrowDistance * arrow->object()->Up();
                          arrow->object()->SetPosition(pulled + t * (rest->Position() - pulled));
                          SetString(100.f * t);
                        });
    // Once per shot: the arrow leaves the bow with one push and one sound.
    if (arrow) {
      arrow->object()->SetParent(rocketWorldSpaceContainer);
      arrow->Launch(speedFactor);
      ++shotCount;
      if (shootSoundID) {
        if (const Ref<SoundManager> sound = SoundManager::Instance()) {
          sound->PlaySFX(shootSoundID, QZSoundUtility::IsOnSound() ? soundAmount : 0.f);
        }
      }
    }
    co_await CustomWaitForSeconds(waitForLaunchDuration, ObjectTimeScale());
  }
}

Routine ShooterBehaviour::CustomWaitForSeconds(float duration, float timeScale) {
  float elapsed = 0.f;
  while (elapsed < duration) {
    co_await NextFrame();
    // At a timeScale of 1.5, a wait of 0.9 s ends after about 0.6 s of frame time.
    elapsed += Time::Delta() * timeScale;
  }
}

Routine ShooterBehaviour::CustomLerp(float duration, float timeScale, std::function<void(float)> step) {
  float elapsed = 0.f;
  while (elapsed < duration) {
    elapsed += Time::Delta() * timeScale;
    step(Clamp01(elapsed / duration));
    co_await NextFrame();
  }
  // Also reached when duration is zero or less: the loop is skipped, nothing is divided by it, and
  // the animation jumps to its end.
  step(1.f);
}

}  // namespace qz
