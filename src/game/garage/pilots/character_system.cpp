/*
 * Drives one pilot's figure: animation states, facial expressions, blinking and the control panel.
 * SetCurrentState announces a state, stores it and sets the animator's trigger; when the animator
 * leaves that state, the behaviour on it calls back into EndStateAnimation, which picks the state
 * to rest in. Expressions and blinks write blend weights on the same mesh but keep to separate
 * entries of the emotion table, so the two routines can run side by side. OnEnable must find the
 * animator's behaviours before those callbacks can arrive.
 */
#include "game/garage/pilots/character_system.h"

#include "engine/core/math/random.h"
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
  // Listeners run before m_CurrentState changes, so one that reads CurrentState() still sees the
  // old state beside the new one it is given. The new state is kept even when the animator or its
  // trigger is missing.
  m_OnChangeState.Raise(state);
  m_CurrentState = state;
  if (!m_Animator) {
    LogError("{} Animator Is Null", object()->name());
    return;
  }
  const auto* keys = m_AnimationKeySO ? &m_AnimationKeySO->CharacterAnimationKey() : nullptr;
  // The default-made iterator just gives `it` a value when there is no table; the test below looks
  // at `keys` first and so does not compare it.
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
  // A reaction cut short by a new state (a cheer at the end, say) must not send the pilot back over that state.
  if (info.characterState != m_CurrentState) return;
  SetCurrentState(m_IsInPVP ? CharacterState::Control : CharacterState::Idle);
}

void CharacterSystem::OnEnable() {
  m_BlinkBlendShapeCR.Stop();
  m_BlinkBlendShapeCR = Start(Blink());
  // OnDisable leaves these handlers in place, so they come off here first; otherwise a second
  // enable would have the same animation event handled twice.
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
  // An expression stopped halfway keeps its weight, so the scan below finds it lit and fades it
  // from there. The wanted emotion is listed too if it is lit, and is then faded out before it
  // rises again.
  m_EmotionSequence.Stop();
  // Whatever is lit goes out quickly before a new expression, slowly when the face calms down.
  const float duration = m_CharacterEmotionConfigs ? m_CharacterEmotionConfigs->EmotionDuration : 0.25f;
  const float fadeOut = emotion == CharacterEmotions::None ? duration : 0.1f;
  std::vector<int> lit;
  for (const auto& [each, index] : m_AnimationKeySO->EmotionsBlendShapesIndex()) {
    if (each == CharacterEmotions::Blink) continue;  // The eyelids belong to the blink.
    if (m_SkinnedMeshRenderer->BlendWeight(index) > 0.f) lit.push_back(index);
  }
  m_EmotionSequence = Start(ChangeExpression(std::move(lit), fadeOut, emotion, duration));
}

Routine CharacterSystem::ChangeExpression(std::vector<int> lit, float fadeOut, CharacterEmotions emotion,
                                          float fadeIn) {
  // One expression after another, in the order of the table.
  for (const int index : lit) {
    const Ref<Mesh> face = m_SkinnedMeshRenderer;
    // Read when this shape's turn comes. From a weight of 80, a quarter of the way through the
    // fade sets 60; two lit shapes at 0.1 seconds take 0.2 before the new one starts.
    const float from = face->BlendWeight(index);
    co_await CommonCoroutine::LerpFactor(fadeOut, [face, index, from](float t) {
      if (face) face->SetBlendWeight(index, from * (1.f - Clamp(t, 0.f, 1.f)));
    });
  }
  const int* shown = m_AnimationKeySO->EmotionsBlendShapesIndex().Find(emotion);
  if (emotion == CharacterEmotions::None || !shown || !m_SkinnedMeshRenderer) co_return;
  // The rise is a tween of its own: a later change fades the expression out but lets the rise run to its end.
  const Ref<Mesh> face = m_SkinnedMeshRenderer;
  const int index = *shown;
  face->SetBlendWeight(index, 0.f);
  tween::To(
      face, [face, index] { return face->BlendWeight(index); },
      [face, index](float weight) { face->SetBlendWeight(index, weight); }, 100.f, fadeIn)
      .Ease(Ease::Linear);
}

Routine CharacterSystem::Blink() {
  for (;;) {
    if (!m_SkinnedMeshRenderer || !m_AnimationKeySO) co_return;
    const int* lids = m_AnimationKeySO->EmotionsBlendShapesIndex().Find(CharacterEmotions::Blink);
    if (!lids) co_return;
    const Ref<Mesh> face = m_SkinnedMeshRenderer;
    const int index = *lids;
    // `from` is handed to the tween as its duration in seconds; the start weight is whatever the
    // face has at that moment. The lids close in 0.3 seconds and open in 0.2, so with the pause
    // blinks begin about 1.5 to 5.5 seconds apart.
    const auto weight = [face, index](float from, float to) {
      return tween::To(
                 face, [face, index] { return face->BlendWeight(index); },
                 [face, index](float w) { face->SetBlendWeight(index, w); }, to, from)
          .Ease(Ease::InOutSine);
    };
    face->SetBlendWeight(index, 0.f);
    co_await weight(0.3f, 100.f);
    co_await weight(0.2f, 0.f);
    co_await Seconds(VisualRandom().Range(1.f, 5.f));
  }
}

void CharacterSystem::EnableController() {
  if (!m_Controller) return;
  m_Controller->SetLayer(0);
  const Vec3 shown(m_ScaleController);
  const Vec3 now = m_Controller->LocalScale();
  // Compares the squared distance, so a panel within 0.00001 of its size is set there without the
  // half-second animation.
  if (glm::dot(now - shown, now - shown) < 1e-10f)
    tween::Scale(m_Controller, shown, 0.f);
  else
    tween::Scale(m_Controller, shown, 0.5f).Ease(Ease::InOutBack);
}

void CharacterSystem::DisableController(bool isNow) {
  if (!m_Controller) return;
  // The panel is shrunk to nothing but stays active, so EnableController just has to scale it up.
  tween::Scale(m_Controller, Vec3(0.f), isNow ? 0.f : 0.5f).Ease(Ease::InBack);
}

}  // namespace qz
