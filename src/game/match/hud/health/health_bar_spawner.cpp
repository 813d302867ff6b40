#include "game/match/hud/health/health_bar_spawner.h"

#include <algorithm>

#include "engine/core/time.h"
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
  struct Placed {
    Ref<HealthBar> bar;
    bool local = false;
    Vec2 at;    // bottom middle, in screen pixels, before lifting
    Vec2 size;  // in screen pixels
    float bottom = 0.f;
  };
  std::vector<Placed> bars;
  bars.reserve(healthBarBindData.size());
  for (const auto& [robot, bar] : healthBarBindData) {
    if (!bar || !bar->object()->IsActive() || !bar->IsTracking()) continue;
    const Ref<UiRect> rect = bar->object()->Get<UiRect>();
    const Vec3 scale = bar->object()->WorldScale();
    const Vec2 size = rect ? rect->size() * Vec2(scale.x, scale.y) : Vec2(0.f);
    const auto info = robot ? robot->PersonalInfo() : nullptr;
    const Vec3 at = bar->TrackedPosition();
    bars.push_back({bar, info && info->isLocal(), Vec2(at.x, at.y), size, at.y});
  }
  // The player's bar never moves for another; then the lower on the screen, the nearer the camera.
  std::sort(bars.begin(), bars.end(), [](const Placed& a, const Placed& b) {
    if (a.local != b.local) return a.local;
    if (a.at.y != b.at.y) return a.at.y < b.at.y;
    return a.at.x < b.at.x;
  });
  const float share = std::min(1.f, Time::Delta() * stackingSpeed);
  for (size_t i = 0; i < bars.size(); ++i) {
    Placed& bar = bars[i];
    // Each lift can bring it against another bar placed before it, so go round until it is clear of all.
    for (size_t round = 0; round <= i; ++round) {
      bool moved = false;
      for (size_t j = 0; j < i; ++j) {
        const Placed& other = bars[j];
        const bool acrossOverlap = std::abs(bar.at.x - other.at.x) < (bar.size.x + other.size.x) * 0.5f;
        const bool upOverlap = bar.bottom < other.bottom + other.size.y && bar.bottom + bar.size.y > other.bottom;
        if (acrossOverlap && upOverlap) {
          bar.bottom = other.bottom + other.size.y;
          moved = true;
        }
      }
      if (!moved) break;
    }
    const float wanted = bar.bottom - bar.at.y;
    const float now = bar.bar->Lift();
    bar.bar->SetLift(std::abs(wanted - now) < 0.5f ? wanted : now + (wanted - now) * share);
  }
}

Ref<HealthBar> HealthBarSpawner::BarOf(const Ref<QZRobot>& robot) const {
  const auto found = healthBarBindData.find(robot);
  return found == healthBarBindData.end() ? nullptr : found->second;
}

}  // namespace qz
