#include "game/match/hud/health/health_bar_spawner.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_rect.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/match/hud/health/health_bar.h"
#include "game/match/prematch/preview/qz_model_renderer.h"
#include "game/progression/identity/personal_info.h"
#include "game/robot/qz_robot.h"
#include "game/robot/robot_events.h"

namespace qz {

ENGINE_DESCRIBE(HealthBarSpawner) {
  FIELD(isShowFlag);
  REQUIRED(healthBarPrefab);
  FIELD(stackingSpeed);
  FIELD(stackingGap);
  FIELD(keepClearOf);
  FIELD(keepAbove);
}

void HealthBarSpawner::OnCreate() {
  GameEventHandler::AddActionEvent(RobotStatusEventCode::OnModelSpawned, this,
                                   &HealthBarSpawner::HandleRobotModelSpawned);
}

void HealthBarSpawner::OnDestroy() { GameEventHandler::RemoveActionEvent(RobotStatusEventCode::OnModelSpawned, this); }

void HealthBarSpawner::HandleRobotModelSpawned(const EventParams& parameters) {
  if (!object()->IsActive()) return;
  const Ref<QZRobot> robot = parameters.Find<QZRobot>(0);
  const Ref<SceneObject> body = parameters.Find<SceneObject>(1);
  if (!robot || !body) return;
  // The pre-match cards' pictures are drawn from robots of their own, which never take part in the fight.
  if (robot.As<QZModelRenderer>()) return;
  Ref<HealthBar>& bar = healthBarBindData[robot];
  if (!bar) {
    bar = Instantiate(healthBarPrefab, object());
    bar->SetSpawner(this);
    if (!isShowFlag) bar->TurnOffFlag();
  }
  bar->SetCompetitor(robot);  // Runs the setup.
  bar->SetRobotTransform(body);
}

void HealthBarSpawner::RemoveHealthBar(const Ref<HealthBar>& bar) {
  std::erase_if(healthBarBindData, [&](const auto& entry) { return entry.second == bar; });
}

void HealthBarSpawner::OnLateFrame() { StackBars(); }

void HealthBarSpawner::StackBars() {
  // Half a pixel of slack, so that bars placed edge to edge count as apart.
  const auto overlap = [](const Box& a, const Box& b) {
    return std::abs(a.middle - b.middle) < (a.size.x + b.size.x) * 0.5f - 0.5f &&
           a.bottom < b.bottom + b.size.y - 0.5f && b.bottom < a.bottom + a.size.y - 0.5f;
  };
  std::vector<Placing>& bars = placing;
  bars.clear();
  for (const auto& [robot, bar] : healthBarBindData) {
    if (!bar || !bar->object()->IsActive() || !bar->IsTracking()) continue;
    const auto info = robot ? robot->PersonalInfo() : nullptr;
    const Vec3 at = bar->TrackedPosition();
    bars.push_back({bar, info && info->isLocal(), Vec2(at.x, at.y)});
  }
  // The player's bar gives way to no other; then the lower on the screen, the nearer the camera.
  std::sort(bars.begin(), bars.end(), [](const Placing& a, const Placing& b) {
    if (a.local != b.local) return a.local;
    if (a.at.y != b.at.y) return a.at.y < b.at.y;
    return a.at.x < b.at.x;
  });

  placed.clear();
  for (const auto* list : {&keepClearOf, &keepAbove}) {
    for (const Ref<SceneObject>& kept : *list) {
      const Ref<UiRect> rect = kept ? kept->Get<UiRect>() : nullptr;
      if (!rect || !kept->IsActive() || UiGroup::ShownAlpha(*kept) <= 0.f) continue;
      const Rect area = rect->ScreenBounds();
      if (area.width <= 0.f || area.height <= 0.f) continue;  // scaled away
      if (list == &keepClearOf) {
        placed.push_back({area.Center().x, area.y, area.Size()});
      } else {
        // The hand on the stick covers all below it too.
        const float bottom = std::min(area.y, 0.f) - Screen::Size().y;
        placed.push_back({area.Center().x, bottom, {area.width, area.Max().y - bottom}, false});
      }
    }
  }

  const float share = std::min(1.f, Time::Delta() * stackingSpeed);
  for (const Placing& each : bars) {
    // Heights here are of the foot of its footprint, less a little room that keeps two stacked from touching; the bar
    // stands that far above it.
    const Rect footprint = each.bar->Footprint();
    const float gap = stackingGap * each.bar->object()->WorldScale().y;
    const float highest = each.bar->HighestFoot() + footprint.y - gap;
    const float foot = each.at.y + footprint.y - gap;
    Box box{each.at.x + footprint.Center().x, std::min(foot, highest), footprint.Size() + Vec2(0.f, gap)};
    const float home = box.bottom;
    const float now = home + each.bar->Lift();
    const auto clear = [&](float bottom) {
      if (bottom > highest + 0.5f || (bottom < 0.f && bottom != home)) return false;
      Box moved = box;
      moved.bottom = bottom;
      return std::none_of(placed.begin(), placed.end(), [&](const Box& other) { return overlap(moved, other); });
    };
    // Its own place when free; else the free place just above or below another that is nearest to where it stands,
    // so that it does not swap sides from frame to frame.
    if (!clear(home)) {
      float best = home, distance = kInfinity;
      const auto consider = [&](float bottom) {
        if (std::abs(bottom - now) < distance && clear(bottom)) {
          best = bottom;
          distance = std::abs(bottom - now);
        }
      };
      for (size_t i = 0, count = placed.size(); i < count; ++i) {
        const Box other = placed[i];
        consider(other.bottom + other.size.y);
        if (other.below) consider(other.bottom - box.size.y);
      }
      box.bottom = best;
    }
    placed.push_back(box);
    // A short move glides; a bar that goes round another jumps, rather than slide across it.
    const float wanted = box.bottom - home;
    const float lift = each.bar->Lift();
    const bool jump = std::abs(wanted - lift) < 0.5f || std::abs(wanted - lift) > box.size.y / 2.f;
    each.bar->SetLift(jump ? wanted : lift + (wanted - lift) * share);
  }
}

Ref<HealthBar> HealthBarSpawner::BarOf(const Ref<QZRobot>& robot) const {
  const auto found = healthBarBindData.find(robot);
  return found == healthBarBindData.end() ? nullptr : found->second;
}

}  // namespace qz
