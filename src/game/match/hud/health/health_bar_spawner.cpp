#include "game/match/hud/health/health_bar_spawner.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/ui/layout/kept_clear.h"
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

void HealthBarSpawner::OnLateFrame() {
  StackBars();
  stackedFrame = Time::FrameCount();
}

bool HealthBarSpawner::StacksLater() const { return IsRunning() && stackedFrame != Time::FrameCount(); }

void HealthBarSpawner::StackBars() {
  // Half a pixel of slack, so that bars placed edge to edge count as apart.
  const auto overlap = [](const Box& a, const Box& b) {
    return std::abs(a.middle - b.middle) < (a.size.x + b.size.x) * 0.5f - 0.5f &&
           a.bottom < b.bottom + b.size.y - 0.5f && b.bottom < a.bottom + a.size.y - 0.5f;
  };
  std::vector<Placing>& bars = placing;
  bars.clear();
  for (const auto& [robot, bar] : healthBarBindData) {
    if (bar && bar->object()->IsActive()) bar->Follow();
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
  // The pieces kept clear keep the bars' own gap round them.
  const float keptGap = stackingGap * object()->WorldScale().y;
  const auto grown = [&](const Rect& area) {
    return Rect{area.x - keptGap, area.y - keptGap, area.width + 2.f * keptGap, area.height + 2.f * keptGap};
  };
  kept.clear();
  KeptClear::ShownAreas(kept);
  for (const Rect& each : kept) {
    const Rect area = grown(each);
    placed.push_back({area.Center().x, area.y, area.Size()});
  }
  for (const Ref<SceneObject>& above : keepAbove) {
    if (!above || !above->IsActive()) continue;
    const Ref<UiRect> rect = above->Get<UiRect>();
    if (!rect || UiGroup::ShownAlpha(*above) <= 0.f) continue;
    const Rect drawn = KeptClear::AtFullSize(*above, rect->ScreenBounds());
    if (drawn.width <= 0.f || drawn.height <= 0.f) continue;  // scaled away
    // The hand on the stick covers all below it too.
    const Rect area = grown(drawn);
    const float bottom = std::min(area.y, 0.f) - Screen::Size().y;
    placed.push_back({area.Center().x, bottom, {area.width, area.Max().y - bottom}, false});
  }

  const float share = std::min(1.f, Time::Delta() * stackingSpeed);
  const float screenWidth = Screen::Size().x;
  for (const Placing& each : bars) {
    // Heights here are of the foot of its footprint, less a little room that keeps two stacked from touching; the bar
    // stands that far above it. The same room at its sides keeps a gap between two side by side.
    const Rect footprint = each.bar->Footprint();
    const Vec3 scale = each.bar->object()->WorldScale();
    const float gap = stackingGap * scale.y;
    const float highest = each.bar->HighestFoot() + footprint.y - gap;
    const float foot = each.at.y + footprint.y - gap;
    Box box{each.at.x + footprint.Center().x, std::min(foot, highest),
            footprint.Size() + Vec2(stackingGap * scale.x, gap)};
    // A bar and its name stand whole on the screen, the gap from its sides and its bottom: over a robot near one, the
    // bar slides in from it, and stands there as it fades out with a robot that leaves. Asides keep it there too.
    const float edge = (box.size.x + stackingGap * scale.x) / 2.f;
    const float left = edge, right = screenWidth - edge;
    const Vec2 unslid(box.middle, box.bottom);
    box.middle = left <= right ? std::clamp(box.middle, left, right) : screenWidth / 2.f;
    box.bottom = std::min(std::max(box.bottom, 0.f), highest);
    const float home = box.bottom, middle = box.middle;
    const float slid = middle - unslid.x;  // rightwards from the left side, or leftwards when negative
    const Vec2 now(each.bar->Aside(), each.bar->Lift());
    // Aside by at most half its width, so that it still stands over its robot. A bar slid in from a side stands over
    // it no longer: inwards it may go further by as much as it slid, up to a whole width, to stand beside another slid
    // in to the same place rather than under it.
    const float reach = box.size.x / 2.f + std::min(std::abs(slid), box.size.x / 2.f);
    // Only those placed before it that stand within that reach across can meet it in any place it may take; a pixel
    // more leaves room for rounding.
    nearby.clear();
    for (const Box& other : placed) {
      if (std::abs(other.middle - middle) < (box.size.x + other.size.x) * 0.5f + reach + 1.f) nearby.push_back(other);
    }
    // Whether the bar stands clear of all placed before it, so far to the side and so far up from its own place.
    const auto clearOf = [&](const std::vector<Box>& others, Vec2 moved) {
      Box there = box;
      there.middle = middle + moved.x;
      there.bottom = home + moved.y;
      return std::none_of(others.begin(), others.end(), [&](const Box& other) { return overlap(there, other); });
    };
    const auto free = [&](Vec2 moved) { return clearOf(placed, moved); };
    // A move up or down keeps the bar below the strip kept clear and, unless it stays at its height, above the
    // screen's bottom; one aside keeps it whole on the screen.
    const auto riseStays = [&](float by) {
      const float bottom = home + by;
      return bottom <= highest + 0.5f && (bottom >= 0.f || by == 0.f);
    };
    const auto sideStays = [&](float by) {
      const float across = middle + by;
      return left <= right ? across >= left - 0.5f && across <= right + 0.5f : by == 0.f;
    };
    // Whether a move within the reach across is allowed.
    const auto allowed = [&](Vec2 moved) { return riseStays(moved.y) && sideStays(moved.x) && clearOf(nearby, moved); };
    // Its own place when free. Else the free place nearest to it: just above or below another bar or piece, or a
    // little to the side of one, as two side by side in the top row are. Between two about as near, it keeps the side
    // it stands on, so that it does not swap sides from frame to frame.
    Vec2 wanted(0.f);
    if (!allowed(wanted)) {
      // Counted in bars: a row up or down is as far as a width aside, so that a third bar goes beside two stacked
      // rather than two rows down.
      const float rowsPerPixelAside = box.size.y / box.size.x;
      // Moves that would take it off the screen or into the strip kept clear are never allowed: they are left out
      // as they are found, and keep their numbers in the order found.
      rises.assign(1, {0.f, 0.f, false, 0});
      asides.assign(1, {0.f, 0.f, false, 0});
      int risesFound = 1, asidesFound = 1;
      const auto rise = [&](float by) {
        const int index = risesFound++;
        if (riseStays(by)) rises.push_back({by, std::abs(by), by * now.y < 0.f, index});
      };
      for (const Box& other : placed) {
        rise(other.bottom + other.size.y - home);
        if (other.below) rise(other.bottom - box.size.y - home);
        const float across = (other.size.x + box.size.x) / 2.f;
        for (const float side : {other.middle - across - middle, other.middle + across - middle}) {
          const bool inwards = side * slid > 0.f;
          if (std::abs(side) <= box.size.x / 2.f + (inwards ? std::min(std::abs(slid), box.size.x / 2.f) : 0.f)) {
            const int index = asidesFound++;
            if (sideStays(side))
              asides.push_back({side, std::abs(side) * rowsPerPixelAside, side * now.x < 0.f, index});
          }
        }
      }
      // The nearest move that is allowed; between two as near, the one found first above. Tried nearest first, so
      // that the search ends as soon as the moves left are all farther than one found.
      const auto nearer = [](const Move& a, const Move& b) { return a.away < b.away; };
      std::sort(rises.begin(), rises.end(), nearer);
      std::sort(asides.begin(), asides.end(), nearer);
      float distance = kInfinity;
      int riseFound = -1, sideFound = -1;
      const float keepSide = box.size.y / 4.f;
      // At one height only those nearby that reach across it can be in the way: they are listed once for the
      // height, when a move to it is first tested, and each move aside is tested against them across alone.
      for (const Move& up : rises) {
        if (up.away > distance) break;
        bool listed = false;
        const auto clearAt = [&](float aside) {
          if (!std::exchange(listed, true)) {
            const float bottom = home + up.by;
            row.clear();
            for (const Box& other : nearby) {
              if (bottom < other.bottom + other.size.y - 0.5f && other.bottom < bottom + box.size.y - 0.5f) {
                row.push_back(other);
              }
            }
          }
          const float across = middle + aside;
          return std::none_of(row.begin(), row.end(), [&](const Box& other) {
            return std::abs(across - other.middle) < (box.size.x + other.size.x) * 0.5f - 0.5f;
          });
        };
        for (const Move& side : asides) {
          const float straight = side.away + up.away;
          if (straight > distance) break;
          // Between two about as near, it keeps the side it stands on, so that it does not swap sides from frame to
          // frame.
          const float away = straight + (side.swaps || up.swaps ? keepSide : 0.f);
          const bool first = up.index < riseFound || (up.index == riseFound && side.index < sideFound);
          if ((away < distance || (away == distance && first)) && clearAt(side.by)) {
            wanted = {side.by, up.by};
            distance = away;
            riseFound = up.index;
            sideFound = side.index;
          }
        }
      }
    }
    // A short move glides while its way is free; a bar that would cross another on the way, or go round it, jumps.
    // The bar stands no higher than the strip kept clear allows, whatever its lift, and stays whole on the screen.
    Vec2 glided = now + (wanted - now) * share;
    glided.y = std::clamp(glided.y, std::min(0.f, -home), highest - home);
    if (left <= right) glided.x = std::clamp(middle + glided.x, left, right) - middle;
    const Vec2 step = glided - now;
    const bool still = std::abs(wanted.x - now.x) < 0.5f && std::abs(wanted.y - now.y) < 0.5f;
    const bool far = std::abs(wanted.y - now.y) > box.size.y / 2.f || std::abs(wanted.x - now.x) > box.size.x / 2.f;
    const Vec2 shown = still || far || (step != Vec2(0.f) && !free(glided)) ? wanted : glided;
    // Those placed after it keep clear of where it stands this frame, not of where it is going.
    box.middle = middle + shown.x;
    box.bottom = home + shown.y;
    placed.push_back(box);
    each.bar->SetLift(shown.y, shown.x, Vec2(middle, home) - unslid);
  }
}

void HealthBarSpawner::ShownBars(std::vector<Rect>& into) const {
  into.clear();
  for (const auto& [robot, bar] : healthBarBindData) {
    if (!bar || !bar->object()->IsActive() || !bar->IsTracking()) continue;
    const Rect footprint = bar->Footprint();
    const Vec3 at = bar->object()->Position();
    into.push_back({at.x + footprint.x, at.y + footprint.y, footprint.width, footprint.height});
  }
}

Ref<HealthBar> HealthBarSpawner::BarOf(const Ref<QZRobot>& robot) const {
  const auto found = healthBarBindData.find(robot);
  return found == healthBarBindData.end() ? nullptr : found->second;
}

}  // namespace qz
