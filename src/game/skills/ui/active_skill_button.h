#pragma once

#include "game/foundation/prelude.h"
#include "game/foundation/variables/variable.h"
#include "game/skills/active_skill_caster.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace qz {

class GrayscaleUI;

/// The match screen's button of the player's skill: its icon and cards, and a look for each state of the caster.
/// Hidden until the level starts, and then only when the player's robot carries a skill.
class ActiveSkillButton : public Component {
 public:
  static constexpr Color s_WhiteDisabledButton{1.f, 1.f, 1.f, 1.f};
  static constexpr Color s_DarkDisabledButton{0.5f, 0.5f, 0.5f, 1.f};

  Ref<ActiveSkillCaster> skillCaster() const { return m_SkillCaster; }
  void Initialize(Ref<ActiveSkillCaster> caster);
  void Show();
  void Hide();
  void OnPerformSkillButtonClicked();
  void UpdateSkillState();
  void SetButtonInteractble(bool isInteractable, Color disabledColor, bool shouldBeGrayscale);
  void UpdateCardQuantity(int cardQuantity);

  Event<> onInitializeCompleted;

 private:
  ENGINE_TYPE(ActiveSkillButton, Component);
  void OnCreate() override;
  void OnDestroy() override;
  void OnFrame() override { UpdateSkillState(); }
  void OnRobotSpawned(const EventParams& parameters);
  void OnLevelStart();
  void OnSkillStateChanged(ValueDataChanged<SkillState> change);
  void OnCardQuantityChanged(ValueDataChanged<int> change) { UpdateCardQuantity(change.newValue); }
  static void SetActiveGO(const Ref<SceneObject>& target, bool isActive);

  Ref<Image> m_SkillIconImage;
  Ref<Image> m_SkillReadyImage;
  Ref<Image> m_SkillActiveImage;
  Ref<Text> m_RemainingCooldownText;
  Ref<Button> m_PerformSkillButton;
  Ref<GrayscaleUI> m_GrayscaleUI;
  Color m_NormalCardQuantityTextColor{1.f, 1.f, 1.f, 1.f};
  Color m_ZeroCardQuantityTextColor{1.f, 0.f, 0.f, 1.f};
  Ref<Text> m_CardQuantityText;

  Ref<ActiveSkillCaster> m_SkillCaster;
  bool m_ActiveSkillDesignEvent = false;
  bool m_IsAReadySkillDesignEvent = false;
  bool m_ActiveSkillFirebaseEvent = false;
  bool m_IsAReadySkillFirebaseEvent = false;
};

/// The remaining cooldown as the button shows it: at most one decimal, then "s".
std::string FormatRemainingCooldown(float seconds);

}  // namespace qz
