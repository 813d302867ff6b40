#pragma once

#include <vector>

#include "game/foundation/prelude.h"
#include "game/stage/navigation/navigation_point.h"

namespace qz {

class QZPart;
class QZRobot;

/// A pickup zone in the arena that robots drive through, and that computer drivers can head for.
class CollectableItem : public Component, public INavigationPoint {
 public:
  /// The collecting robot and the item.
  Event<Ref<QZRobot>, Ref<CollectableItem>> onBeingCollected;

  bool IsAvailable() override { return IsAbleToCollect(); }
  bool IsRobotReached(QZRobot& robot) override;
  PointType GetPointType() override { return PointType::CollectablePoint; }
  Vec3 GetTargetPoint() override { return object()->Position(); }

  virtual bool IsAbleToCollect() = 0;
  virtual void CollectItem(Ref<QZRobot> robot) = 0;

 protected:
  void OnTriggerEnter(Ref<Collider> other) override;
  void OnTriggerExit(Ref<Collider> other) override;
  /// The part that the collider belongs to; none for a trigger.
  virtual Ref<QZPart> GetPartFromCollider(Ref<Collider> collider) const;
  virtual void AddEnterPointRobot(Ref<QZRobot> robot);
  virtual void RemoveEnterPointRobot(Ref<QZRobot> robot);
  virtual void NotifyEventBoosterBeingCollected(Ref<QZRobot> robot);

  Ref<Collider> triggerCollider;
  /// With room for a battle's robots from the start, as robots come and go in physics steps.
  std::vector<Ref<QZRobot>> enterNavPointRobots = [] {
    std::vector<Ref<QZRobot>> robots;
    robots.reserve(16);
    return robots;
  }();

 private:
  ENGINE_TYPE(CollectableItem, Component);
};

}  // namespace qz
