#include "game/match/hud/health/damage_text_manager.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/text/text.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/ui_group.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/helpers/ui/text_helpers.h"
#include "game/framework/view/main_camera_find_cache.h"
#include "game/home/mode_variable.h"
#include "game/match/mode.h"
#include "game/progression/identity/personal_info.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/body/qz_part.h"
#include "game/robot/qz_robot.h"
#include "game/robot/robot_events.h"

namespace qz {

ENGINE_DESCRIBE(DamageTextManager) {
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

void DamageTextManager::OnLateFrame() {
  if (!mainCam) mainCam = MainCameraFindCache::Get();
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
    data.text->object()->SetPosition(Lerp(at, wanted, Clamp01(textFollowSpeed)));
    Present(data, life, popScale, fadeFrom);
  }
}

}  // namespace qz
