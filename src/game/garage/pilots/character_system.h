#pragma once

#include "engine/animation/animator.h"
#include "game/foundation/prelude.h"
#include "game/garage/pilot_types.h"

namespace engine {
class Mesh;
}

namespace qz {

class CharacterAnimationKeySO;
class CharacterEmotionConfigs;

struct ActionBehaviorInfo {
  CharacterState characterState = CharacterState::Idle;
  AnimatorStateInfo animatorStateInfo;
};

struct EmotionBehaviorInfo {
  CharacterEmotions characterEmotions = CharacterEmotions::None;
  AnimatorStateInfo animatorStateInfo;
};

/// Put on an animator state that plays one of the pilot's action animations.
class ActionBaseStateMachineBehavior : public AnimatorBehaviour {
 public:
  void OnStateEnter(const AnimatorStateInfo& info) override { OnStartStateAnimation.Raise({characterState, info}); }
  void OnStateExit(const AnimatorStateInfo& info) override { OnEndStateAnimation.Raise({characterState, info}); }

  CharacterState characterState = CharacterState::Idle;
  Event<ActionBehaviorInfo> OnStartStateAnimation;
  Event<ActionBehaviorInfo> OnEndStateAnimation;

 private:
  ENGINE_TYPE(ActionBaseStateMachineBehavior, AnimatorBehaviour);
};

/// Put on an animator state that shows one emotion. With `None` it tells of nothing.
class EmotionBehaviorBase : public AnimatorBehaviour {
 public:
  void OnStateEnter(const AnimatorStateInfo& info) override {
    if (characterEmotions != CharacterEmotions::None) OnStartEmotions.Raise({characterEmotions, info});
  }
  void OnStateExit(const AnimatorStateInfo& info) override {
    if (characterEmotions != CharacterEmotions::None) OnExitEmotions.Raise({characterEmotions, info});
  }

  CharacterEmotions characterEmotions = CharacterEmotions::None;
  Event<EmotionBehaviorInfo> OnStartEmotions;
  Event<EmotionBehaviorInfo> OnExitEmotions;

 private:
  ENGINE_TYPE(EmotionBehaviorBase, AnimatorBehaviour);
};

/// A pilot's figure: it plays its animation states, shows one emotion at a time on its face, blinks by itself, and
/// shows or hides the control panel in front of it.
class CharacterSystem : public Component {
 public:
  CharacterState CurrentState() const { return m_CurrentState; }
  void SetCurrentState(CharacterState state);
  CharacterEmotions CurrentEmotionState() const { return m_CurrentEmotionState; }
  /// Fades the other expressions out and this one in; None fades every expression out.
  void SetEmotion(CharacterEmotions emotion);

  void EnableController();
  void DisableController() { DisableController(false); }
  void DisableController(bool isNow);
  void SetActivePVP(bool isInPVP) { m_IsInPVP = isInPVP; }
  bool IsPlayer() const { return m_IsPlayer; }
  void SetIsPlayer(bool isPlayer) { m_IsPlayer = isPlayer; }
  bool IsInPVP() const { return m_IsInPVP; }

  Ref<SceneObject> PlayerHeadPointCamera() const { return m_PlayerHeadPointCamera; }
  Ref<SceneObject> OpponentHeadPointCamera() const { return m_OpponentHeadPointCamera; }
  Ref<SceneObject> HeadCharacter() const { return m_HeadCharacter; }
  Ref<SceneObject> Controller() const { return m_Controller; }
  Ref<Animator> GetAnimator() const { return m_Animator; }

  void StartStateAnimation(const ActionBehaviorInfo& info) {}
  void EndStateAnimation(const ActionBehaviorInfo& info);

  Event<CharacterState> m_OnChangeState;  ///< Before the state changes.

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  ENGINE_TYPE(CharacterSystem, Component);
  // The face follows the states and the emotion screen; an animator state's emotion is only announced.
  void OnStartEmotion(const EmotionBehaviorInfo& info) {}
  void OnExitEmotion(const EmotionBehaviorInfo& info) {}
  Routine Blink();
  Routine ChangeExpression(std::vector<int> lit, float fadeOut, CharacterEmotions emotion, float fadeIn);

  float m_ScaleController = 1.f;
  Ref<SceneObject> m_PlayerHeadPointCamera;
  Ref<SceneObject> m_OpponentHeadPointCamera;
  Ref<SceneObject> m_HeadCharacter;
  Ref<SceneObject> m_Controller;
  Ref<Mesh> m_SkinnedMeshRenderer;
  Ref<Animator> m_Animator;
  Ref<CharacterAnimationKeySO> m_AnimationKeySO;
  Ref<CharacterEmotionConfigs> m_CharacterEmotionConfigs;
  bool m_IsPlayer = false;
  bool m_IsInPVP = false;

  RoutineHandle m_EmotionSequence;
  RoutineHandle m_BlinkBlendShapeCR;
  CharacterState m_CurrentState = CharacterState::Idle;
  CharacterEmotions m_CurrentEmotionState = CharacterEmotions::None;
  std::vector<Ref<ActionBaseStateMachineBehavior>> m_ActionBaseStateMachineBehaviors;
  std::vector<Ref<EmotionBehaviorBase>> m_EmotionBehaviors;
};

}  // namespace qz
