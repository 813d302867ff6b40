#include "game/stage/collapsible/collapsible_object.h"

#include <algorithm>

#include "engine/core/box.h"
#include "engine/navigation/nav_modifier.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "game/stage/obstacles/break_obstacle.h"

namespace qz {

ENGINE_DESCRIBE(CollapsibleObject) { FIELD(m_OnCollapsedEvent); }

ENGINE_DESCRIBE(CollapsibleBridge) {
  FIELD(m_BreakableObstacles);
  FIELD(m_LowerGroundColliders);
  FIELD(m_StageNavMeshSurface);
  FIELD(m_NavMeshModifier);
  REQUIRED(m_Rigidbody);
  ACTION(ForceCollapse);
}

namespace {

/// The navigation area that collapsed bridges lie in.
constexpr int kBridgeArea = 2;

Ref<Component> ComponentOf(const Ref<IBreakObstacle>& support) { return support.As<Component>(); }

}  // namespace

void CollapsibleBridge::OnCreate() {
  if (m_StageNavMeshSurface) return;
  for (Ref<SceneObject> at = object(); at; at = at->Parent()) {
    if ((m_StageNavMeshSurface = at->Get<NavSurface>())) return;
  }
}

Vec3 CollapsibleBridge::GetCollapsiblePoint() const {
  const auto intact = GetIntactObstacles();
  const Ref<Component> first = intact.empty() ? nullptr : ComponentOf(intact.front());
  return first ? first->object()->Position() : Vec3(0.f);
}

std::vector<Ref<IBreakObstacle>> CollapsibleBridge::GetIntactObstacles() const {
  std::vector<Ref<IBreakObstacle>> intact;
  for (const Ref<IBreakObstacle>& support : m_BreakableObstacles) {
    if (support && !support->IsBroken()) intact.push_back(support);
  }
  return intact;
}

std::vector<Ref<IBreakObstacle>> CollapsibleBridge::GetBrokenObstacles() const {
  std::vector<Ref<IBreakObstacle>> broken;
  for (const Ref<IBreakObstacle>& support : m_BreakableObstacles) {
    if (support && support->IsBroken()) broken.push_back(support);
  }
  return broken;
}

// Supports break through their own action, so that a bridge can stand on any kind of breakable prop.
void CollapsibleBridge::ForceCollapse() {
  for (const Ref<IBreakObstacle>& support : GetIntactObstacles()) {
    const Ref<Component> component = ComponentOf(support);
    const ActionInfo* action = component ? component->Type().FindAction("BreakObject") : nullptr;
    if (action) action->call(*component, Box{});
  }
}

void CollapsibleBridge::OnContactEnter(const Contact& contact) {
  if (m_IsCollapsed || !contact.collider) return;
  if (std::ranges::find(m_LowerGroundColliders, contact.collider) == m_LowerGroundColliders.end()) return;
  m_Rigidbody->SetKinematic(true);  // It stays where it landed.
  m_IsCollapsed = true;
  if (m_NavMeshModifier) m_NavMeshModifier->area = NavArea{kBridgeArea};
  if (m_StageNavMeshSurface) m_StageNavMeshSurface->Build();
  m_OnCollapsedEvent.Raise();
}

}  // namespace qz
