/*
 * Bridges and scaffolds that can say whether they have come down and where their support stands. A
 * bridge keeps its own flag, which is set only when its deck touches one of the lower ground
 * colliders; breaking the supports does not set it. A scaffold stores nothing and asks its pulley
 * anchor on every call.
 */
#include "game/stage/collapsible/collapsible_object.h"

#include <algorithm>

#include "engine/navigation/nav_modifier.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "game/stage/obstacles/props/obstacle_break.h"
#include "game/stage/obstacles/props/pulley_anchor.h"

namespace qz {

ENGINE_DESCRIBE(CollapsibleObject) { FIELD(m_OnCollapsedEvent); }

ENGINE_DESCRIBE(CollapsibleBridge) {
  FIELD(m_BreakableObstacles);
  FIELD(m_LowerGroundColliders);
  FIELD(m_StageNavMeshSurface);
  FIELD(m_NavMeshModifier);
  FIELD(m_PulleyAnchor);
  REQUIRED(m_Rigidbody);
  ACTION(ForceCollapse);
}

ENGINE_DESCRIBE(CollapsibleScaffold) { REQUIRED(m_PulleyAnchor); }

namespace {

/// The navigation area that collapsed bridges lie in.
constexpr int kBridgeArea = 2;

}  // namespace

// A surface that is already set is kept. Otherwise the search starts at this object and climbs
// through its parents, so the nearest surface wins.
void CollapsibleBridge::OnCreate() {
  if (m_StageNavMeshSurface) return;
  for (Ref<SceneObject> at = object(); at; at = at->Parent()) {
    if ((m_StageNavMeshSurface = at->Get<NavSurface>())) return;
  }
}

Vec3 CollapsibleBridge::GetCollapsiblePoint() const {
  if (m_PulleyAnchor) return m_PulleyAnchor->object()->Position();
  const auto intact = GetIntactObstacles();
  return intact.empty() ? Vec3(0.f) : intact.front()->object()->Position();
}

std::vector<Ref<ObstacleBreak>> CollapsibleBridge::GetIntactObstacles() const {
  std::vector<Ref<ObstacleBreak>> intact;
  for (const Ref<ObstacleBreak>& support : m_BreakableObstacles) {
    if (support && !support->IsBroken()) intact.push_back(support);
  }
  return intact;
}

std::vector<Ref<ObstacleBreak>> CollapsibleBridge::GetBrokenObstacles() const {
  std::vector<Ref<ObstacleBreak>> broken;
  for (const Ref<ObstacleBreak>& support : m_BreakableObstacles) {
    if (support && support->IsBroken()) broken.push_back(support);
  }
  return broken;
}

// The loop runs over a fresh list, so supports that break on the way do not disturb it.
// IsCollapsed() stays false until the deck lands.
void CollapsibleBridge::ForceCollapse() {
  for (const Ref<ObstacleBreak>& support : GetIntactObstacles()) support->BreakObject(nullptr);
}

void CollapsibleBridge::OnContactEnter(const Contact& contact) {
  // The flag lets the landing count once, even if the deck touches several ground colliders.
  if (m_IsCollapsed || !contact.collider) return;
  if (std::ranges::find(m_LowerGroundColliders, contact.collider) == m_LowerGroundColliders.end()) return;
  m_Rigidbody->SetKinematic(true);  // It stays where it landed.
  m_IsCollapsed = true;
  // The area is set before Build(), so that the new surface is made with it.
  if (m_NavMeshModifier) m_NavMeshModifier->area = NavArea{kBridgeArea};
  if (m_StageNavMeshSurface) m_StageNavMeshSurface->Build();
  // Raised last: listeners already find IsCollapsed() true and the surface build requested.
  m_OnCollapsedEvent.Raise();
}

// Without an anchor the scaffold counts as standing.
bool CollapsibleScaffold::IsCollapsed() const { return m_PulleyAnchor && m_PulleyAnchor->HasBroken(); }

Vec3 CollapsibleScaffold::GetCollapsiblePoint() const {
  return m_PulleyAnchor ? m_PulleyAnchor->object()->Position() : Vec3(0.f);
}

}  // namespace qz
