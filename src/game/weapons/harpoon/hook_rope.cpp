/*
 * Throws a hook head on a tween and, apart from that, offers a small magnet for tests.
 * HookRopeBehavior gives the head its callbacks in OnStart; the head calls the first when it fires
 * and one of the other two when the throw completes. A contact on the way joins the hinge to the
 * body it met and ends the tween.
 */
#include "game/weapons/harpoon/hook_rope.h"

#include "engine/input/input.h"
#include "engine/physics/contact.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigid_body.h"
#include "engine/tween/tween.h"

namespace qz {

ENGINE_DESCRIBE(HeadHookRope) {
  FIELD(_hingeJoint);
  FIELD(_layerMaskEnemy);
}
ENGINE_DESCRIBE(HookRopeBehavior) {
  FIELD(_headHookRope);
  FIELD(_holderHookRope);
  FIELD(_hookRope);
}
ENGINE_DESCRIBE(TestEffectHarpoon) {
  FIELD(targetRB);
  FIELD(pullForce);
  FIELD(maxDistance);
}

namespace {
constexpr float kAimReach = 5.f;
constexpr float kThrowReach = 10.f;
constexpr float kThrowTime = 1.f;
constexpr float kThrowDelay = 0.1f;
constexpr float kApart = 0.00001f;
}  // namespace

void HeadHookRope::SetAction(std::function<void()> fire, std::function<void()> goodFire,
                             std::function<void()> badFire) {
  _fireAction = std::move(fire);
  _goodFire = std::move(goodFire);
  _badFire = std::move(badFire);
}

void HeadHookRope::OnFrame() {
  if (Input::KeyPressed(Key::Backspace)) Fire();
  if (Input::PointerPressed()) {
    const Vec3 forward = object()->Forward();
    // A tap needs a target on the enemy layers within 5 units; the key above throws without
    // aiming.
    if (Physics::Raycast(object()->Position(), Normalized(forward), kAimReach, _layerMaskEnemy)) Fire();
  }
}

void HeadHookRope::Fire() {
  if (_fireAction) _fireAction();
  // Towards a point ten units along its heading from the world's origin, not from the head.
  tween::Move(object(), object()->Forward() * kThrowReach, kThrowTime)
      .Ease(Ease::OutQuad)
      .Delay(kThrowDelay)
      .OnComplete(this, [this] {
        // The hinge's connected body is the only record of a catch, so it is read when the throw
        // ends.
        const bool hooked = _hingeJoint && _hingeJoint->connectedBody();
        if (hooked && _goodFire) _goodFire();
        if (!hooked && _badFire) _badFire();
      });
}

void HeadHookRope::OnContactEnter(const Contact& contact) {
  if (!contact.collider || !contact.body) return;
  if (LayerName(contact.collider->object()->layer()) != "EnemyPart1") return;
  if (_hingeJoint) _hingeJoint->SetConnectedBody(contact.body);
  // Without this the tween would go on carrying the head to its end point after the catch.
  tween::Kill(object());
}

void HookRopeBehavior::OnStart() {
  if (!_headHookRope) return;
  _headHookRope->SetAction([this] { OnFire(); }, [] {}, [this] { OnBadFire(); });
}

void HookRopeBehavior::OnFire() {
  for (const Ref<SceneObject>& segment : _hookRope) {
    if (segment) segment->SetActive(true);
  }
}

void HookRopeBehavior::OnBadFire() {
  if (_holderHookRope) _holderHookRope->SetConnectedBody(nullptr);
}

void TestEffectHarpoon::OnPhysicsStep() {
  if (!targetRB) return;
  const Vec3 toMe = object()->Position() - targetRB->Position();
  const float distance = Length(toMe);
  // Past the maximum distance the factor below would turn negative and push the body away; at
  // almost no distance there is no direction to divide out.
  if (distance > maxDistance || distance <= kApart) return;
  // Falls off linearly: with a force of 1 and a reach of 10, a body 2 units away gains 0.8 of
  // speed per step, one 8 units away 0.2.
  targetRB->AddForce(toMe / distance * pullForce * (1.f - distance / maxDistance), ForceMode::VelocityChange);
}

}  // namespace qz
