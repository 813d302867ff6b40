/*
 * Turns contacts with a trigger zone into pickups. An entering collider is traced to its part,
 * then to the chassis and the robot, and CollectItem runs if IsAbleToCollect agrees. Robots in the
 * zone are listed in enterNavPointRobots, which IsRobotReached searches.
 */
#include "game/boosters/collectable_item.h"

#include <algorithm>

#include "engine/physics/rigid_body.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/sound_ids.h"
#include "game/missions/missions_events.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/local_player.h"
#include "game/robot/qz_robot.h"

namespace qz {

ENGINE_DESCRIBE(CollectableItem) { FIELD(triggerCollider); }

bool CollectableItem::IsRobotReached(QZRobot& robot) {
  return std::ranges::any_of(enterNavPointRobots, [&robot](const Ref<QZRobot>& each) { return each == &robot; });
}

Ref<QZPart> CollectableItem::GetPartFromCollider(Ref<Collider> collider) const {
  if (!collider || collider->IsTrigger()) return nullptr;
  // The body's object is asked first, as a part's collider may sit on another object than the part
  // itself.
  if (const Ref<RigidBody> body = collider->Body()) {
    if (const Ref<QZPart> part = body->object()->Get<QZPart>()) return part;
  }
  return collider->object()->Get<QZPart>();
}

void CollectableItem::OnTriggerEnter(Ref<Collider> other) {
  if (!IsEnabled()) return;
  const Ref<QZPart> part = GetPartFromCollider(other);
  const Ref<QZChassis> chassis = part ? part->RobotChassis() : nullptr;
  const Ref<QZRobot> robot = chassis ? chassis->Robot() : nullptr;
  if (!robot) return;
  // Listed even when the item cannot be collected now, so that IsRobotReached still reports the
  // arrival. Collecting is tried only at the moment of entry.
  AddEnterPointRobot(robot);
  if (IsAbleToCollect()) CollectItem(robot);
}

void CollectableItem::OnTriggerExit(Ref<Collider> other) {
  if (!IsEnabled()) return;
  const Ref<QZPart> part = GetPartFromCollider(other);
  const Ref<QZChassis> chassis = part ? part->RobotChassis() : nullptr;
  if (const Ref<QZRobot> robot = chassis ? chassis->Robot() : nullptr) RemoveEnterPointRobot(robot);
}

void CollectableItem::AddEnterPointRobot(Ref<QZRobot> robot) {
  // A robot can enter with several colliders, yet it is listed once.
  if (std::ranges::find(enterNavPointRobots, robot) == enterNavPointRobots.end()) enterNavPointRobots.push_back(robot);
}

void CollectableItem::RemoveEnterPointRobot(Ref<QZRobot> robot) { std::erase(enterNavPointRobots, robot); }

void CollectableItem::NotifyEventBoosterBeingCollected(Ref<QZRobot> robot) {
  if (const Ref<SoundManager> sound = SoundManager::Instance()) {
    sound->PlaySFX_3D_Pitch(GeneralSFX::UICardFlip, object()->Position(), true, 1.f);
  }
  onBeingCollected.Raise(robot, this);
  // The sound and onBeingCollected go out whichever robot collects; the mission event is for the
  // local player's robot alone.
  if (robot && IsLocalPlayer(*robot)) GameEventHandler::Invoke(MissionEventCode::OnPlayerPickedUpCollectable);
}

}  // namespace qz
