/*
 * Shows and hides the stun badge next to a health bar by listening to the effects of the robot
 * that the bar belongs to. The bar's setup event leads to the robot's effect controller, whose
 * applied and stacked events start a countdown routine and whose removed event ends it. The badge
 * and the player info are swapped, so one is hidden while the other shows. The routine handle is
 * shared by both paths, which keeps a single countdown in charge of the badge.
 */
#include "game/skills/effects/combat_effect_status_ui.h"

#include "engine/tween/tween.h"
#include "game/foundation/widgets/progress/progress_bar.h"
#include "game/match/hud/health/health_bar.h"
#include "game/robot/qz_robot.h"
#include "game/skills/effects/combat_effect_controller.h"

namespace qz {

ENGINE_DESCRIBE(CombatEffectStatusUI) {
  REQUIRED(m_HealthBar);
  FIELD(m_PlayerInfoUI);
  REQUIRED(m_StunEffectUI);
  FIELD(m_StunProgressBar);
}

namespace {

// Tests the bit rather than equality, so a status that combines several flags still matches.
bool HasStunnedBit(const CombatEffectPtr& effect) {
  return (static_cast<int>(effect->effectStatus()) & static_cast<int>(CombatEffectStatuses::Stunned)) != 0;
}

}  // namespace

void CombatEffectStatusUI::OnCreate() {
  m_StunEffectUI->SetActive(false);
  m_HealthBar->onSetupCompleted.Add(this, &CombatEffectStatusUI::OnSetupCompleted);
}

void CombatEffectStatusUI::OnDestroy() {
  if (m_HealthBar) m_HealthBar->onSetupCompleted.Remove(this, &CombatEffectStatusUI::OnSetupCompleted);
  Unsubscribe();
}

void CombatEffectStatusUI::Unsubscribe() {
  // The controller is remembered from the time of subscribing, so the handlers come off that one
  // even if the bar has since moved to another competitor.
  if (!subscribed) return;
  subscribed->onEffectApplied.RemoveAll(this);
  subscribed->onEffectStacked.RemoveAll(this);
  subscribed->onEffectRemoved.RemoveAll(this);
  subscribed = nullptr;
}

void CombatEffectStatusUI::OnSetupCompleted() {
  // Drops the earlier subscription first, or a second setup of the bar would leave handlers on the
  // old robot or double them on the same one.
  Unsubscribe();
  const Ref<QZRobot> robot = m_HealthBar->Competitor().As<QZRobot>();
  const Ref<CombatEffectController> controller = robot ? robot->CombatEffectController() : nullptr;
  if (!controller) return;  // Other competitors get no badge.
  controller->onEffectApplied.Add(this, &CombatEffectStatusUI::OnEffectApplied);
  // Stacking uses the same handler as a new effect, so the countdown restarts from the effect's
  // remaining time.
  controller->onEffectStacked.Add(this, &CombatEffectStatusUI::OnEffectApplied);
  controller->onEffectRemoved.Add(this, &CombatEffectStatusUI::OnEffectRemoved);
  subscribed = controller;
}

void CombatEffectStatusUI::OnEffectApplied(const CombatEffectPtr& effect) {
  // A slow carries the stunned bit too.
  if (HasStunnedBit(effect)) OnBeingStunnedOrSlowed(effect->remainingDuration());
}

void CombatEffectStatusUI::OnEffectRemoved(const CombatEffectPtr& effect) {
  if (HasStunnedBit(effect)) OnRecoveryFromStunned();
}

void CombatEffectStatusUI::OnBeingStunnedOrSlowed(float stunDuration) {
  if (!object()->IsActive()) return;
  // Two routines running at once would write different fill amounts to the same bar.
  m_ShowStunUICoroutine.Stop();
  m_ShowStunUICoroutine = Start(ShowStunUI_CR(stunDuration));
}

bool CombatEffectStatusUI::IsBadgeShown() const { return m_StunEffectUI->IsActiveSelf(); }

Routine CombatEffectStatusUI::ShowStunUI_CR(float stunDuration) {
  // A badge that is already up keeps its scale and only gets a new countdown; the bounce plays
  // just when it appears.
  if (!m_StunEffectUI->IsActiveSelf()) {
    m_StunEffectUI->SetActive(true);
    m_StunEffectUI->SetLocalScale(Vec3(0.f));
    tween::Scale(m_StunEffectUI, 1.f, 0.25f).Ease(Ease::OutBounce);
    if (m_PlayerInfoUI) m_PlayerInfoUI->SetActive(false);
  }
  // The division is reached only with a positive duration. For a 2 second stun with 0.5 seconds
  // left the bar is filled to 0.25; a duration of zero skips the loop and hides the badge at once.
  for (float remaining = stunDuration; remaining > 0.f; remaining -= Time::Delta()) {
    if (m_StunProgressBar) m_StunProgressBar->SetFillAmount(remaining / stunDuration);
    co_await NextFrame();
  }
  m_StunEffectUI->SetLocalScale(Vec3(0.f));
  m_StunEffectUI->SetActive(false);
  if (m_PlayerInfoUI) m_PlayerInfoUI->SetActive(true);
  m_ShowStunUICoroutine = {};
}

void CombatEffectStatusUI::OnRecoveryFromStunned() {
  // The handle is cleared below, so a countdown left running could no longer be stopped and might
  // hide a badge raised by a later stun.
  m_ShowStunUICoroutine.Stop();
  m_StunEffectUI->SetLocalScale(Vec3(0.f));
  m_StunEffectUI->SetActive(false);
  if (m_PlayerInfoUI) m_PlayerInfoUI->SetActive(true);
  m_ShowStunUICoroutine = {};
}

}  // namespace qz
