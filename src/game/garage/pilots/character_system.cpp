#include "game/garage/pilots/character_system.h"

#include "engine/core/random.h"
#include "engine/render/mesh.h"
#include "engine/tween/tween.h"
#include "game/framework/motion/common_coroutine.h"
#include "game/garage/pilots/character_so.h"

namespace qz {

ENGINE_DESCRIBE(ActionBaseStateMachineBehavior) { FIELD(characterState); }
ENGINE_DESCRIBE(EmotionBehaviorBase) { FIELD(characterEmotions); }
ENGINE_DESCRIBE(CharacterSystem) {
  FIELD(m_ScaleController);
  FIELD(m_PlayerHeadPointCamera);
  FIELD(m_OpponentHeadPointCamera);
  FIELD(m_HeadCharacter);
  FIELD(m_Controller);
  FIELD(m_SkinnedMeshRenderer);
  FIELD(m_Animator);
  FIELD(m_AnimationKeySO);
  FIELD(m_CharacterEmotionConfigs);
  FIELD(m_IsPlayer);
}

void CharacterSystem::SetCurrentState(CharacterState state) {
  if (state == m_CurrentState) return;
  m_OnChangeState.Raise(state);
  m_CurrentState = state;
  if (!m_Animator) {
    LogError("{} Animator Is Null", object()->name());
    return;
  }
  const auto* keys = m_AnimationKeySO ? &m_AnimationKeySO->CharacterAnimationKey() : nullptr;
  const auto it = keys ? keys->find(state) : decltype(keys->find(state)){};
  if (!keys || it == keys->end()) {
    LogError("AnimationKey Is Null -> {}", EnumName(state));
    return;
  }
  m_Animator->SetTrigger(it->second);
  if (state == CharacterState::Victory || state == CharacterState::Defeat) {
    SetEmotion(state == CharacterState::Victory ? CharacterEmotions::Surprise : CharacterEmotions::Sadness);
    DisableController(true);
  }
}

void CharacterSystem::EndStateAnimation(const ActionBehaviorInfo& info) {
  SetCurrentState(m_IsInPVP ? CharacterState::Control : CharacterState::Idle);
}

void CharacterSystem::OnEnable() {
  m_BlinkBlendShapeCR.Stop();
  m_BlinkBlendShapeCR = Start(Blink());
  for (const auto& behaviour : m_ActionBaseStateMachineBehaviors) {
    if (!behaviour) continue;
    behaviour->OnStartStateAnimation.Remove(this, &CharacterSystem::StartStateAnimation);
    behaviour->OnEndStateAnimation.Remove(this, &CharacterSystem::EndStateAnimation);
  }
  for (const auto& behaviour : m_EmotionBehaviors) {
    if (!behaviour) continue;
    behaviour->OnStartEmotions.Remove(this, &CharacterSystem::OnStartEmotion);
    behaviour->OnExitEmotions.Remove(this, &CharacterSystem::OnExitEmotion);
  }
  m_ActionBaseStateMachineBehaviors.clear();
  m_EmotionBehaviors.clear();
  if (!m_Animator) return;
  const Ref<SceneObject> animated = m_Animator->object();
  m_ActionBaseStateMachineBehaviors = animated->GetAll<ActionBaseStateMachineBehavior>();
  m_EmotionBehaviors = animated->GetAll<EmotionBehaviorBase>();
  for (const auto& behaviour : m_ActionBaseStateMachineBehaviors) {
    behaviour->OnStartStateAnimation.Add(this, &CharacterSystem::StartStateAnimation);
    behaviour->OnEndStateAnimation.Add(this, &CharacterSystem::EndStateAnimation);
  }
  for (const auto& behaviour : m_EmotionBehaviors) {
    behaviour->OnStartEmotions.Add(this, &CharacterSystem::OnStartEmotion);
    behaviour->OnExitEmotions.Add(this, &CharacterSystem::OnExitEmotion);
  }
}

void CharacterSystem::OnDisable() { m_BlinkBlendShapeCR.Stop(); }

void CharacterSystem::SetEmotion(CharacterEmotions emotion) {
  m_CurrentEmotionState = emotion;
  if (!m_SkinnedMeshRenderer || !m_AnimationKeySO) return;
  const float duration = m_CharacterEmotionConfigs ? m_CharacterEmotionConfigs->EmotionDuration : 0.25f;
  std::vector<int> others;
  int shown = -1;
  for (const auto& [each, index] : m_AnimationKeySO->EmotionsBlendShapesIndex()) {
    if (each == CharacterEmotions::Blink) continue;  // The eyelids belong to the blink.
    if (each == emotion)
      shown = index;
    else
      others.push_back(index);
  }
  m_EmotionSequence.Stop();
  m_EmotionSequence = Start(FadeOut(others, duration));
  if (shown < 0) return;
  const Ref<Mesh> face = m_SkinnedMeshRenderer;
  tween::To(
      face, [face, shown] { return face->BlendWeight(shown); },
      [face, shown](float weight) { face->SetBlendWeight(shown, weight); }, 100.f, duration);
}

Routine CharacterSystem::FadeOut(std::vector<int> shapes, float duration) {
  // One expression after another, in the order of the table.
  for (const int index : shapes) {
    const Ref<Mesh> face = m_SkinnedMeshRenderer;
    const float from = face->BlendWeight(index);
    if (from <= 0.f) continue;
    co_await CommonCoroutine::LerpFactor(duration, [face, index, from](float t) {
      if (face) face->SetBlendWeight(index, from * (1.f - Clamp(t, 0.f, 1.f)));
    });
  }
}

Routine CharacterSystem::Blink() {
  for (;;) {
    co_await Seconds(VisualRandom().Range(2.f, 5.f));
    if (!m_SkinnedMeshRenderer || !m_AnimationKeySO) continue;
    const int* lids = m_AnimationKeySO->EmotionsBlendShapesIndex().Find(CharacterEmotions::Blink);
    if (!lids) continue;
    const Ref<Mesh> face = m_SkinnedMeshRenderer;
    const int index = *lids;
    co_await CommonCoroutine::LerpFactor(
        0.08f, [face, index](float t) { face->SetBlendWeight(index, 100.f * Clamp(t, 0.f, 1.f)); });
    co_await CommonCoroutine::LerpFactor(
        0.1f, [face, index](float t) { face->SetBlendWeight(index, 100.f * (1.f - Clamp(t, 0.f, 1.f))); });
  }
}

void CharacterSystem::EnableController() {
  if (!m_Controller) return;
  m_Controller->SetLayer(0);
  const Vec3 shown(m_ScaleController);
  const Vec3 now = m_Controller->LocalScale();
  if (glm::dot(now - shown, now - shown) < 1e-10f)
    tween::Scale(m_Controller, shown, 0.f);
  else
    tween::Scale(m_Controller, shown, 0.5f).Ease(Ease::InOutBack);
}

void CharacterSystem::DisableController(bool isNow) {
  if (!m_Controller) return;
  tween::Scale(m_Controller, Vec3(0.f), isNow ? 0.f : 0.5f).Ease(Ease::InBack);
}

}  // namespace qz
