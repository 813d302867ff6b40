/*
 * Brings a fallen robot back by flying copies of its wreck together into the rebuilt robot. Just
 * before a death the robot's parts are noted in wrecks; ReviveRobot takes that entry, copies the
 * looks, rebuilds and places the robot, and starts BuildAnimation. That routine hides the real
 * chassis while the copies fly in and land, then shows it, removes the copies and calls back.
 * Copies first live under the shared animatedRobot object, and on landing most move under the
 * body's copy.
 */
#include "game/match/revive/complex_revive_robot_strategy.h"

#include <algorithm>

#include "engine/animation/stepping_legs.h"
#include "engine/core/math/random.h"
#include "engine/effects/effect_renderer.h"
#include "engine/effects/particle_effect.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh.h"
#include "engine/tween/tween.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/items/parts/qz_chassis_so.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/driving/car_physics.h"
#include "game/robot/qz_robot.h"
#include "game/robot/robot_events.h"

namespace qz {

ENGINE_DESCRIBE(ComplexReviveRobotStrategy) {
  FIELD(animTimeScale);
  FIELD(constructPartParticlePrefab);
}

namespace {

// FragmentsOf returns a reference, so the answer for a robot without a wreck needs an object that
// outlives the call.
const std::vector<FragmentedPart> kNoFragments;

QZPartType TypeOf(QZPartSlot slot) { return GetPartTypeOfPartSlot(slot); }

/// The object of a part that is remembered, and flown to: the chassis's first child, a weapon's first body, a wheel.
Ref<SceneObject> AnchorOf(const Ref<QZPart>& part, QZPartType type) {
  // Used for the wreck and for the rebuilt robot alike, so a copy and its target start at the same
  // level of the hierarchy, and Reposition can match their children by index.
  if (!part) return nullptr;
  const Ref<SceneObject> object = part->object();
  switch (type) {
    case QZPartType::Body:
      return object->ChildCount() > 0 ? object->Child(0) : object;
    case QZPartType::Upper:
    case QZPartType::Front: {
      // Inactive objects are searched too, so a weapon that is switched off still gives its body.
      const Ref<RigidBody> body = object->GetInChildren<RigidBody>(Inactive::Include);
      return body ? body->object() : object;
    }
    default:
      return object;
  }
}

/// The looks of `source` and all below it, nothing else: no bodies, colliders or behaviour come along.
Ref<SceneObject> CopyLooks(const Ref<SceneObject>& source, const Ref<SceneObject>& parent) {
  const Ref<SceneObject> copy = SceneObject::Create(source->name(), parent);
  copy->SetLocalPosition(source->LocalPosition());
  copy->SetLocalRotation(source->LocalRotation());
  copy->SetLocalScale(source->LocalScale());
  // Only this object's own meshes are copied here; those further down come with the recursion.
  for (const Ref<Mesh>& mesh : source->GetAll<Mesh>()) {
    const Ref<Mesh> looks = copy->Add<Mesh>();
    looks->SetModel(mesh->model());
    looks->SetSharedMaterials(mesh->SharedMaterials());
    for (const auto& [slot, color] : mesh->paint()) looks->Paint(slot, color);
    looks->tint = mesh->tint;
    looks->properties = mesh->properties;
    looks->SetEnabled(mesh->IsEnabled());
  }
  // The copy also takes over which children are switched off, so hidden pieces of the wreck stay
  // hidden.
  for (const Ref<SceneObject>& child : source->Children()) CopyLooks(child, copy)->SetActive(child->IsActiveSelf());
  return copy;
}

bool HasVisibleLooks(const Ref<SceneObject>& object) {
  for (const Ref<Renderer>& renderer : object->GetAllInChildren<Renderer>()) {
    // Effects do not count as looks, and neither do disabled renderers.
    if (renderer->IsEnabled() && !Cast<EffectRenderer>(renderer.get())) return true;
  }
  return false;
}

}  // namespace

// An empty list counts as done, so Land passes at once over a kind for which it found nothing to
// move.
bool ComplexReviveRobotStrategy::Flags::All() const {
  return std::all_of(done.begin(), done.end(), [](bool each) { return each; });
}

void ComplexReviveRobotStrategy::OnCreate() {
  GameEventHandler::AddActionEvent(CompetitorStatusEventCode::OnCompetitorBeforeDied, this,
                                   &ComplexReviveRobotStrategy::OnCompetitorBeforeDied);
}

void ComplexReviveRobotStrategy::OnStart() { animatedRobot = SceneObject::Create("AnimatedRobot", object()); }

void ComplexReviveRobotStrategy::OnDestroy() {
  GameEventHandler::RemoveActionEvent(CompetitorStatusEventCode::OnCompetitorBeforeDied, this);
}

// The reference points into wrecks, so it is good only until the next death or revival changes
// that list.
const std::vector<FragmentedPart>& ComplexReviveRobotStrategy::FragmentsOf(Ref<QZRobot> robot) const {
  for (const Wreck& wreck : wrecks) {
    if (wreck.robot == robot) return wreck.parts;
  }
  return kNoFragments;
}

// Each robot keeps its own wreck, so a boss that falls after the player cannot take the player's place.
void ComplexReviveRobotStrategy::OnCompetitorBeforeDied(const EventParams& parameters) {
  const Ref<QZRobot> robot = parameters.Find<QZRobot>(0);
  if (!robot) return;
  // Clears the robot's earlier wreck and those of robots that are gone, which leaves at most one
  // entry for each robot.
  std::erase_if(wrecks, [&](const Wreck& each) { return !each.robot || each.robot == robot; });
  Wreck& wreck = wrecks.emplace_back(Wreck{robot, {}});
  const Ref<QZChassis> chassis = robot->ChassisInstance();
  const Ref<QZChassisSO> asset = chassis ? chassis->ChassisSO() : nullptr;
  // The entry stays without parts here, and BuildAnimation then skips the flight.
  if (!asset || asset->isTransformBot) return;
  for (const QZRobot::Part& entry : robot->PartInstances()) {
    FragmentedPart& fragment = wreck.parts.emplace_back(entry.PartSlotType);
    for (const Ref<QZPart>& part : entry.Parts) {
      if (const Ref<SceneObject> anchor = AnchorOf(part, TypeOf(entry.PartSlotType))) {
        // What is kept is the scene object itself, not its pose. The pose is read in MakeCopies,
        // so the copies start from where the pieces lie by then.
        fragment.blueprintParts.push_back(anchor);
      }
    }
  }
}

void ComplexReviveRobotStrategy::MakeCopies(std::vector<FragmentedPart>& parts) {
  if (!animatedRobot) animatedRobot = SceneObject::Create("AnimatedRobot", object());
  for (FragmentedPart& fragment : parts) {
    for (const Ref<SceneObject>& blueprint : fragment.blueprintParts) {
      if (!blueprint) continue;
      const Ref<SceneObject> copy = CopyLooks(blueprint, animatedRobot);
      // World pose, set after parenting, because CopyLooks carried over a local pose that belonged
      // to another parent.
      copy->SetPose(blueprint->Position(), blueprint->Rotation());
      const Vec3 scale = animatedRobot->WorldScale();
      // Dividing by the parent's scale keeps the size in the world: a piece of scale 2 under a
      // parent of scale 0.5 gets 4, and 4 * 0.5 is 2 again.
      copy->SetLocalScale(blueprint->WorldScale() / scale);
      fragment.instanceParts.push_back(copy);
    }
    fragment.blueprintParts.clear();
  }
}

// Read from the robot at each call, so after the rebuild these are the new parts.
std::vector<Ref<SceneObject>> ComplexReviveRobotStrategy::TargetsOf(Ref<QZRobot> robot, QZPartSlot slot) const {
  std::vector<Ref<SceneObject>> targets;
  for (const QZRobot::Part& entry : robot->PartInstances()) {
    if (entry.PartSlotType != slot) continue;
    for (const Ref<QZPart>& part : entry.Parts) targets.push_back(AnchorOf(part, TypeOf(slot)));
  }
  return targets;
}

void ComplexReviveRobotStrategy::ReviveRobot(const ReviveData& reviveData, std::function<void()> callback) {
  const Ref<QZRobot> robot = reviveData.robot;
  if (!robot) return;
  std::vector<FragmentedPart> parts;
  if (auto found = std::find_if(wrecks.begin(), wrecks.end(), [&](const Wreck& each) { return each.robot == robot; });
      found != wrecks.end()) {
    // The entry is taken out, so one wreck serves one revival.
    parts = std::move(found->parts);
    wrecks.erase(found);
  }
  // Has to come before BuildRobot: the copies need the old pieces, whatever the rebuild does to
  // them.
  MakeCopies(parts);
  robot->BuildRobot(false);
  const Ref<CarPhysics> car = robot->ChassisInstance() ? robot->ChassisInstance()->CarPhysics() : nullptr;
  if (car) {
    const Ref<SceneObject> carObject = car->object();
    std::vector<Relative> kept;
    // Weapons are noted in the car's space before the car moves and set again from there after it,
    // so they keep their seat. If the car faces 90 degrees and a weapon 100 about the same axis,
    // the weapon is kept as 10 and faces 190 once the car faces 180.
    const Quat inverse = Inverse(carObject->Rotation());
    for (const QZRobot::Part& entry : robot->PartInstances()) {
      const QZPartType type = TypeOf(entry.PartSlotType);
      if (type != QZPartType::Upper && type != QZPartType::Front) continue;
      for (const Ref<QZPart>& part : entry.Parts) {
        if (part) {
          kept.push_back({part->object(), carObject->PointToLocal(part->object()->Position()),
                          inverse * part->object()->Rotation()});
        }
      }
    }
    // Switched off before the car is set to its new pose. None of the steps here switches it on
    // again.
    car->SetEnabled(false);
    carObject->SetPose(reviveData.position, reviveData.rotation);
    for (const Relative& each : kept) {
      each.part->SetPose(carObject->PointToWorld(each.position), carObject->Rotation() * each.rotation);
    }
  }
  Start(BuildAnimation(robot, std::move(parts), std::move(callback)));
}

Routine ComplexReviveRobotStrategy::BuildAnimation(Ref<QZRobot> robot, std::vector<FragmentedPart> parts,
                                                   std::function<void()> callback) {
  const Ref<QZChassis> chassis = robot->ChassisInstance();
  std::vector<Ref<Renderer>> hidden;
  if (chassis) {
    for (const Ref<Renderer>& renderer : chassis->object()->GetAllInChildren<Renderer>()) {
      // Only renderers that were on are noted, so those that were off before stay off at the end.
      if (!renderer->IsEnabled()) continue;
      renderer->SetEnabled(false);
      hidden.push_back(renderer);
    }
  }
  // Without a kept wreck, or for a transforming body, the robot is simply back.
  const Ref<QZChassisSO> asset = chassis ? chassis->ChassisSO() : nullptr;
  const bool animated = !parts.empty() && asset && !asset->isTransformBot;
  if (animated) {
    const bool legs = asset->IsSpecial && chassis->object()->GetInChildren<SteppingLegs>(Inactive::Include);
    // The parts are passed as a copy of the list, but both lists refer to the same scene objects,
    // so the clean-up below reaches what was animated.
    co_await Choreography(robot, parts, legs);
  }
  for (const Ref<Renderer>& renderer : hidden) {
    // A renderer may have gone while the animation ran.
    if (renderer) renderer->SetEnabled(true);
  }
  for (const FragmentedPart& fragment : parts) {
    for (const Ref<SceneObject>& copy : fragment.instanceParts) {
      if (!copy) continue;
      // Hidden at once, in the same step that shows the real robot, and destroyed a second later.
      // Landing effects hang under animatedRobot and so play on.
      copy->SetActive(false);
      Destroy(copy, 1.f);
    }
  }
  // Comes last and also without an animation, so the caller is told in both cases.
  if (callback) callback();
}

Routine ComplexReviveRobotStrategy::Choreography(Ref<QZRobot> robot, std::vector<FragmentedPart> parts, bool legs) {
  co_await NextFrame();
  co_await NextFrame();
  // The robot may have gone during the two frames. Returning here still lets BuildAnimation clean
  // up and call back.
  if (!robot || !robot->ChassisInstance()) co_return;
  const Vec3 wheelDirection = legs ? kUp : kRight;
  // The flights run as routines of their own and read this list through the pointer. It lives in
  // this routine, which waits below until all four have reported.
  const std::vector<FragmentedPart>* all = &parts;
  auto reported = std::make_shared<Flags>();
  // FlyIn uses the part type's number as the index here, so the four kinds must have the numbers 0
  // to 3.
  reported->done.assign(4, false);
  // The four kinds fly in together, then land one after the other.
  Start(FlyIn(robot, all, QZPartType::Wheels, wheelDirection * 3.f, false, reported));
  Start(FlyIn(robot, all, QZPartType::Front, Vec3(0.f, 0.f, 3.5f), false, reported));
  Start(FlyIn(robot, all, QZPartType::Upper, Vec3(0.f, 4.f, 0.f), true, reported));
  Start(FlyIn(robot, all, QZPartType::Body, kZero, false, reported));
  while (!reported->All()) co_await NextFrame();
  // The body goes first because the other kinds are hung on its copy and shake it as they land.
  co_await Land(robot, all, QZPartType::Body, kZero, false, legs);
  co_await Land(robot, all, QZPartType::Wheels, wheelDirection * 3.f, false, legs);
  co_await Land(robot, all, QZPartType::Front, Vec3(0.f, 0.f, 3.5f), false, legs);
  co_await Land(robot, all, QZPartType::Upper, Vec3(0.f, 4.f, 0.f), true, legs);
}

void ComplexReviveRobotStrategy::Reposition(const tween::Sequence& sequence, Ref<SceneObject> copy,
                                            Ref<SceneObject> target) const {
  // Children are matched by index: with 5 in the copy and 3 in the target, the first 3 move and
  // the rest stay as they are.
  const int count = std::min(copy->ChildCount(), target->ChildCount());
  for (int i = 0; i < count; ++i) {
    const Ref<SceneObject> child = copy->Child(i);
    const Ref<SceneObject> goal = target->Child(i);
    // Deeper levels are added first, and all of them play side by side, because each step is
    // joined rather than appended.
    Reposition(sequence, child, goal);
    sequence.Join(tween::MoveLocal(child, goal->LocalPosition(), 0.1f));
    sequence.Join(tween::RotateLocal(child, goal->LocalRotation(), 0.1f));
  }
}

Routine ComplexReviveRobotStrategy::FlyIn(Ref<QZRobot> robot, const std::vector<FragmentedPart>* parts, QZPartType type,
                                          Vec3 offset, bool bodySpace, std::shared_ptr<Flags> reported) {
  // Divides every duration below except those in Reposition: 2 makes the flight twice as fast. The
  // lower limit keeps a zero or negative scale from dividing by zero or turning time round.
  const float s = std::max(animTimeScale, 0.01f);
  auto arrived = std::make_shared<bool>(false);
  bool any = false;
  for (const FragmentedPart& fragment : *parts) {
    if (TypeOf(fragment.slotType) != type) continue;
    any = true;
    const std::vector<Ref<SceneObject>> targets = TargetsOf(robot, fragment.slotType);
    // Copies and targets are paired by index, up to the end of the shorter list.
    for (size_t i = 0; i < fragment.instanceParts.size() && i < targets.size(); ++i) {
      const Ref<SceneObject> copy = fragment.instanceParts[i];
      const Ref<SceneObject> target = targets[i];
      if (!copy || !target) continue;
      const tween::Sequence sequence(copy);
      if (type == QZPartType::Body) {
        Vec3 from = copy->Position();
        if (from.y <= 3.f) {
          // A low body is lifted first, to 5 at most: from -1 it rises to 4, from 1 to 5. The new
          // height is kept in from, so the distance below is measured from where the lift ends.
          from.y = std::min(from.y + 5.f, 5.f);
          sequence.Append(tween::MoveY(copy, from.y, 0.5f / s).Ease(Ease::InOutBack));
        }
        sequence.AppendInterval(0.5f / s);
        // A tenth of a second for each unit, with a limit of one second: 4 units take 0.4 seconds,
        // 25 take 1, both before the speed is applied.
        const float duration = std::min(Distance(from, target->Position()) * 0.1f, 1.f) / s;
        sequence.Append(tween::Move(copy, target->Position(), duration).Ease(Ease::InOutBack));
        // The body arrives rolled by half a turn about its forward axis; Land turns it upright.
        sequence.Join(tween::Rotate(copy, target->Rotation() * AngleAxis(180.f, kForward), duration));
      } else {
        Vec3 away = offset;
        // Wheels on a parent whose name ends in L hover on the opposite side: an offset of 3 to
        // the right becomes 3 to the left.
        if (type == QZPartType::Wheels && target->Parent() && target->Parent()->name().ends_with("L")) away = -away;
        // In body space the offset follows the chassis's first child instead of the part, so an
        // upper weapon hovers above the body however the weapon itself is turned.
        const Ref<SceneObject> frame = bodySpace && robot->ChassisInstance()->object()->ChildCount() > 0
                                           ? robot->ChassisInstance()->object()->Child(0)
                                           : target;
        // A hovering point beside the seat, not the seat itself. Land covers the remaining way.
        const Vec3 goal = target->Position() + frame->Rotation() * away;
        const float duration = std::min(Distance(copy->Position(), goal) * 0.1f, 1.f) / s;
        // A random pause for each part, so that the parts of a kind do not set off in step.
        sequence.AppendInterval(VisualRandom().Range(0.1f, 0.5f) / s);
        sequence.Append(tween::Move(copy, goal, duration).Ease(Ease::InOutBack));
        sequence.Join(tween::Rotate(copy, target->Rotation(), duration));
        Reposition(sequence, copy, target);
      }
      sequence.OnComplete(this, [arrived] { *arrived = true; }).Unscaled();
    }
  }
  // A kind reports with its first arrival, so the slowest part of a kind does not hold the others back.
  while (any && !*arrived) co_await NextFrame();
  reported->done[static_cast<size_t>(type)] = true;
}

void ComplexReviveRobotStrategy::PlayLandingEffect(Vec3 at) {
  // The effect is optional; without a prefab the part lands just the same.
  if (!constructPartParticlePrefab || !animatedRobot) return;
  const Ref<ParticleEffect> effect = Instantiate(constructPartParticlePrefab, animatedRobot);
  effect->object()->SetPosition(at);
  effect->Play();
  Destroy(effect->object(), 2.f);
}

Routine ComplexReviveRobotStrategy::Land(Ref<QZRobot> robot, const std::vector<FragmentedPart>* parts, QZPartType type,
                                         Vec3 offset, bool lastGroup, bool legs) {
  const float s = std::max(animTimeScale, 0.01f);
  Ref<SceneObject> bodyCopy;
  for (const FragmentedPart& fragment : *parts) {
    if (TypeOf(fragment.slotType) == QZPartType::Body && !fragment.instanceParts.empty()) {
      // The first body copy serves as the frame for everything that lands after it.
      bodyCopy = fragment.instanceParts.front();
      break;
    }
  }
  const Ref<QZChassis> chassis = robot->ChassisInstance();
  const bool special = chassis && chassis->ChassisSO() && chassis->ChassisSO()->IsSpecial;
  // Every slot of the kind is waited on, not just the last one.
  auto flags = std::make_shared<Flags>();
  for (const FragmentedPart& fragment : *parts) {
    if (TypeOf(fragment.slotType) != type) continue;
    const std::vector<Ref<SceneObject>> targets = TargetsOf(robot, fragment.slotType);
    for (size_t i = 0; i < fragment.instanceParts.size() && i < targets.size(); ++i) {
      const Ref<SceneObject> copy = fragment.instanceParts[i];
      const Ref<SceneObject> target = targets[i];
      if (!copy || !target) continue;
      // The callbacks keep an index rather than a reference, because the list still grows while
      // later parts are added.
      const size_t flag = flags->done.size();
      flags->done.push_back(false);
      // The body is already in place after its flight, so it only turns upright, without a landing
      // effect or a shake.
      if (type == QZPartType::Body) {
        tween::Rotate(copy, target->Rotation(), 0.125f / s)
            .Ease(Ease::OutCubic)
            .Unscaled()
            .OnComplete(this, [flags, flag] { flags->done[flag] = true; });
        continue;
      }
      // The world pose is kept, so the part does not jump. From now on it moves with the body when
      // later parts shake that.
      if (bodyCopy) copy->SetParent(bodyCopy, Keep::WorldPose);
      // On a special chassis without legs a copy may have nothing to show. It counts as landed at
      // once, which saves its time and its effect.
      if (special && !legs && !HasVisibleLooks(copy)) {
        flags->done[flag] = true;
        continue;
      }
      const Ref<SceneObject> frame = bodyCopy ? bodyCopy : copy->Parent();
      // The move is local to the frame, so the goal is converted: with an unturned, unscaled body
      // at height 5, a target straight above it at height 6 becomes (0, 1, 0).
      const Vec3 local = frame ? frame->PointToLocal(target->Position()) : target->Position();
      const Vec3 at = target->Position();
      // The body is pushed the way the part came: a front part from (0, 0, 3.5) gives (0, 0, -1).
      // The length check avoids normalizing a zero offset.
      const Vec3 punch = type == QZPartType::Wheels ? kUp : (Length(offset) > 1e-5f ? -Normalized(offset) : Vec3(0.f));
      const tween::Sequence sequence(copy);
      sequence.Append(tween::MoveLocal(copy, local, 0.25f / s)
                          .Ease(Ease::InBack)
                          .OnComplete(this, [this, at, flags, flag, lastGroup] {
                            PlayLandingEffect(at);
                            // Other kinds count as landed on touch-down, after 0.25 seconds at
                            // normal speed, so the next kind starts while the body still shakes.
                            if (!lastGroup) flags->done[flag] = true;
                          }));
      if (bodyCopy) sequence.Append(tween::PunchPosition(bodyCopy, punch * 0.15f, 0.5f / s, 2, 1.f));
      // The last kind waits for the shake as well, 0.25 + 0.5 = 0.75 seconds with a body copy, so
      // the real robot does not appear in the middle of it.
      if (lastGroup) sequence.OnComplete(this, [flags, flag] { flags->done[flag] = true; });
      sequence.Unscaled();
    }
  }
  while (!flags->All()) co_await NextFrame();
}

}  // namespace qz
