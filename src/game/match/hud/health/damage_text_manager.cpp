#include "game/match/hud/health/damage_text_manager.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/text/text.h"
#include "engine/ui/graphics/image.h"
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

void DamageTextManager::PlaceClearOfBars(const Ref<Text>& text, Vec3 at) {
  const Ref<SceneObject> number = text->object();
  number->SetPosition(at);
  if (!healthBars || bars.empty()) return;
  // What it takes of the screen: its letters and its spark.
  const Ref<UiRect> rect = number->Get<UiRect>();
  const Rect letters = text->ShownRect();
  const Vec2 low = rect->LocalToScreen(letters.Min()), high = rect->LocalToScreen(letters.Max());
  Rect box = Rect::FromMinMax(glm::min(low, high), glm::max(low, high));
  if (const Ref<Image> spark = number->GetInChildren<Image>(); spark && spark->object() != number) {
    const Rect drawn = spark->object()->Get<UiRect>()->ScreenBounds();
    box = Rect::FromMinMax(glm::min(box.Min(), drawn.Min()), glm::max(box.Max(), drawn.Max()));
  }
  const float gap = barGap * object()->WorldScale().y;
  const auto clear = [&](float rise) {
    const float room = gap - 0.5f;  // half a pixel of slack, for a number placed just the gap away
    const Rect moved{box.x - room, box.y + rise - room, box.width + 2.f * room, box.height + 2.f * room};
    return std::none_of(bars.begin(), bars.end(), [&](const Rect& bar) { return moved.Overlaps(bar); });
  };
  if (clear(0.f)) return;
  float best = 0.f, distance = kInfinity;
  for (const Rect& bar : bars) {
    for (const float rise : {bar.y - gap - box.Max().y, bar.Max().y + gap - box.y}) {
      if (std::abs(rise) < distance && clear(rise)) {
        best = rise;
        distance = std::abs(rise);
      }
    }
  }
  if (distance < kInfinity) number->SetPosition(at + Vec3(0.f, best, 0.f));
}

void DamageTextManager::OnLateFrame() {
  if (!mainCam) mainCam = MainCameraFindCache::Get();
  if (healthBars) healthBars->ShownBars(bars);
  const float now = Time::Now();
  for (DamageTextData& data : textPool) {
    if (!data.text->object()->IsActiveSelf()) continue;
    float life = data.hideTime == data.showTime ? 0.f : (now - data.showTime) / (data.hideTime - data.showTime);
    if (life < 0.f) life = 0.f;
    if (life >= 1.f) {
      HideText(data);
      continue;
    }
    const Vec3 at = data.text->object()->Position();
    const Vec3 wanted = GetTextScreenPos(data.worldPos, life) + data.spread * object()->WorldScale().x;
    Present(data, life, popScale, fadeFrom);
    PlaceClearOfBars(data.text, Lerp(at, wanted, Clamp01(textFollowSpeed)));
  }
}

}  // namespace qz
