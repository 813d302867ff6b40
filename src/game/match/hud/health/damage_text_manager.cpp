#include "game/match/hud/health/damage_text_manager.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/text/text.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/kept_clear.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_rect.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/helpers/ui/text_helpers.h"
#include "game/framework/view/main_camera_find_cache.h"
#include "game/home/mode_variable.h"
#include "game/match/hud/health/health_bar_spawner.h"
#include "game/match/mode.h"
#include "game/progression/identity/personal_info.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/body/qz_part.h"
#include "game/robot/qz_robot.h"
#include "game/robot/robot_events.h"

namespace qz {

ENGINE_DESCRIBE(DamageTextManager) {
  ORDER(1);  // Keeps off the bars once they stand where they show this frame.
  FIELD(m_ColorTextPlayer);
  FIELD(m_ColorTextOpponent);
  FIELD(currentChosenModeVariable);
  FIELD(timePerText);
  FIELD(textFollowSpeed);
  FIELD(poolAmount);
  REQUIRED(textPrefab);
  FIELD(flyingUpOffset);
  FIELD(flyingUpSpeedCurve);
  FIELD(spreadSteps);
  FIELD(popScale);
  FIELD(fadeFrom);
  FIELD(healthBars);
  FIELD(barGap);
}

void DamageTextManager::OnCreate() {
  mainCam = MainCameraFindCache::Get();
  if (currentChosenModeVariable && currentChosenModeVariable->value() == Mode::Battle) poolAmount *= 2;
  InitPool();
  GameEventHandler::AddActionEvent(RobotStatusEventCode::OnRobotDamaged, this, &DamageTextManager::HandleRobotDamaged);
}

void DamageTextManager::OnDestroy() { GameEventHandler::RemoveActionEvent(RobotStatusEventCode::OnRobotDamaged, this); }

void DamageTextManager::InitPool() {
  for (int i = 0; i < poolAmount; ++i) {
    const Ref<Text> text = Instantiate(textPrefab, object());
    text->object()->SetActive(false);
    textPool.push_back({text, kZero, 0.f, 0.f});
  }
}

namespace {

bool IsLocal(const Ref<QZRobot>& robot) {
  const auto info = robot->PersonalInfo();
  return info && info->isLocal();
}

}  // namespace

void DamageTextManager::HandleRobotDamaged(const EventParams& parameters) {
  const Ref<QZRobot> damaged = parameters.Find<QZRobot>(0);
  const Ref<QZPart> part = parameters.Find<QZPart>(3);
  const Ref<QZChassis> chassis = part ? part->RobotChassis() : nullptr;
  const Ref<QZRobot> attacker = chassis ? chassis->Robot() : nullptr;
  if (!damaged || !attacker || textPool.empty()) return;
  if (!IsLocal(damaged) && !IsLocal(attacker)) return;
  const int shown = poolIndex++;
  DamageTextData& data = textPool[shown % textPool.size()];
  data.worldPos = damaged->ChassisInstanceTransform() ? damaged->ChassisInstanceTransform()->Position()
                                                      : damaged->object()->Position();
  // Rapid hits would print over each other; each number takes the next place to the side.
  data.spread = spreadSteps.empty() ? kZero : Vec3(spreadSteps[shown % spreadSteps.size()], 0.f);
  data.hideTime = Time::Now() + timePerText;
  data.text->object()->SetActive(false);
  data.text->SetText(ToRoundedText(parameters.GetNumber(1)));
  data.measuredScale = 0.f;
  const Color color = IsLocal(damaged) ? m_ColorTextPlayer : m_ColorTextOpponent;
  data.text->SetColor(color);
  if (const Ref<Image> image = data.text->object()->GetInChildren<Image>(Inactive::Include)) image->SetColor(color);
  ShowText(data);
}

namespace {

// The pop in size and the fade at the end; a number without a group only pops.
void Present(const DamageTextManager::DamageTextData& data, float life, float popScale, float fadeFrom) {
  const float pop = Clamp01(life / 0.1f);
  data.text->object()->SetLocalScale(Vec3(popScale + (1.f - popScale) * pop));
  if (const Ref<UiGroup> group = data.text->object()->Get<UiGroup>())
    group->SetAlpha(fadeFrom >= 1.f ? 1.f : 1.f - Clamp01((life - fadeFrom) / (1.f - fadeFrom)));
}

}  // namespace

void DamageTextManager::ShowText(DamageTextData& data) {
  data.showTime = Time::Now();
  // A hit comes in the physics step, which lays out no text: the frame's late work moves it off the bars before it
  // is drawn.
  data.text->object()->SetPosition(GetTextScreenPos(data.worldPos, 0.f) + data.spread * object()->WorldScale().x);
  Present(data, 0.f, popScale, fadeFrom);
  data.text->object()->SetActive(true);
}

void DamageTextManager::HideText(DamageTextData& data) { data.text->object()->SetActive(false); }

Vec3 DamageTextManager::GetTextScreenPos(Vec3 worldPos, float life) const {
  const Vec3 screen = mainCam ? mainCam->WorldToScreen(worldPos) : kZero;
  const float rise = flyingUpSpeedCurve.keys().empty() ? life : flyingUpSpeedCurve.Evaluate(life);
  return screen + flyingUpOffset * object()->WorldScale().y * Clamp01(rise);
}

Rect DamageTextManager::ScreenBox(DamageTextData& data) const {
  const Ref<SceneObject> number = data.text->object();
  const Vec3 at = number->Position();
  const float scale = number->WorldScale().x;
  // Its letters and its spark, measured once a number and a size, then scaled with its pop about where it stands.
  if (data.measuredScale <= 0.f || scale <= 0.f) {
    const Ref<UiRect> rect = number->Get<UiRect>();
    const Rect letters = data.text->ShownRect();
    const Vec2 low = rect->LocalToScreen(letters.Min()), high = rect->LocalToScreen(letters.Max());
    Rect box = Rect::FromMinMax(glm::min(low, high), glm::max(low, high));
    if (const Ref<Image> spark = number->GetInChildren<Image>(); spark && spark->object() != number) {
      const Rect drawn = spark->object()->Get<UiRect>()->ScreenBounds();
      box = Rect::FromMinMax(glm::min(box.Min(), drawn.Min()), glm::max(box.Max(), drawn.Max()));
    }
    data.reach = {box.x - at.x, box.y - at.y, box.width, box.height};
    data.measuredScale = scale;
  }
  const float grown = scale / data.measuredScale;
  return {at.x + data.reach.x * grown, at.y + data.reach.y * grown, data.reach.width * grown,
          data.reach.height * grown};
}

std::optional<Vec3> DamageTextManager::PlaceClear(const Rect& box, Vec3 at, Vec3 to) const {
  const float gap = barGap * object()->WorldScale().y;
  const float room = gap - 0.5f;  // half a pixel of slack, for a number placed just the gap away
  const auto clearOf = [&](const std::vector<Rect>& others, const Rect& area) {
    const Rect grown{area.x - room, area.y - room, area.width + 2.f * room, area.height + 2.f * room};
    return std::none_of(others.begin(), others.end(), [&](const Rect& other) { return grown.Overlaps(other); });
  };
  const auto clear = [&](const Rect& area) { return clearOf(taken, area); };
  // The places tried below stand in one column, or in one row: only what reaches into it, from `from` to `until`
  // across or up, can be in their way. A pixel more leaves room for rounding.
  const auto keepLane = [&](bool across, float from, float until) {
    lane.clear();
    for (const Rect& other : taken) {
      const Vec2 low = other.Min(), high = other.Max();
      const int axis = across ? 0 : 1;
      if (high[axis] > from - room - 1.f && low[axis] < until + room + 1.f) lane.push_back(other);
    }
  };
  const Vec2 screen = Screen::Size();
  // Whole on the screen, the gap from its sides.
  const auto onScreen = [&](const Rect& area) {
    return area.x >= room && area.y >= room && area.Max().x <= screen.x - room && area.Max().y <= screen.y - room;
  };
  const auto moved = [&](Vec2 by) { return Rect{box.x + by.x, box.y + by.y, box.width, box.height}; };
  // Over a robot at a side it moves in from it.
  const auto inside = [&](float from, float until, float length) {
    if (until - from > length - 2.f * gap) return 0.f;
    return from < gap ? gap - from : until > length - gap ? length - gap - until : 0.f;
  };
  const Rect wanted = moved(Vec2(to - at));
  to.x += inside(wanted.x, wanted.Max().x, screen.x);
  to.y += inside(wanted.y, wanted.Max().y, screen.y);
  // On its way when nothing stands between where it is and where it goes; it does not pass through a bar, a number or
  // the interface kept clear.
  const Vec2 step(to - at);
  const Rect there = moved(step);
  if (clear(Rect::FromMinMax(glm::min(box.Min(), there.Min()), glm::max(box.Max(), there.Max())))) return to;
  // Else the free height on the screen nearest to where it stands, just under or over what is in its way: a number
  // held under a bar as it rises stays under it, rather than jump over it.
  float best = 0.f, distance = kInfinity;
  keepLane(true, box.x + step.x, box.Max().x + step.x);
  for (const Rect& other : taken) {
    for (const float rise : {other.y - gap - box.Max().y, other.Max().y + gap - box.y}) {
      const Rect candidate = moved({step.x, rise});
      if (std::abs(rise) < distance && onScreen(candidate) && clearOf(lane, candidate)) {
        best = rise;
        distance = std::abs(rise);
      }
    }
  }
  if (distance < kInfinity) return Vec3(to.x, at.y + best, to.z);
  // Numbers of hits on a robot off the side of the screen pile up in a column at its edge: one that finds no height
  // there stands just beside one in its way.
  keepLane(false, box.y + step.y, box.Max().y + step.y);
  for (const Rect& other : taken) {
    for (const float aside : {other.x - gap - box.Max().x, other.Max().x + gap - box.x}) {
      const Rect candidate = moved({aside, step.y});
      if (std::abs(aside - step.x) < distance && onScreen(candidate) && clearOf(lane, candidate)) {
        best = aside;
        distance = std::abs(aside - step.x);
      }
    }
  }
  if (distance < kInfinity) return Vec3(at.x + best, to.y, to.z);
  return std::nullopt;
}

void DamageTextManager::OnLateFrame() {
  if (!mainCam) mainCam = MainCameraFindCache::Get();
  taken.clear();
  if (healthBars) healthBars->ShownBars(taken);
  KeptClear::ShownAreas(taken);
  const float now = Time::Now();
  // The oldest first: a number keeps its place, and one that comes later finds another, off it.
  order.clear();
  for (size_t i = 0; i < textPool.size(); ++i) {
    if (textPool[i].text->object()->IsActiveSelf()) order.push_back(static_cast<int>(i));
  }
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return textPool[a].showTime < textPool[b].showTime; });
  for (const int index : order) {
    DamageTextData& data = textPool[index];
    float life = data.hideTime == data.showTime ? 0.f : (now - data.showTime) / (data.hideTime - data.showTime);
    if (life < 0.f) life = 0.f;
    if (life >= 1.f) {
      HideText(data);
      continue;
    }
    const Vec3 at = data.text->object()->Position();
    const Vec3 wanted = GetTextScreenPos(data.worldPos, life) + data.spread * object()->WorldScale().x;
    Present(data, life, popScale, fadeFrom);
    const Rect box = ScreenBox(data);
    const std::optional<Vec3> clear = PlaceClear(box, at, Lerp(at, wanted, Clamp01(textFollowSpeed)));
    // With no room left anywhere it goes early, as the oldest of a full pool does, rather than print over another.
    if (!clear) {
      HideText(data);
      continue;
    }
    const Vec3 placed = *clear;
    data.text->object()->SetPosition(placed);
    taken.push_back({box.x + placed.x - at.x, box.y + placed.y - at.y, box.width, box.height});
  }
}

}  // namespace qz
