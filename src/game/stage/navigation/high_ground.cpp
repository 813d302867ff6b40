/*
 * Helps drivers onto raised or moving ground. HighGround answers from its list of bridges and
 * changes nothing. LinkingNavMeshSurface measures the distance between its two objects once at the
 * start, then places the link's ends from their current positions.
 */
#include "game/stage/navigation/high_ground.h"

#include <algorithm>

#include "engine/navigation/nav_link.h"
#include "game/stage/collapsible/collapsible_object.h"

namespace qz {

ENGINE_DESCRIBE(HighGround) { FIELD(m_CollapsibleBridges); }

ENGINE_DESCRIBE(LinkingNavMeshSurface) {
  FIELD(isDistanceLimit);
  FIELD(isAutoUpdate);
  REQUIRED(startPoint);
  REQUIRED(endPoint);
  REQUIRED(navMeshLink);
}

bool HighGround::IsReachable() const {
  // An empty slot counts as a bridge that is already down.
  return std::ranges::all_of(m_CollapsibleBridges,
                             [](const Ref<CollapsibleObject>& bridge) { return !bridge || bridge->IsCollapsed(); });
}

Vec3 HighGround::GetAlternativeTargetPoint() const {
  for (const Ref<CollapsibleObject>& bridge : m_CollapsibleBridges) {
    if (bridge && !bridge->IsCollapsed()) return bridge->GetCollapsiblePoint();
  }
  // Could also be a real position, so IsReachable is what tells the two cases apart.
  return Vec3(0.f);
}

void LinkingNavMeshSurface::OnStart() {
  // Must come before the first update: with the limit on, a maxDistance of zero would pull both
  // ends together.
  if (startPoint && endPoint) maxDistance = Distance(startPoint->Position(), endPoint->Position());
  UpdateNavMeshLinkPoint();
  if (!isAutoUpdate) SetEnabled(false);
}

void LinkingNavMeshSurface::UpdateNavMeshLinkPoint() {
  if (!startPoint || !endPoint || !navMeshLink) return;
  const Vec3 start = startPoint->Position();
  Vec3 reach = endPoint->Position() - start;
  // With a limit of 4, a reach of (0, 0, 8) becomes (0, 0, 4); the start does not move.
  if (isDistanceLimit && Length(reach) > maxDistance) reach = Normalized(reach) * maxDistance;
  navMeshLink->SetWorldStart(start);
  navMeshLink->SetWorldEnd(start + reach);
}

}  // namespace qz
