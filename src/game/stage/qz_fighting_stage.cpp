/*
 * Navigation points come from three sources: the fighting robots, the stage's own children, and
 * those registered from elsewhere. GetAllNavigationPoints merges them into a new map by kind on
 * each call, so it reflects what is active at that moment. Readiness is separate: OnStart begins a
 * routine that asks WaitForFightingReady once a frame until it passes. The pool of lent points is
 * made on first request and hangs below the stage, which is why the search of the children must
 * skip it.
 */
#include "game/stage/qz_fighting_stage.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/render/texture/sprite.h"
#include "game/robot/qz_robot.h"
#include "game/stage/navigation/normal_point.h"
#include "game/stage/navigation/normal_point_pool.h"

namespace qz {

ENGINE_DESCRIBE(QZFightingStage) {
  FIELD(m_Thumbnail);
  FIELD(m_SpawnPoints);
}

// Defined here, where NormalPointPool is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
QZFightingStage::QZFightingStage() = default;
QZFightingStage::~QZFightingStage() = default;

void QZFightingStage::OnStart() { Start(WaitUntilReady()); }

Routine QZFightingStage::WaitUntilReady() {
  m_IsFightingReady = false;
  while (!WaitForFightingReady()) co_await NextFrame();
}

bool QZFightingStage::WaitForFightingReady() {
  const auto& robots = QZRobot::allFightingRobots();
  // An empty list means that no robot has joined yet; without this check the loop would find
  // nothing missing and pass at once.
  if (robots.empty()) return false;
  for (const Ref<QZRobot>& robot : robots) {
    // Empty entries are passed over rather than waited for.
    if (robot && !robot->RobotStatsSO()) return false;
  }
  m_IsFightingReady = true;
  return true;
}

namespace {

// A point that is a component counts while it is enabled on an active object.
bool IsLive(const Ref<INavigationPoint>& point) {
  if (!point) return false;
  const Ref<Component> component = point.As<Component>();
  return !component || (component->IsEnabled() && component->object()->IsActive());
}

}  // namespace

QZFightingStage::NavigationPointMap QZFightingStage::GetAllNavigationPoints() const {
  NavigationPointMap map;
  // Each point once, however it is known.
  const auto add = [&map](const Ref<INavigationPoint>& point) {
    auto& list = map[point->GetPointType()];
    if (std::find(list.begin(), list.end(), point) == list.end()) list.push_back(point);
  };
  for (const Ref<QZRobot>& robot : QZRobot::allFightingRobots()) {
    if (robot && robot->object()->IsActive()) add(robot);
  }
  // Until a pool exists this is empty and no point is skipped.
  const Ref<SceneObject> lent = pool_ ? pool_->Holder() : nullptr;
  for (const Ref<INavigationPoint>& point : object()->GetAllInChildren<INavigationPoint>()) {
    const Ref<Component> component = point.As<Component>();
    // Lent points are known by their direct parent, so they must stay immediately below the holder
    // to be left out.
    if (lent && component->object()->Parent() == lent) continue;
    if (IsLive(point)) add(point);
  }
  for (const Ref<INavigationPoint>& point : registered_) {
    if (IsLive(point)) add(point);
  }
  return map;
}

void QZFightingStage::RegisterNavigationPoint(Ref<INavigationPoint> point) {
  // Points that are gone without having unregistered are dropped here, so the list does not fill
  // up with empty entries.
  std::erase_if(registered_, [](const Ref<INavigationPoint>& each) { return !each; });
  if (point && std::find(registered_.begin(), registered_.end(), point) == registered_.end()) {
    registered_.push_back(std::move(point));
  }
}

void QZFightingStage::UnregisterNavigationPoint(const Ref<INavigationPoint>& point) {
  std::erase_if(registered_, [&](const Ref<INavigationPoint>& each) { return !each || each == point; });
}

NormalPointPool& QZFightingStage::GetNormalPointPool() {
  // The holder is a child of the stage, so it goes when the stage goes.
  if (!pool_) pool_ = std::make_unique<NormalPointPool>(SceneObject::Create("LentPoints", object()));
  return *pool_;
}

std::vector<Ref<engine::Collider>> QZFightingStage::GetColliders() const {
  return object()->GetAllInChildren<engine::Collider>(Inactive::Include);
}

}  // namespace qz
